/*
 * Reads the volume from UserData a single time, at creation, and does nothing on an object without
 * a sound source.
 */
#include "flow/SoundManager.h"

#include "data/UserData.h"
#include "platform/audio/SoundSource.h"
#include "platform/scene/SceneObject.h"

namespace tw {

void SoundManager::OnCreate() {
    if (SoundSource* source = owner().FindComponent<SoundSource>())
        source->SetVolume(UserData::Instance().user_setting.sound_volume);
}

}  // namespace tw
