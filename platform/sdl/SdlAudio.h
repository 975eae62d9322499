#pragma once
// Sound through SDL_mixer: each playing voice gets a mixer channel. Clips
// are converted to mixer chunks once and kept for the life of the device.
//
// A clip whose samples are not made yet is made on a worker thread; its
// voice waits, keeping its volume, loop flag and pause, and starts on the
// first StartReadyVoices after the clip is ready. Every channel loops in the
// mixer; a voice that plays once is ended by the mixer's expiry at the end
// of its pass, so the loop flag can change while it sounds.

#include <SDL_mixer.h>

#include <cstdint>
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
    void SetLoop(VoiceId voice, bool loop) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;

    // Once a frame: voices whose clip became ready begin; finished ones are forgotten.
    void StartReadyVoices();
    // Whether the mixer is sounding the voice now (a paused or waiting voice is not).
    bool IsSounding(VoiceId voice) const;

private:
    struct Voice {
        VoiceId id = 0;
        SoundClipPtr clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        bool lost = false;            // it could get no channel
        int channel = -1;             // -1 while its clip is being made
        std::uint64_t playedMs = 0;   // sounded before the current run
        std::uint64_t runStartMs = 0;  // when the current run began
    };

    Mix_Chunk* Chunk(const SoundClipPtr& clip);
    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    void Begin(Voice& voice);
    // Ends a voice that plays once with its current pass; a looping one never.
    void Expire(const Voice& voice) const;
    std::uint64_t SoundedMs(const Voice& voice) const;
    bool OwnsChannel(const Voice& voice) const;

    bool open_ = false;
    std::unordered_map<const SoundClip*, std::pair<SoundClipPtr, Mix_Chunk*>> chunks_;
    std::vector<Voice> voices_;
    std::vector<VoiceId> owners_;  // per channel, the voice last started on it
    VoiceId nextVoice_ = 1;
};

}  // namespace tw
