#include "content/InterfaceAtlas.h"

#include <cmath>

#include "content/UiStyle.h"
#include "platform/render/Painter.h"

namespace tw {

namespace {

Rect Inset(const Rect& r, float d) { return {r.x + d, r.y + d, r.width - 2 * d, r.height - 2 * d}; }

// A glossy rounded button face in two tones with a darker rim and a light top edge.
void ButtonFace(Painter& p, const Rect& cell, const Color& top, const Color& bottom) {
    const Rect body = Inset(cell, 2);
    p.RoundedRect({body.x, body.y + 4, body.width, body.height - 4}, 18, UiStyle::kShadow);
    p.RoundedRect({body.x, body.y, body.width, body.height - 6}, 18, LerpColor(bottom, UiStyle::kInk, 0.45f));
    p.RoundedRect(Inset({body.x, body.y, body.width, body.height - 8}, 3), 15, top, bottom);
    p.RoundedRect({body.x + 10, body.y + 6, body.width - 20, 10}, 5, Color(1, 1, 1, 0.28f));
}

}  // namespace

const SpriteAtlasPtr& InterfaceAtlas::Get() {
    static const SpriteAtlasPtr atlas = Build();
    return atlas;
}

SpriteAtlasPtr InterfaceAtlas::Build() {
    auto atlas = std::make_shared<SpriteAtlas>(1024, 1024);
    atlas->Add("white", 8, 8, [](Painter& p, const Rect& r) { p.RoundedRect(r, 0, Color::White()); }, {3, 3, 3, 3});
    AddPanels(*atlas);
    AddButtons(*atlas);
    AddIcons(*atlas);
    AddStick(*atlas);
    return atlas;
}

void InterfaceAtlas::AddPanels(SpriteAtlas& atlas) {
    atlas.Add("panel", 96, 96, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 26, UiStyle::kRim);
        p.RoundedRect(Inset(r, 4), 22, UiStyle::kPanelTop, UiStyle::kPanelBottom);
        p.RoundedOutline(Inset(r, 9), 18, 2, Color(1, 1, 1, 0.08f));
    }, {34, 34, 34, 34});
    atlas.Add("banner", 96, 64, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 16, UiStyle::kAccentDark);
        p.RoundedRect(Inset(r, 3), 13, UiStyle::kAccent, UiStyle::kAccentDark);
    }, {24, 24, 24, 24});
    atlas.Add("cell", 96, 96, [](Painter& p, const Rect& r) {
        p.RoundedRect({r.x + 2, r.y + 6, r.width - 4, r.height - 6}, 20, UiStyle::kShadow);
        p.RoundedRect({r.x + 2, r.y + 2, r.width - 4, r.height - 8}, 20, UiStyle::kRim);
        p.RoundedRect(Inset({r.x + 2, r.y + 2, r.width - 4, r.height - 8}, 4), 17, UiStyle::kCellTop,
                      UiStyle::kCellBottom);
        p.RoundedRect({r.x + 14, r.y + 10, r.width - 28, 8}, 4, Color(1, 1, 1, 0.18f));
    }, {30, 30, 30, 30});
    atlas.Add("dim", 8, 8, [](Painter& p, const Rect& r) { p.RoundedRect(r, 0, Color(0.02f, 0.03f, 0.05f, 1)); },
              {3, 3, 3, 3});
    atlas.Add("backdrop", 64, 256, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 0, UiStyle::kSkyTop, UiStyle::kSkyBottom);
    });
    atlas.Add("ground", 64, 128, [](Painter& p, const Rect& r) {
        p.RoundedRect(r, 0, UiStyle::kHillTop, UiStyle::kHillBottom);
    });
}

void InterfaceAtlas::AddButtons(SpriteAtlas& atlas) {
    const struct {
        const char* name;
        Color top, bottom;
    } faces[] = {{"button_orange", UiStyle::kAccentLight, UiStyle::kAccent},
                 {"button_green", Color::Rgb(0x7bd66a), Color::Rgb(0x3f9a3a)},
                 {"button_blue", Color::Rgb(0x6fb6f0), Color::Rgb(0x2f6fb8)},
                 {"button_red", Color::Rgb(0xf07a6a), Color::Rgb(0xb83a32)},
                 {"button_grey", Color::Rgb(0x8a94a0), Color::Rgb(0x555e69)}};
    for (const auto& face : faces)
        atlas.Add(face.name, 96, 80, [face](Painter& p, const Rect& r) { ButtonFace(p, r, face.top, face.bottom); },
                  {30, 30, 30, 30});
    atlas.Add("round_button", 96, 96, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + r.width / 2, r.y + r.height / 2};
        p.Circle({c.x, c.y + 3}, 44, UiStyle::kShadow);
        p.Circle(c, 44, UiStyle::kRim);
        p.Circle(c, 40, UiStyle::kAccentLight, UiStyle::kAccent);
        p.Circle({c.x, c.y - 18}, 18, Color(1, 1, 1, 0.2f));
    });
}

void InterfaceAtlas::AddIcons(SpriteAtlas& atlas) {
    atlas.Add("lock", 64, 72, [](Painter& p, const Rect& r) {
        const float cx = r.x + r.width / 2;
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
        p.Polygon({{r.x + 12, r.y + 8}, {r.x + 56, r.y + 40}, {r.x + 12, r.y + 72}}, UiStyle::kShadow);
        p.Polygon({{r.x + 8, r.y + 4}, {r.x + 52, r.y + 36}, {r.x + 8, r.y + 68}}, Color::White());
    });
    atlas.Add("note", 64, 64, [](Painter& p, const Rect& r) {
        p.Circle({r.x + 20, r.y + 48}, 10, Color::White());
        p.Circle({r.x + 46, r.y + 42}, 10, Color::White());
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
        for (int i = 0; i < 5; ++i) {
            const float a = -1.5708f + i * 1.2566f;
            const Vec2 tip{c.x + 28 * std::cos(a), c.y + 28 * std::sin(a)};
            const Vec2 l{c.x + 11 * std::cos(a - 0.63f), c.y + 11 * std::sin(a - 0.63f)};
            const Vec2 rr{c.x + 11 * std::cos(a + 0.63f), c.y + 11 * std::sin(a + 0.63f)};
            p.Polygon({tip, l, c, rr}, Color::Rgb(0xffd15a));
        }
    });
    atlas.Add("tank", 192, 112, [](Painter& p, const Rect& r) {  // side view for the menus
        const Color body = Color::Rgb(0x56653f), dark = Color::Rgb(0x333d26), light = Color::Rgb(0x7d8f5c);
        p.RoundedRect({r.x + 8, r.y + 74, 176, 30}, 15, dark);
        for (int i = 0; i < 6; ++i) p.Circle({r.x + 26 + i * 28.f, r.y + 89}, 10, Color::Rgb(0x20261a), light);
        p.RoundedRect({r.x + 18, r.y + 52, 156, 26}, 8, light, body);
        p.RoundedRect({r.x + 60, r.y + 26, 70, 30}, 10, light, body);
        p.RoundedRect({r.x + 126, r.y + 34, 62, 10}, 4, body, dark);
    });
}

// The movement stick: a ring, its knob and the heading arrow.
void InterfaceAtlas::AddStick(SpriteAtlas& atlas) {
    atlas.Add("stick_ring", 192, 192, [](Painter& p, const Rect& r) {
        const Vec2 c{r.x + 96, r.y + 96};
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
        p.Polygon({{r.x + 4, r.y + 36}, {r.x + 24, r.y + 4}, {r.x + 44, r.y + 36}}, UiStyle::kAccentLight);
    });
}

}  // namespace tw
