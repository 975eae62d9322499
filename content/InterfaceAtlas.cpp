/*
 * Paints the interface's sprites from simple shapes into one shared atlas, which the first call of
 * Get builds and later calls reuse. Build runs the group helpers in turn, and each of them
 * registers sprites by name, cell size and a paint function; sprites meant to stretch also give
 * four border widths. A paint function places its shapes relative to the rectangle it receives,
 * with y growing downwards, and later shapes cover earlier ones, so the order of the calls inside
 * it is part of the picture.
 */
#include "content/InterfaceAtlas.h"

#include <cmath>

#include "content/UiStyle.h"
#include "flow/Resurrection.h"
#include "platform/render/Painter.h"

namespace tw {

namespace {

// Shared by the menus' "tank" and the first resurrection tank, so that the two pictures stay
// alike.
constexpr Color kOlive = Color::Rgb(0x56653f), kOliveDark = Color::Rgb(0x333d26), kOliveLight = Color::Rgb(0x7d8f5c);

// Takes d off all four sides: a 96 by 80 cell inset by 2 becomes 92 by 76, starting 2 further in.
// Nothing stops the size going negative, so d must stay below half the shorter side.
Rect Inset(const Rect& r, float d) { return {r.x + d, r.y + d, r.width - 2 * d, r.height - 2 * d}; }

// A glossy rounded button face in two tones with a darker rim and a light top edge.
void ButtonFace(Painter& p, const Rect& cell, const Color& top, const Color& bottom) {
    const Rect body = Inset(cell, 2);
    // The three layers share a top but end at different heights, which makes the face look raised.
    // For a 76 high body the shadow ends at 76, the rim at 70 and the face at 65, leaving 6 of
    // shadow and 5 of rim below, against 3 of rim at the top and sides.
    p.RoundedRect({body.x, body.y + 4, body.width, body.height - 4}, 18, UiStyle::kShadow);
    p.RoundedRect({body.x, body.y, body.width, body.height - 6}, 18, LerpColor(bottom, UiStyle::kInk, 0.45f));
    p.RoundedRect(Inset({body.x, body.y, body.width, body.height - 8}, 3), 15, top, bottom);
    // The shine ends 18 below the cell's top, inside the 30 wide border the buttons are registered
    // with, so it belongs to the top slice and not to the stretched middle.
    p.RoundedRect({body.x + 10, body.y + 6, body.width - 20, 10}, 5, Color(1, 1, 1, 0.28f));
}

// A tank seen from the side, in its body colour with a darker and a lighter tone.
void SideTank(Painter& p, const Rect& r, const Color& body, const Color& dark, const Color& light) {
    // The offsets are absolute and made for a 192 by 112 cell; a cell of another size would not
    // scale the tank. Each part reaches 4 into the one below it (the hull ends at 78, the track
    // starts at 74), so no gap shows between them.
    p.RoundedRect({r.x + 8, r.y + 74, 176, 30}, 15, dark);
    // Six wheels 28 apart, with centres from x 26 to x 166, on the middle line of the track: 74 +
    // 30 / 2 = 89.
    for (int i = 0; i < 6; ++i) p.Circle({r.x + 26 + i * 28.f, r.y + 89}, 10, Color::Rgb(0x20261a), light);
    p.RoundedRect({r.x + 18, r.y + 52, 156, 26}, 8, light, body);
    p.RoundedRect({r.x + 60, r.y + 26, 70, 30}, 10, light, body);
    p.RoundedRect({r.x + 126, r.y + 34, 62, 10}, 4, body, dark);
}

// A small tank seen from above, pointing up, in white so it can be tinted.
void TopTank(Painter& p, const Rect& r, float turret) {
    // Everything hangs on the cell's centre. The shape reaches 18 to either side, 22 up and 20
    // down, so a 48 by 48 cell keeps at least 2 free at its edges. The turret argument is the
    // radius of the disc drawn last.
    const float cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    p.RoundedRect({cx - 18, cy - 18, 9, 38}, 3, Color(0.55f, 0.55f, 0.55f, 1));
    p.RoundedRect({cx + 9, cy - 18, 9, 38}, 3, Color(0.55f, 0.55f, 0.55f, 1));
    p.RoundedRect({cx - 12, cy - 14, 24, 32}, 5, Color::White(), Color(0.78f, 0.78f, 0.78f, 1));
    p.RoundedRect({cx - 3, cy - 22, 6, 20}, 2, Color(0.85f, 0.85f, 0.85f, 1));
    p.Circle({cx, cy + 2}, turret, Color::White(), Color(0.7f, 0.7f, 0.7f, 1));
}

}  // namespace

const SpriteAtlasPtr& InterfaceAtlas::Get() {
    // A function's static is initialised once, even if several threads call first, so every caller
    // shares this one atlas.
    static const SpriteAtlasPtr atlas = Build();
    return atlas;
}

SpriteAtlasPtr InterfaceAtlas::Build() {
    // The size is fixed here, so a new sprite has to fit into the room the others leave.
    auto atlas = std::make_shared<SpriteAtlas>(1024, 1024);
    // Borders of 3 on an 8 wide cell leave a middle of 2 to stretch.
    atlas->Add("white", 8, 8, [](Painter& p, const Rect& r) { p.RoundedRect(r, 0, Color::White()); }, {3, 3, 3, 3});
    AddPanels(*atlas);
    AddButtons(*atlas);
    AddIcons(*atlas);
    AddStick(*atlas);
    AddBattleIcons(*atlas);
    AddPropIcons(*atlas);
    AddUpgradeIcons(*atlas);
    return atlas;
}

void InterfaceAtlas::AddPanels(SpriteAtlas& atlas) {
    atlas.Add("panel", 96, 96, [](Painter& p, const Rect& r) {
        // The radius shrinks along with the inset (26, then 22 at 4 in), which keeps the rim
        // equally wide round the corners. The borders of 34 must stay larger than the outer
        // radius, or the curves would reach into the stretched parts.
        p.RoundedRect(r, 26, UiStyle::kRim);
        p.RoundedRect(Inset(r, 4), 22, UiStyle::kPanelTop, UiStyle::kPanelBottom);
        p.RoundedOutline(Inset(r, 9), 18, 2, Color(1, 1, 1, 0.08f));
    }, {34, 34, 34, 34});
    atlas.Add("banner", 96, 64, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 16, UiStyle::kAccentDark);
        p.RoundedRect(Inset(r, 3), 13, UiStyle::kAccent, UiStyle::kAccentDark);
    }, {24, 24, 24, 24});
    atlas.Add("cell", 96, 96, [](Painter& p, const Rect& r) {
        // The shadow runs down to the cell's bottom at 96 while the rim ends at 90, so 6 of it
        // show below. Rim and face use the same base rectangle, the face 4 further in; change both
        // together.
        p.RoundedRect({r.x + 2, r.y + 6, r.width - 4, r.height - 6}, 20, UiStyle::kShadow);
        p.RoundedRect({r.x + 2, r.y + 2, r.width - 4, r.height - 8}, 20, UiStyle::kRim);
        p.RoundedRect(Inset({r.x + 2, r.y + 2, r.width - 4, r.height - 8}, 4), 17, UiStyle::kCellTop,
                      UiStyle::kCellBottom);
        p.RoundedRect({r.x + 14, r.y + 10, r.width - 28, 8}, 4, Color(1, 1, 1, 0.18f));
    }, {30, 30, 30, 30});
    // The game controller's focus: a bright rim round the focused button, hollow inside.
    atlas.Add("focus_ring", 96, 96, [](Painter& p, const Rect& r) {
        p.RoundedOutline(Inset(r, 2), 24, 6, Color::White());
    }, {32, 32, 32, 32});
    // Painted fully opaque; how strongly it darkens is left to whoever shows it.
    atlas.Add("dim", 8, 8, [](Painter& p, const Rect& r) { p.RoundedRect(r, 0, Color(0.02f, 0.03f, 0.05f, 1)); },
              {3, 3, 3, 3});
    // No borders here or for "ground": both are plain colour runs with square corners, so there is
    // nothing to protect when they are stretched.
    atlas.Add("backdrop", 64, 256, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 0, UiStyle::kSkyTop, UiStyle::kSkyBottom);
    });
    atlas.Add("ground", 64, 128, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 0, UiStyle::kHillTop, UiStyle::kHillBottom);
    });
}

void InterfaceAtlas::AddButtons(SpriteAtlas& atlas) {
    // One row per button colour. The names are what screens pass when they add a button, such as
    // "button_grey" for the advertisement's skip button, so renaming a row means changing its
    // users too.
    const struct {
        const char* name;
        Color top, bottom;
    } faces[] = {{"button_orange", UiStyle::kAccentLight, UiStyle::kAccent},
                 {"button_green", Color::Rgb(0x7bd66a), Color::Rgb(0x3f9a3a)},
                 {"button_blue", Color::Rgb(0x6fb6f0), Color::Rgb(0x2f6fb8)},
                 {"button_red", Color::Rgb(0xf07a6a), Color::Rgb(0xb83a32)},
                 {"button_grey", Color::Rgb(0x8a94a0), Color::Rgb(0x555e69)}};
    // The paint function captures its row by value, so it does not depend on this local table
    // still being there when it runs.
    for (const auto& face : faces)
        atlas.Add(face.name, 96, 80, [face](Painter& p, const Rect& r) { ButtonFace(p, r, face.top, face.bottom); },
                  {30, 30, 30, 30});
    atlas.Add("round_button", 96, 96, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
        // The shadow is the disc moved down by 3, so it ends at 48 + 3 + 44 = 95, just inside the
        // 96 high cell. A larger radius or shift would run out of it.
        p.Circle({c.x, c.y + 3}, 44, UiStyle::kShadow);
        p.Circle(c, 44, UiStyle::kRim);
        p.Circle(c, 40, UiStyle::kAccentLight, UiStyle::kAccent);
        p.Circle({c.x, c.y - 18}, 18, Color(1, 1, 1, 0.2f));
    });
}

void InterfaceAtlas::AddIcons(SpriteAtlas& atlas) {
    atlas.Add("lock", 64, 72, [](Painter& p, const Rect& r) {
        const float cx = r.x + r.width / 2;
        // The shackle is a whole ring; the body drawn next starts at 28 and hides its lower part,
        // so the ring has to come first.
        p.Ring({cx, r.y + 26}, 16, 7, Color::Rgb(0xc9d1da));
        p.RoundedRect({r.x + 8, r.y + 28, r.width - 16, 40}, 8, Color::Rgb(0xffd15a), Color::Rgb(0xd99a1e));
        p.Circle({cx, r.y + 44}, 6, UiStyle::kInk);
        p.RoundedRect({cx - 2.5f, r.y + 46, 5, 13}, 2, UiStyle::kInk);
    });
    atlas.Add("coin", 64, 64, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 32, r.y + 32};
        p.Circle(c, 29, Color::Rgb(0xb8860b));
        p.Circle(c, 25, Color::Rgb(0xffe27a), Color::Rgb(0xf0b429));
        p.Ring(c, 17, 3, Color::Rgb(0xc99312));
        p.RoundedRect({c.x - 3, c.y - 11, 6, 22}, 3, Color::Rgb(0xc99312));
    });
    atlas.Add("dot", 32, 32, [](Painter& p, const Rect& r) {
        p.Circle({r.x + 16, r.y + 16}, 14, Color::White(), Color(0.85f, 0.88f, 0.92f));
    });
    atlas.Add("arrow", 64, 80, [](Painter& p, const Rect& r) {  // points right
        // The shadow is the white triangle moved 4 right and 4 down. Both must keep the same shape
        // if one is edited.
        p.Polygon({{r.x + 12, r.y + 8}, {r.x + 56, r.y + 40}, {r.x + 12, r.y + 72}}, UiStyle::kShadow);
        p.Polygon({{r.x + 8, r.y + 4}, {r.x + 52, r.y + 36}, {r.x + 8, r.y + 68}}, Color::White());
    });
    atlas.Add("note", 64, 64, [](Painter& p, const Rect& r) {
        p.Circle({r.x + 20, r.y + 48}, 10, Color::White());
        p.Circle({r.x + 46, r.y + 42}, 10, Color::White());
        // Each stem ends at the height of its note's centre and overlaps the note's right edge:
        // the first note reaches x 30 and its stem spans 26 to 31. The slanted beam then joins the
        // two stem tops.
        p.RoundedRect({r.x + 26, r.y + 10, 5, 38}, 2, Color::White());
        p.RoundedRect({r.x + 52, r.y + 4, 5, 38}, 2, Color::White());
        p.Polygon({{r.x + 26, r.y + 10}, {r.x + 57, r.y + 4}, {r.x + 57, r.y + 14}, {r.x + 26, r.y + 20}}, Color::White());
    });
    atlas.Add("speaker", 64, 64, [](Painter& p, const Rect& r) {
        p.RoundedRect({r.x + 6, r.y + 22, 16, 20}, 3, Color::White());
        p.Polygon({{r.x + 18, r.y + 22}, {r.x + 36, r.y + 8}, {r.x + 36, r.y + 56}, {r.x + 18, r.y + 42}}, Color::White());
        p.Ring({r.x + 36, r.y + 32}, 14, 4, Color(1, 1, 1, 0.9f));
        p.Ring({r.x + 36, r.y + 32}, 24, 4, Color(1, 1, 1, 0.6f));
    });
    atlas.Add("cross", 48, 48, [](Painter& p, const Rect& r) {
        p.Line({r.x + 12, r.y + 12}, {r.x + 36, r.y + 36}, 7, Color::White());
        p.Line({r.x + 36, r.y + 12}, {r.x + 12, r.y + 36}, 7, Color::White());
    });
    atlas.Add("star", 64, 64, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 32, r.y + 34};
        // Five kites, one per point, meet in the centre. The first angle is a quarter turn back,
        // which is straight up as y grows downwards, so the first tip lies at (32, 6); the step is
        // a fifth of a turn. The inner corners sit 0.63 to either side, slightly over half a step,
        // so neighbouring kites overlap a little and leave no seam.
        for (int i = 0; i < 5; ++i) {
            const float a = -1.5708f + i * 1.2566f;
            const Vec2 tip{c.x + 28 * std::cos(a), c.y + 28 * std::sin(a)};
            const Vec2 l{c.x + 11 * std::cos(a - 0.63f), c.y + 11 * std::sin(a - 0.63f)};
            const Vec2 rr{c.x + 11 * std::cos(a + 0.63f), c.y + 11 * std::sin(a + 0.63f)};
            p.Polygon({tip, l, c, rr}, Color::Rgb(0xffd15a));
        }
    });
    atlas.Add("tank", 192, 112, [](Painter& p, const Rect& r) { SideTank(p, r, kOlive, kOliveDark, kOliveLight); });  // for the menus
}

// The movement stick: a ring, its knob and the heading arrow.
void InterfaceAtlas::AddStick(SpriteAtlas& atlas) {
    atlas.Add("stick_ring", 192, 192, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 96, r.y + 96};
        // The disc and rings are translucent, so the battlefield stays visible under the stick.
        p.Circle(c, 92, Color(0, 0, 0, 0.18f), Color(0, 0, 0, 0.32f));
        p.Ring(c, 90, 5, Color(1, 1, 1, 0.75f));
        p.Ring(c, 60, 2, Color(1, 1, 1, 0.25f));
    });
    atlas.Add("stick_knob", 96, 96, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 48, r.y + 48};
        p.Circle({c.x, c.y - 3}, 44, UiStyle::kShadow);
        p.Circle(c, 42, Color(1, 1, 1, 0.95f), Color(0.72f, 0.78f, 0.86f, 0.95f));
        p.Ring(c, 42, 3, UiStyle::kRim);
    });
    atlas.Add("stick_arrow", 48, 40, [](Painter& p, const Rect& r) {  // points up
        // "arrow" points right but this one points up, so a rotation worked out for one is a
        // quarter turn off for the other.
        p.Polygon({{r.x + 4, r.y + 36}, {r.x + 24, r.y + 4}, {r.x + 44, r.y + 36}}, UiStyle::kAccentLight);
    });
}

// The battle screen: the bars' frame, badges, pause, the enemy counters' tanks.
void InterfaceAtlas::AddBattleIcons(SpriteAtlas& atlas) {
    // The 24 high cell with borders of 11 keeps a middle of only 2, and the corner radius of 10
    // just fits inside the border.
    atlas.Add("bar_back", 48, 24, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 10, UiStyle::kRim);
        p.RoundedRect(Inset(r, 2), 8, Color::Rgb(0x1a222c), Color::Rgb(0x2a3644));
    }, {11, 11, 11, 11});
    atlas.Add("badge", 64, 64, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 32, r.y + 32};
        p.Circle(c, 30, UiStyle::kRim);
        p.Circle(c, 27, UiStyle::kPanelTop, UiStyle::kPanelBottom);
        p.Ring(c, 24, 2, Color(1, 1, 1, 0.12f));
    });
    atlas.Add("prop_button", 96, 96, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
        // Same discs as "round_button", with a darker face and an accent ring laid over its edge.
        p.Circle({c.x, c.y + 3}, 44, UiStyle::kShadow);
        p.Circle(c, 44, UiStyle::kRim);
        p.Circle(c, 40, UiStyle::kCellTop, UiStyle::kPanelBottom);
        p.Ring(c, 38, 3, UiStyle::kAccent);
        p.Circle({c.x, c.y - 18}, 18, Color(1, 1, 1, 0.12f));
    });
    atlas.Add("pause", 48, 48, [](Painter& p, const Rect& r) {
        p.RoundedRect({r.x + 10, r.y + 8, 10, 32}, 3, Color::White());
        p.RoundedRect({r.x + 28, r.y + 8, 10, 32}, 3, Color::White());
    });
    // "pip_on" and "pip_off" share cell size and outline, so swapping one for the other changes
    // only the colours.
    atlas.Add("pip_on", 16, 24, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 4, UiStyle::kAccentDark);
        p.RoundedRect(Inset(r, 2), 3, UiStyle::kAccentLight, UiStyle::kAccent);
    });
    atlas.Add("pip_off", 16, 24, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 4, UiStyle::kRim);
        p.RoundedRect(Inset(r, 2), 3, Color::Rgb(0x2a3644), Color::Rgb(0x1f2833));
    });
    atlas.Add("enemy", 48, 48, [](Painter& p, const Rect& r) { TopTank(p, r, 8); });
    atlas.Add("enemy_boss", 48, 48, [](Painter& p, const Rect& r) {
        TopTank(p, r, 11);
        // The crown is drawn after the tank because it lies across the barrel. The boss also gets
        // the wider turret, 11 against 8.
        p.Polygon({{r.x + 16, r.y + 10}, {r.x + 20, r.y + 2}, {r.x + 24, r.y + 8}, {r.x + 28, r.y + 2}, {r.x + 32, r.y + 10}},
                  Color::Rgb(0xffd15a));
    });
    // The name is asked of Resurrection rather than written out, so the atlas and that class
    // cannot disagree. Index 1 below is the same drawing in other colours.
    atlas.Add(Resurrection::TankSpriteName(0), 192, 112, [](Painter& p, const Rect& r) { SideTank(p, r, kOlive, kOliveDark, kOliveLight); });
    atlas.Add(Resurrection::TankSpriteName(1), 192, 112, [](Painter& p, const Rect& r) {
        SideTank(p, r, Color::Rgb(0x8a7440), Color::Rgb(0x4d4024), Color::Rgb(0xb39a5e));
    });
}

// The four props of the battle screen and the prop shop, and the magnet.
void InterfaceAtlas::AddPropIcons(SpriteAtlas& atlas) {
    atlas.Add("icon_fixbox", 64, 64, [](Painter& p, const Rect& r) {
        p.RoundedRect({r.x + 6, r.y + 10, 52, 46}, 8, Color::Rgb(0x2f6b2a));
        p.RoundedRect({r.x + 9, r.y + 12, 46, 40}, 6, Color::Rgb(0x7bd66a), Color::Rgb(0x3f9a3a));
        // Both bars of the cross are 28 long and 10 thick and centred on (32, 32), which is also
        // the middle of the green face.
        p.RoundedRect({r.x + 27, r.y + 18, 10, 28}, 2, Color::White());
        p.RoundedRect({r.x + 18, r.y + 27, 28, 10}, 2, Color::White());
    });
    atlas.Add("icon_firepower", 64, 64, [](Painter& p, const Rect& r) {  // a flame: a drop with a round foot
        // Each triangle's base is as wide as the circle under it, 36 for a radius of 18 and 20 for
        // a radius of 10, so drop and foot read as one shape.
        p.Polygon({{r.x + 32, r.y + 2}, {r.x + 50, r.y + 40}, {r.x + 14, r.y + 40}}, Color::Rgb(0xe8501c));
        p.Circle({r.x + 32, r.y + 42}, 18, Color::Rgb(0xe8501c));
        p.Polygon({{r.x + 32, r.y + 22}, {r.x + 42, r.y + 46}, {r.x + 22, r.y + 46}}, Color::Rgb(0xffd15a));
        p.Circle({r.x + 32, r.y + 48}, 10, Color::Rgb(0xffd15a));
    });
    // Shared by the plain and the armoured shield. The top colour fills the whole face, and the
    // bottom colour then covers the half right of x 32, so the two tones meet along an upright
    // line.
    const auto shield = [](Painter& p, const Rect& r, const Color& rim, const Color& top, const Color& bottom) {
        p.Polygon({{r.x + 32, r.y + 4}, {r.x + 56, r.y + 12}, {r.x + 54, r.y + 36}, {r.x + 32, r.y + 60}, {r.x + 10, r.y + 36},
                   {r.x + 8, r.y + 12}},
                  rim);
        p.Polygon({{r.x + 32, r.y + 9}, {r.x + 51, r.y + 15}, {r.x + 49, r.y + 35}, {r.x + 32, r.y + 54}, {r.x + 15, r.y + 35},
                   {r.x + 13, r.y + 15}},
                  top);
        p.Polygon({{r.x + 32, r.y + 9}, {r.x + 51, r.y + 15}, {r.x + 49, r.y + 35}, {r.x + 32, r.y + 54}}, bottom);
    };
    atlas.Add("icon_shield", 64, 64, [shield](Painter& p, const Rect& r) {
        shield(p, r, Color::Rgb(0x1c4f8a), Color::Rgb(0x6fb6f0), Color::Rgb(0x3f86d0));
    });
    atlas.Add("icon_armour", 64, 64, [shield](Painter& p, const Rect& r) {
        shield(p, r, Color::Rgb(0x3a424c), Color::Rgb(0xc9d1da), Color::Rgb(0x8a94a0));
        // Offsets within the cell, chosen inside the face drawn above; they come last or the
        // shield would hide them.
        for (const Vec2 rivet : {Vec2{22, 20}, Vec2{42, 20}, Vec2{32, 40}}) p.Circle({r.x + rivet.x, r.y + rivet.y}, 3, UiStyle::kRim);
    });
    atlas.Add("icon_speed", 64, 64, [](Painter& p, const Rect& r) {  // a bolt in two strokes
        p.Polygon({{r.x + 40, r.y + 2}, {r.x + 36, r.y + 34}, {r.x + 12, r.y + 38}}, Color::Rgb(0xffd15a));
        p.Polygon({{r.x + 28, r.y + 28}, {r.x + 52, r.y + 26}, {r.x + 22, r.y + 62}}, Color::Rgb(0xffd15a));
    });
    atlas.Add("icon_magnet", 64, 64, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 32, r.y + 30};
        // Eight straight strokes from angle 0 to half a turn; a positive sine lies lower on the
        // cell, so this is the bottom half. Radius 16 and width 12 cover 10 to 22 from the centre,
        // which lines up with the legs at x 10 to 22 and x 42 to 54.
        for (int i = 0; i < 8; ++i) {  // the bow of the U, bottom half of a circle
            const float a0 = 3.1416f * i / 8, a1 = 3.1416f * (i + 1) / 8;
            p.Line({c.x + 16 * std::cos(a0), c.y + 16 * std::sin(a0)}, {c.x + 16 * std::cos(a1), c.y + 16 * std::sin(a1)}, 12,
                   Color::Rgb(0xe05a4a));
        }
        p.RoundedRect({r.x + 10, r.y + 8, 12, 24}, 2, Color::Rgb(0xe05a4a));
        p.RoundedRect({r.x + 42, r.y + 8, 12, 24}, 2, Color::Rgb(0xe05a4a));
        // The pale tips go over the legs' upper ends and start 2 higher, so no red shows above
        // them.
        p.RoundedRect({r.x + 10, r.y + 6, 12, 9}, 2, Color::Rgb(0xdde3ea));
        p.RoundedRect({r.x + 42, r.y + 6, 12, 9}, 2, Color::Rgb(0xdde3ea));
    });
}

// The six tank attributes of the upgrade shop (armour and magnet come from the props).
void InterfaceAtlas::AddUpgradeIcons(SpriteAtlas& atlas) {
    atlas.Add("icon_engine", 64, 64, [](Painter& p, const Rect& r) {  // two chevrons: speed
        // The second chevron is the first moved 20 to the right; the tips come to x 28 and x 48.
        for (const float x : {12.f, 32.f}) {
            p.Line({r.x + x, r.y + 12}, {r.x + x + 16, r.y + 32}, 9, Color::Rgb(0x7bd66a));
            p.Line({r.x + x + 16, r.y + 32}, {r.x + x, r.y + 52}, 9, Color::Rgb(0x7bd66a));
        }
    });
    atlas.Add("icon_turret", 64, 64, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 32, r.y + 34};
        p.Ring(c, 24, 4, Color(1, 1, 1, 0.55f));
        p.Polygon({{r.x + 52, r.y + 6}, {r.x + 60, r.y + 20}, {r.x + 46, r.y + 20}}, Color(1, 1, 1, 0.8f));
        // The barrel reaches down to 28 and the disc starts at 20, so the disc must be drawn after
        // it to hide the end.
        p.RoundedRect({c.x - 3, r.y + 4, 6, 24}, 2, Color::Rgb(0xc9d1da));
        p.Circle(c, 14, Color::Rgb(0xc9d1da), Color::Rgb(0x8a94a0));
    });
    atlas.Add("icon_cannon", 64, 64, [](Painter& p, const Rect& r) {  // a shell, point up
        p.RoundedRect({r.x + 22, r.y + 26, 20, 32}, 3, Color::Rgb(0xf0b429), Color::Rgb(0xb8860b));
        // The point's base lies 2 below the top of the case, which closes the joint between them.
        p.Polygon({{r.x + 22, r.y + 28}, {r.x + 24, r.y + 14}, {r.x + 32, r.y + 4}, {r.x + 40, r.y + 14}, {r.x + 42, r.y + 28}},
                  Color::Rgb(0xc9d1da));
        p.RoundedRect({r.x + 20, r.y + 52, 24, 7}, 2, Color::Rgb(0x9a5210));
    });
    atlas.Add("icon_loader", 64, 64, [](Painter& p, const Rect& r) {  // a clock: the time between volleys
        const Vec2 c{r.x + 32, r.y + 32};
        p.Circle(c, 26, Color::Rgb(0xf4f1e8), Color::Rgb(0xc9d1da));
        p.Ring(c, 26, 4, UiStyle::kAccent);
        // The hands start at the centre, one straight up and a shorter one to the right and
        // slightly down; the hub drawn last covers where they meet.
        p.Line(c, {c.x, c.y - 17}, 5, UiStyle::kInk);
        p.Line(c, {c.x + 12, c.y + 4}, 5, UiStyle::kInk);
        p.Circle(c, 4, UiStyle::kInk);
    });
}

}  // namespace tw
