#pragma once
// Sound through SDL_mixer: each playing source gets a mixer channel. Clips
// are converted to mixer chunks once and kept for the life of the device.

#include <SDL_mixer.h>

#include <unordered_map>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace tw {

class SdlAudio : public AudioBackend {
public:
    SdlAudio();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // False when no audio device could be opened (the game then runs silent).
    bool ok() const { return open_; }

    VoiceId Play(const SoundClipPtr& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;

private:
    Mix_Chunk* Chunk(const SoundClipPtr& clip);
    // The channel a voice still plays on, or -1 once it lost it.
    int ChannelOf(VoiceId voice) const;

    bool open_ = false;
    std::unordered_map<const SoundClip*, std::pair<SoundClipPtr, Mix_Chunk*>> chunks_;
    std::vector<VoiceId> owners_;  // per channel, the voice last started on it
    VoiceId nextVoice_ = 1;
};

}  // namespace tw
