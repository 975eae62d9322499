#include "battle/FloatingEffect.h"

#include "battle/EffectRandom.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/InterfaceRoot.h"
#include "platform/ui/Sprite.h"
#include "shared/BattleHost.h"
#include "shared/SharedState.h"

namespace tw {

void SpecialEffect::Restart() {
    time = 0;
    IsDestory = false;
    switch (showtype) {
        case SpecialEffectType::DefeatEffect:
            TimeDispear = 0.67f;
            if (Sprite* picture = mainImg.get())
                picture->spriteName = defeatsprit[static_cast<std::size_t>(EffectRandom::Int(0, 3))];
            break;
        case SpecialEffectType::AddCoin: TimeDispear = 0.45f; break;
        case SpecialEffectType::Addprop: TimeDispear = 0.5f; break;
        case SpecialEffectType::None: break;
    }
}

void SpecialEffect::OnFrame() {
    if (ShouldGoNow()) {
        LeaveBattle(owner());
        return;
    }
    if (shared.game.gameState != GameState::run) return;
    time += clock().frameTime;
    if (time >= TimeDispear && IsDestory) BattleHost::HandBackFloatingWidget(owner());
}

void SpecialEffect::LeaveBattle(SceneObject& widget) {
    const SpecialEffect* effect = widget.FindComponent<SpecialEffect>();
    // One an owner placed stays its owner's, hidden: handed back now, it could be handed out
    // again while the owner still holds it.
    if (effect && !effect->IsDestory) widget.SetActive(false);
    else BattleHost::HandBackFloatingWidget(widget);
}

bool SpecialEffect::ShouldGoNow() const {
    const GameState state = shared.game.gameState;
    if (state == GameState::MainMenu || state == GameState::GameMenu) return true;
    // The battle was left while its frozen scene stays loaded.
    return BattleHost::current && !BattleHost::BattleScreenOpen();
}

void SpecialEffect::setPos(const Vec3& pos, bool val) {
    IsDestory = val;
    Vec3 at;
    if (WidgetPoint(pos, owner(), at, &screenPos)) transform().SetLocalPosition(at);
}

bool SpecialEffect::WidgetPoint(const Vec3& pos, const SceneObject& widget, Vec3& out, Vec3* screen) {
    const Camera* main = Camera::FindByRole(CameraRole::Main);
    const Camera* widgets = Camera::FindByRole(CameraRole::Widget);
    const InterfaceRoot* root = InterfaceRoot::FindAbove(widget);
    if (!main || !widgets || !root) return false;
    const Rect pixels = widgets->pixelRect();
    if (pixels.width <= 0 || pixels.height <= 0) return false;
    const Vec3 onScreen = main->WorldToScreen(pos);
    if (screen) *screen = onScreen;
    const Vec3 v = widgets->ScreenToViewport(onScreen);
    // The layer is centred on the interface root and as wide and high as the interface.
    out = Vec3{(v.x - 0.5f) * root->widthUnits(), (v.y - 0.5f) * root->heightUnits(), 1};
    return true;
}

}  // namespace tw
