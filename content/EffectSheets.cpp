/*
 * Paints the battle's effect pictures in code: cell grids for shells, explosions and burn marks,
 * plain glow pictures, and a named atlas for the floating widgets. Each public getter keeps its
 * result in a function-local static, so the matching Draw method runs at the first call and later
 * calls return the same shared picture. Grid cells are counted left to right, then down, and each
 * is painted around its own centre or corner. The irregular shapes draw from a ContentDice seeded
 * with the frame or cell number, so one cell can be changed without disturbing the others.
 */
#include "content/EffectSheets.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "content/ContentDice.h"
#include "platform/render/Painter.h"

namespace tw {

namespace {

// Cell sides in pixels. The shell sheet's 4 × 8 cells make 128 × 256, and the 3 × 3 sheets make
// 288 × 288.
constexpr int kShellCell = 32;
constexpr int kSheetCell = 96;

// Keeps the hue while changing the alpha, so a glow thins out in its own colour instead of
// darkening toward black.
Color Fade(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// A bright core inside a soft glow of `color`.
void GlowBall(Painter& p, Vec2 c, float core, float glow, const Color& color) {
    // The glow goes down first so that the core covers its middle. A glow radius of 16 is half a
    // shell cell, the most that fits without spilling into the next one.
    p.Circle(c, glow, Fade(color, 0.55f), Fade(color, 0));
    p.Circle(c, core, Color(1, 1, 0.95f, 1), color);
}

// A missile nose up: body, fins and the flame behind it.
void Missile(Painter& p, float x0, float y0, const Color& tip) {
    const float s = kShellCell;
    // Positions are shares of the cell with y growing downward, so the nose is at 0.06 and the
    // flame at 0.86. The flame is painted first and the body then hides its upper part.
    p.Circle({x0 + s / 2, y0 + s * 0.86f}, s * 0.16f, Color(1, 0.95f, 0.6f, 1), Color(1, 0.45f, 0.1f, 0));
    p.RoundedRect({x0 + s * 0.38f, y0 + s * 0.18f, s * 0.24f, s * 0.6f}, s * 0.1f, Color::Rgb(0xe8ecef), Color::Rgb(0x9aa3ab));
    p.Polygon({{x0 + s * 0.38f, y0 + s * 0.26f}, {x0 + s * 0.62f, y0 + s * 0.26f}, {x0 + s / 2, y0 + s * 0.06f}}, tip);
    p.Polygon({{x0 + s * 0.38f, y0 + s * 0.6f}, {x0 + s * 0.2f, y0 + s * 0.8f}, {x0 + s * 0.38f, y0 + s * 0.76f}}, tip);
    p.Polygon({{x0 + s * 0.62f, y0 + s * 0.6f}, {x0 + s * 0.8f, y0 + s * 0.8f}, {x0 + s * 0.62f, y0 + s * 0.76f}}, tip);
}

}  // namespace

const TexturePtr& EffectSheets::Shells() {
    static const TexturePtr sheet = DrawShells();
    return sheet;
}
const TexturePtr& EffectSheets::Explosion() {
    static const TexturePtr sheet = DrawExplosion();
    return sheet;
}
const TexturePtr& EffectSheets::Scorch() {
    static const TexturePtr sheet = DrawScorch();
    return sheet;
}
const TexturePtr& EffectSheets::Halo() {
    static const TexturePtr picture = DrawHalo();
    return picture;
}
const TexturePtr& EffectSheets::EdgeGlow(int side) {
    // The first call draws all four pictures, whichever side it asks for. The clamp keeps the
    // index inside the array: -1 gives the top, 7 gives the right.
    static const TexturePtr pictures[] = {DrawEdgeGlow(0), DrawEdgeGlow(1), DrawEdgeGlow(2), DrawEdgeGlow(3)};
    return pictures[std::clamp(side, 0, 3)];
}
const SpriteAtlasPtr& EffectSheets::Widgets() {
    static const SpriteAtlasPtr atlas = DrawWidgets();
    return atlas;
}

// Paints each look into the cell that the header's constants name, so a constant and its drawing
// must move together.
TexturePtr EffectSheets::DrawShells() {
    auto sheet = std::make_shared<Texture>(kShellCell * 4, kShellCell * 8);
    Painter p(*sheet);
    // Cell 5 is column 1, row 1, so its centre is (48, 48) and its corner (32, 32).
    const auto centre = [](int cell) {
        return Vec2{(static_cast<float>(cell % 4) + 0.5f) * kShellCell, (static_cast<float>(cell / 4) + 0.5f) * kShellCell};
    };
    const auto corner = [](int cell) {
        return Vec2{static_cast<float>(cell % 4) * kShellCell, static_cast<float>(cell / 4) * kShellCell};
    };
    GlowBall(p, centre(kTracerCell), 5, 15, Color::Rgb(0xffb020));
    GlowBall(p, centre(kHeavyCell), 7, 16, Color::Rgb(0xff5a1e));
    GlowBall(p, centre(kPlasmaCell), 6, 16, Color::Rgb(0x36b4ff));
    Missile(p, corner(kMissileCell).x, corner(kMissileCell).y, Color::Rgb(0x3d8fd6));
    {
        const Vec2 o = corner(kLightningCell);
        const float s = kShellCell;
        // The bolt's points, as shares of the cell from its top left corner; four points make
        // three segments.
        const std::vector<Vec2> bolt = {{0.55f, 0.02f}, {0.35f, 0.4f}, {0.6f, 0.45f}, {0.4f, 0.98f}};
        for (std::size_t i = 0; i + 1 < bolt.size(); ++i) {
            const Vec2 a{o.x + bolt[i].x * s, o.y + bolt[i].y * s}, b{o.x + bolt[i + 1].x * s, o.y + bolt[i + 1].y * s};
            // A wide translucent stroke under a thin bright one gives each segment its glow.
            p.Line(a, b, 7, Color(0.4f, 0.85f, 1, 0.45f));
            p.Line(a, b, 2.5f, Color(0.95f, 1, 1, 1));
        }
    }
    GlowBall(p, centre(kSkillCell), 7, 16, Color::Rgb(0xff3b1e));
    // The enemies' looks: the six fire patterns, then the bosses' three routines.
    const Color enemy[] = {Color::Rgb(0xff3030), Color::Rgb(0xff40c0), Color::Rgb(0x40e070), Color::Rgb(0xa050ff),
                           Color::Rgb(0xff9020), Color::Rgb(0xffe040), Color::Rgb(0xd02020), Color::Rgb(0x9030ff),
                           Color::Rgb(0xff2a60)};
    // Looks 0 to 5 are smaller than the bosses' looks 6 to 8. Look 8 lands in cell 16, which is
    // column 0 of row 4, centred on (16, 144). The colour table needs an entry for each look.
    for (int look = 0; look < 9; ++look) {
        const bool boss = look >= 6;
        GlowBall(p, centre(kEnemyFirstCell + look), boss ? 7.f : 5.5f, boss ? 16.f : 14.f, enemy[look]);
    }
    return sheet;
}

// Nine frames of a fireball filling its cell: a white-hot core in yellow and
// orange flame that swells, then shrinks inside the smoke it leaves.
TexturePtr EffectSheets::DrawExplosion() {
    auto sheet = std::make_shared<Texture>(kSheetCell * 3, kSheetCell * 3);
    Painter p(*sheet);
    for (int frame = 0; frame < 9; ++frame) {
        // Runs from 0 in the first frame to 1 in the last.
        const float t = static_cast<float>(frame) / 8.f;
        const Vec2 c{(static_cast<float>(frame % 3) + 0.5f) * kSheetCell, (static_cast<float>(frame / 3) + 0.5f) * kSheetCell};
        // The fireball's reach grows from 30.7 pixels to 44.2, fast at first because of the square
        // root, and stays inside the cell's half of 48.
        const float r = kSheetCell * (0.32f + 0.14f * std::sqrt(t));
        ContentDice dice(static_cast<std::uint32_t>(frame) + 7);
        // Smoke gathers as the fire burns out.
        const float smoke = std::clamp((t - 0.2f) * 1.4f, 0.f, 0.8f);
        // Frames 0 and 1 have no smoke, as t is still below 0.2, and draw no dice for it. Frame 2
        // starts at 0.07, and from frame 7 the cap of 0.8 holds.
        for (int puff = 0; smoke > 0 && puff < 8; ++puff) {
            const float a = dice.Between(0, 6.283f), d = dice.Between(0.25f, 0.55f) * r;
            const float grey = 0.3f + 0.15f * t;
            p.Circle({c.x + std::cos(a) * d, c.y + std::sin(a) * d}, r * dice.Between(0.4f, 0.55f),
                     Color(grey, grey * 0.95f, grey * 0.9f, smoke), Color(grey, grey, grey, 0));
        }
        const float fire = 1 - t * 0.8f;
        // The flame peaks at about 33 pixels in frame 1 and is down to about 20 in frame 8, while
        // the smoke around it keeps spreading.
        const float flame = r * (1 - 0.55f * t);
        p.Circle(c, flame, Color(1, 0.45f, 0.08f, 0.95f * fire), Color(0.8f, 0.1f, 0.02f, 0));
        for (int tongue = 0; tongue < 6; ++tongue) {
            // A tongue's centre lies at most half the flame's radius out, and its own radius is
            // 0.42 of it, so none reaches past the flame.
            const float a = dice.Between(0, 6.283f), d = dice.Between(0.25f, 0.5f) * flame;
            p.Circle({c.x + std::cos(a) * d, c.y + std::sin(a) * d}, flame * 0.42f, Color(1, 0.7f, 0.15f, 0.9f * fire),
                     Color(1, 0.35f, 0.05f, 0));
        }
        p.Circle(c, flame * 0.62f, Color(1, 0.92f, 0.5f, fire), Color(1, 0.6f, 0.12f, 0));
        // The white heart shrinks faster than the flame around it, and its radius reaches zero in
        // the last frame.
        p.Circle(c, flame * 0.32f * (1 - t), Color(1, 1, 0.95f, fire), Color(1, 0.95f, 0.6f, 0));
    }
    return sheet;
}

// Nine burn marks: blotches of soot, darker in the middle.
TexturePtr EffectSheets::DrawScorch() {
    auto sheet = std::make_shared<Texture>(kSheetCell * 3, kSheetCell * 3);
    Painter p(*sheet);
    for (int cell = 0; cell < 9; ++cell) {
        const Vec2 c{(static_cast<float>(cell % 3) + 0.5f) * kSheetCell, (static_cast<float>(cell / 3) + 0.5f) * kSheetCell};
        ContentDice dice(static_cast<std::uint32_t>(cell) + 31);
        for (int blot = 0; blot < 9; ++blot) {
            // Farthest offset 0.26 plus largest radius 0.22 is 0.48 of the cell, just under half,
            // so no blot runs into a neighbouring mark.
            const float a = dice.Between(0, 6.283f), d = dice.Between(0, 0.26f) * kSheetCell;
            p.Circle({c.x + std::cos(a) * d, c.y + std::sin(a) * d}, kSheetCell * dice.Between(0.12f, 0.22f),
                     Color(0.05f, 0.04f, 0.03f, 0.75f), Color(0.1f, 0.08f, 0.06f, 0));
        }
        // Painted last so that the middle stays dark however the blots fell.
        p.Circle(c, kSheetCell * 0.26f, Color(0.02f, 0.02f, 0.02f, 0.95f), Color(0.08f, 0.06f, 0.05f, 0.2f));
    }
    return sheet;
}

// White throughout, with the disc one pixel short of the picture's edge so that its rim is not cut
// off.
TexturePtr EffectSheets::DrawHalo() {
    auto picture = std::make_shared<Texture>(64, 64);
    Painter p(*picture);
    p.Circle({32, 32}, 31, Color(1, 1, 1, 0.75f), Color(1, 1, 1, 0));
    p.Ring({32, 32}, 22, 3, Color(1, 1, 1, 0.9f));
    return picture;
}

// The picture is 32 pixels deep from the screen's edge inward but only 4 along it, since the
// colour does not change in that direction and the picture can be stretched.
TexturePtr EffectSheets::DrawEdgeGlow(int side) {
    constexpr int deep = 32, across = 4;
    const bool upright = side < 2;
    auto picture = std::make_shared<Texture>(upright ? across : deep, upright ? deep : across);
    for (int d = 0; d < deep; ++d) {
        // d counts from the screen's edge inward.
        const float fade = 1 - (static_cast<float>(d) + 0.5f) / deep;
        // Squaring the fade makes the red fall off quickly: alpha is about 0.68 at the edge, 0.17
        // halfway and almost 0 at the inner end.
        const Color red(0.85f, 0.04f, 0.02f, 0.7f * fade * fade);
        // Top and left have their screen edge at pixel 0, bottom and right at pixel 31, so those
        // two count backward.
        const int at = side == 0 || side == 2 ? d : deep - 1 - d;
        for (int k = 0; k < across; ++k) picture->SetPixel(upright ? k : at, upright ? at : k, red);
    }
    // The pixels were set directly, not through a Painter, so the texture is told once, after the
    // last of them.
    picture->MarkChanged();
    return picture;
}

// FloatingWidgets finds these pictures by name, so a rename has to be made there too. Each painter
// gets the rectangle that the atlas assigned and must offset its points by r.x and r.y.
SpriteAtlasPtr EffectSheets::DrawWidgets() {
    auto atlas = std::make_shared<SpriteAtlas>(256, 256);
    // Death marks: a skull, a struck-out ring, a burst star.
    atlas->Add("deathMark0", 72, 72, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 36, r.y + 32};
        p.Circle(c, 26, Color::Rgb(0xf4f1e8), Color::Rgb(0xc9c3b4));
        p.RoundedRect({r.x + 22, r.y + 48, 28, 18}, 5, Color::Rgb(0xc9c3b4));
        p.Circle({c.x - 10, c.y}, 8, Color::Rgb(0x1a1a1a));
        p.Circle({c.x + 10, c.y}, 8, Color::Rgb(0x1a1a1a));
        for (float x : {29.f, 36.f, 43.f}) p.Line({r.x + x, r.y + 52}, {r.x + x, r.y + 64}, 2.5f, Color::Rgb(0x3a3a3a));
    });
    atlas->Add("deathMark1", 72, 72, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 36, r.y + 36};
        p.Ring(c, 28, 7, Color::Rgb(0xff3b30));
        p.Line({c.x - 18, c.y - 18}, {c.x + 18, c.y + 18}, 9, Color::Rgb(0xff3b30));
        p.Line({c.x + 18, c.y - 18}, {c.x - 18, c.y + 18}, 9, Color::Rgb(0xff3b30));
    });
    atlas->Add("deathMark2", 72, 72, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 36, r.y + 36};
        for (int k = 0; k < 8; ++k) {
            // Eight steps of 0.785 make a full turn. Each ray joins the centre, a tip 34 out and a
            // point 15 out half a step further on, so the rays all lean the same way.
            const float a = static_cast<float>(k) * 0.785f, b = a + 0.39f;
            p.Polygon({c, {c.x + std::cos(a) * 34, c.y + std::sin(a) * 34}, {c.x + std::cos(b) * 15, c.y + std::sin(b) * 15}},
                      Color::Rgb(0xffc35a));
        }
        p.Circle(c, 14, Color::Rgb(0xfff2c0), Color::Rgb(0xffa020));
    });
    atlas->Add("gainCoin", 48, 48, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 24, r.y + 24};
        p.Circle(c, 22, Color::Rgb(0xffe27a), Color::Rgb(0xc98a14));
        p.Ring(c, 15, 3, Color::Rgb(0xfff4c0));
    });
    atlas->Add("direArrow", 48, 48, [](Painter& p, const Rect& r) {
        // Drawn pointing up, with the lower middle point pulled in to form a notch; the template
        // that shows it turns it round.
        p.Polygon({{r.x + 24, r.y + 3}, {r.x + 45, r.y + 40}, {r.x + 24, r.y + 31}, {r.x + 3, r.y + 40}}, Color::Rgb(0xff3b30));
    });
    return atlas;
}

}  // namespace tw
