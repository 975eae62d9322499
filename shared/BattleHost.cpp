#include "shared/BattleHost.h"

#include "data/UserData.h"
#include "platform/audio/AudioBackend.h"
#include "platform/scene/World.h"

namespace tw {

void BattleHost::HandBackFloatingWidget(SceneObject& widget) {
    if (current) current->HandBack(widget);
    else widget.world().Destroy(widget);
}

void BattleHost::PlayMusic(const SoundClipPtr& clip) {
    const float volume = UserData::Instance().user_setting.sound_volume;
    if (!clip || volume <= 0) return;
    if (AudioBackend* out = AudioBackend::Current()) out->Play(clip, volume, false, SoundTime::Game);
}

}  // namespace tw
