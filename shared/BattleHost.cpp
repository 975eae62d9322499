/*
 * Routes a finished widget back to the live host or destroys it, and funnels both sound calls
 * through one function that applies the player's volume and a screen-based pan.
 */
#include "shared/BattleHost.h"

#include <algorithm>

#include "data/UserData.h"
#include "platform/audio/AudioBackend.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"

namespace tw {

void BattleHost::HandBackFloatingWidget(SceneObject& widget) {
    if (current) current->HandBack(widget);
    else widget.world().Destroy(widget);
}

void BattleHost::PlayMusic(const SoundClipPtr& clip) { PlayEffect(clip, 0); }

void BattleHost::PlayMusic(const SoundClipPtr& clip, const Vec3& where) { PlayEffect(clip, ScreenPan(where)); }

void BattleHost::PlayEffect(const SoundClipPtr& clip, float pan) {
    const float volume = UserData::Instance().user_setting.sound_volume;
    // At zero volume nothing is sent to the audio backend.
    if (!clip || volume <= 0) return;
    if (AudioBackend* out = AudioBackend::Current()) out->Play(clip, {.volume = volume, .pan = pan});
}

float BattleHost::ScreenPan(const Vec3& where) {
    const Camera* eye = Camera::FindByRole(CameraRole::Main);
    // Viewport x 0 to 1 is stretched to pan -1 to 1, so x 0.75 gives 0.5; points off screen are
    // clamped.
    return eye ? std::clamp(eye->WorldToViewport(where).x * 2.f - 1.f, -1.f, 1.f) : 0.f;
}

}  // namespace tw
