#pragma once
// SpecialEffect, a floating widget over a world point: a death mark, a gold
// or prop gain text, or (kind None) a health bar or marker that its owner
// places. Each life starts when the floating-widget pool hands it out
// (Restart); it lives `TimeDispear` seconds of the battle's running time once
// `IsDestory` is set, then goes back to the pool; a pause holds it. When the
// menus come back or the battle screen is closed, none stays shown over the
// menus: one that ends itself goes back at once, one that an owner places
// hides until its owner hands it back.

#include <array>
#include <cstdint>
#include <string>

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace tw {

class Image;
class Label;
class Sprite;

enum class SpecialEffectType : std::int32_t { None = 0, DefeatEffect = 1, AddCoin = 2, Addprop = 3 };

class SpecialEffect : public Component {
public:
    static constexpr float kDefaultLifetime = 0.637f;

    SpecialEffectType showtype = SpecialEffectType::None;
    float TimeDispear = kDefaultLifetime;
    float time = 0;
    bool IsDestory = false;
    Vec3 screenPos;
    Ref<Label> mainTxt;
    Ref<Sprite> mainImg;
    std::array<std::string, 3> defeatsprit;  // sprite names of the death-mark variants

    void OnFrame() override;

    // A new life: its clock from zero, its lifetime by kind, a death mark's variant drawn.
    void Restart();
    // The battle was left: `widget`, a floating widget, goes back to the pool or hides.
    static void LeaveBattle(SceneObject& widget);

    // Places the widget over world point `pos`; `val`: it removes itself when done.
    void setPos(const Vec3& pos, bool val);

    // Where world point `pos` shows in the floating-widget layer under the
    // interface root above `widget`; false when it cannot be placed (no
    // cameras, no root, or a widget view with no width or height).
    static bool WidgetPoint(const Vec3& pos, const SceneObject& widget, Vec3& out, Vec3* screen = nullptr);

private:
    bool ShouldGoNow() const;
};

}  // namespace tw
