#include "flow/SoundManager.h"

#include "data/UserData.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"

namespace tw {

void SoundManager::Awake() {
    if (AudioSource* source = gameObject().GetComponent<AudioSource>())
        source->SetVolume(UserData::Instance().user_setting.sound_volume);
}

}  // namespace tw
