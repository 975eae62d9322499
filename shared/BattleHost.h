#pragma once
// What the battle's objects ask of the screens around them: floating widgets
// over the battle (health bars, edge markers, texts) from the host's pool and
// its templates, the widget camera, the skid marks, the result screens and
// the sound effects, each heard from where it happens. The screen manager is the host while it lives
// (`current`); without one a battle object does without.

#include "platform/audio/SoundClip.h"
#include "platform/core/Vec.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"

namespace tw {

class Camera;
class Skidmarks;

class BattleHost {
public:
    static inline BattleHost* current = nullptr;

    // Set by the content.
    Ref<Camera> uiCamera;
    Ref<Skidmarks> skid;
    Template deadlySpecialEffect, bloodBarTemplate, npcDireTemplate, AddCoinTemplate, AddPropTemplate;

    // A floating widget of `recipe` over the battle, shown, from the pool; null
    // without the floating-widget parent or a recipe.
    virtual SceneObject* TakeFloatingWidget(const Template& recipe) = 0;
    // Whether the battle screen is open: a battle is on, or frozen behind a pop-up.
    virtual bool IsBattleScreenOpen() const = 0;
    virtual void ShowGameOver() = 0;
    virtual void ShowGameWin() = 0;

    // A floating widget back to the host's pool (removed when there is no host).
    static void HandBackFloatingWidget(SceneObject& widget);
    static bool BattleScreenOpen() { return current && current->IsBattleScreenOpen(); }
    // A sound effect, once, at the player's sound-effect volume, in the middle (the tank's own).
    static void PlayMusic(const SoundClipPtr& clip);
    // The same, heard from where it happens on screen.
    static void PlayMusic(const SoundClipPtr& clip, const Vec3& where);
    // Where a point of the battlefield is heard: -1 at the screen's left edge
    // and beyond, 1 at its right; 0 with no battle camera.
    static float ScreenPan(const Vec3& where);

protected:
    BattleHost() = default;
    ~BattleHost() = default;
    virtual void HandBack(SceneObject& widget) = 0;

private:
    static void PlayEffect(const SoundClipPtr& clip, float pan);
};

}  // namespace tw
