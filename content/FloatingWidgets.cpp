#include "content/FloatingWidgets.h"

#include <string>

#include "battle/DeathFlash.h"
#include "battle/FloatingEffect.h"
#include "content/EffectSheets.h"
#include "content/UiKit.h"
#include "content/UiStyle.h"
#include "flow/UIManager.h"
#include "platform/scene/World.h"
#include "platform/ui/AlphaTween.h"
#include "platform/ui/Image.h"
#include "platform/ui/PositionTween.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/ScaleTween.h"

namespace tw {

namespace {

// Tweens of a floating widget run in game time, so a pause holds them with the widget.
template <class T>
T& GameTimeTween(SceneObject& on, float duration, float delay = 0) {
    T& tween = on.Attach<T>();
    tween.duration = duration;
    tween.delay = delay;
    tween.unscaledTime = false;
    return tween;
}

// Rises `height` units over `life` seconds and fades out over its last third.
void RiseAndFade(SceneObject& body, float height, float life) {
    PositionTween& rise = GameTimeTween<PositionTween>(body, life);
    rise.from = Vec3::Zero();
    rise.to = {0, height, 0};
    rise.ease = Ease::EaseOut;
}

void FadeOut(SceneObject& widget, float life) {
    AlphaTween& fade = GameTimeTween<AlphaTween>(widget, life / 3, life * 2 / 3);
    fade.from = 1;
    fade.to = 0;
}

void PopIn(SceneObject& body, float from) {
    ScaleTween& pop = GameTimeTween<ScaleTween>(body, 0.16f);
    pop.from = {from, from, 1};
    pop.to = {1, 1, 1};
    pop.ease = Ease::BackOut;
}

Sprite& EffectSprite(SceneObject& parent, const char* name, const std::string& sprite, Vec2 at, Vec2 size, int depth) {
    Sprite& s = UiKit::Node(parent, name, at).Attach<Sprite>(EffectSheets::Widgets(), sprite);
    s.size = size;
    s.depth = depth;
    return s;
}

Label& GainLabel(SceneObject& parent, const std::string& text, Vec2 at, float size, Color color) {
    Label& label = UiKit::AddLabel(parent, "text", text, at, size, color, 3);
    label.edge = TextEdge::Outline;
    label.edgeColor = Color(0.1f, 0.07f, 0.02f, 0.9f);
    return label;
}

Template DeathMark() {
    return Template("deadlySpecialEffect", [](SceneObject& root) {
        SpecialEffect& mark = root.Attach<SpecialEffect>();
        mark.showtype = SpecialEffectType::DefeatEffect;
        mark.defeatsprit = {"deathMark0", "deathMark1", "deathMark2"};
        SceneObject& body = UiKit::Node(root, "body");
        Sprite& picture = EffectSprite(body, "mainImg", "deathMark0", {}, {84, 84}, 2);
        mark.mainImg = Ref<Sprite>(picture);
        PopIn(body, 0.3f);
        RiseAndFade(body, 40, 0.67f);
        FadeOut(picture.owner(), 0.67f);
    });
}

Template CoinGain() {
    return Template("AddCoinTemplate", [](SceneObject& root) {
        SpecialEffect& gain = root.Attach<SpecialEffect>();
        gain.showtype = SpecialEffectType::AddCoin;
        SceneObject& body = UiKit::Node(root, "body");
        Sprite& coin = EffectSprite(body, "coin", "gainCoin", {-30, 0}, {40, 40}, 2);
        Label& text = GainLabel(body, "+10", {22, 0}, 36, UiStyle::kGold);
        gain.mainTxt = Ref<Label>(text);
        PopIn(body, 0.5f);
        RiseAndFade(body, 70, 0.45f);
        FadeOut(coin.owner(), 0.45f);
        FadeOut(text.owner(), 0.45f);
    });
}

Template PropGain() {
    return Template("AddPropTemplate", [](SceneObject& root) {
        SpecialEffect& gain = root.Attach<SpecialEffect>();
        gain.showtype = SpecialEffectType::Addprop;
        SceneObject& body = UiKit::Node(root, "body");
        Label& text = GainLabel(body, "", {0, 20}, 34, UiStyle::kText);
        gain.mainTxt = Ref<Label>(text);
        PopIn(body, 0.5f);
        RiseAndFade(body, 60, 0.5f);
        FadeOut(text.owner(), 0.5f);
    });
}

Image& Bar(SceneObject& parent, const char* name, Vec2 size, Color color, int depth) {
    Image& bar = UiKit::Node(parent, name).Attach<Image>();
    bar.size = size;
    bar.color = color;
    bar.depth = depth;
    return bar;
}

// A dark frame with the health in red; its owner fills the image "FG".
Template HealthBar() {
    return Template("bloodBarTemplate", [](SceneObject& root) {
        root.Attach<SpecialEffect>();
        Bar(root, "BG", {104, 16}, Color(0.05f, 0.06f, 0.08f, 0.85f), 1);
        Image& fill = Bar(root, "FG", {98, 10}, Color::Rgb(0xe5382c), 2);
        fill.filled = true;
        fill.SetFillFraction(1);
    });
}

// A red arrow at the screen's edge, turned by its owner toward the enemy. Its
// owner puts the root on the edge and turns it so that the root's down points
// off the screen at turn 0 (the bottom edge): the arrow (drawn pointing up)
// is turned to point down, and stands far enough inside that no turn takes
// any of it past the edge.
Template DirectionMarker() {
    return Template("npcDireTemplate", [](SceneObject& root) {
        root.Attach<SpecialEffect>();
        constexpr float kSize = 46;
        Sprite& arrow = EffectSprite(root, "arrow", "direArrow", {0, kSize * 0.75f * 1.4142f}, {kSize, kSize}, 2);
        arrow.transform().SetLocalEuler({0, 0, 180});
    });
}

}  // namespace

void FloatingWidgets::Fill(UIManager& manager) {
    manager.deadlySpecialEffect = DeathMark();
    manager.AddCoinTemplate = CoinGain();
    manager.AddPropTemplate = PropGain();
    manager.bloodBarTemplate = HealthBar();
    manager.npcDireTemplate = DirectionMarker();
    FloatingWidgetPool& pool = manager.floatingWidgets;
    pool.Keep(manager.deadlySpecialEffect, kDeathMarks);
    pool.Keep(manager.AddCoinTemplate, kCoinTexts);
    pool.Keep(manager.AddPropTemplate, kPropTexts);
    pool.Keep(manager.bloodBarTemplate, kHealthBars);
    pool.Keep(manager.npcDireTemplate, kEdgeMarkers);
}

// The warning glows red along the four edges of the screen. Bands rather than
// one full-screen picture: the middle stays clear, so it is not drawn at all.
void FloatingWidgets::AddLowHealthOverlay(SceneObject& hud) {
    SceneObject& holder = UiKit::Node(hud, "lowHealth");
    DeathFlash& warning = holder.Attach<DeathFlash>();
    SceneObject& overlay = UiKit::Node(holder, "deadthSprite");
    constexpr float kDeep = 130, kRest = 720 - kDeep;
    const auto edge = [](SceneObject& parent, int side) -> Image& {
        Image& glow = UiKit::Node(parent, "edge").Attach<Image>(EffectSheets::EdgeGlow(side));
        glow.depth = -5;
        return glow;
    };
    for (int side : {0, 1}) {
        RectLayout& place = edge(overlay, side).owner().Attach<RectLayout>();
        place.bottom = side == 0 ? kRest : 0;
        place.top = side == 0 ? 0 : kRest;
    }
    for (int side : {2, 3}) {
        SceneObject& pin = UiKit::Corner(overlay, side == 2 ? "left" : "right",
                                         side == 2 ? MyUIAnchor::Side::Left : MyUIAnchor::Side::Right);
        Image& glow = edge(pin, side);
        glow.size = {kDeep, 720};
        glow.owner().transform().SetLocalPosition({side == 2 ? kDeep / 2 : -kDeep / 2, 0, 0});
    }
    warning.deadthSprite = Ref<SceneObject>(overlay);
}

}  // namespace tw
