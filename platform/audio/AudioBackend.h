#pragma once
// Where sound goes. The window installs a mixer; headless runs install none
// and stay silent, while every source keeps the same state either way.

#include <cstdint>

#include "platform/audio/SoundClip.h"

namespace tw {

using VoiceId = std::uint64_t;  // 0 names no voice

// The music plays on in real time behind a paused game; the battle's sounds
// run in game time and hold while the game stands still (time scale 0).
enum class SoundTime { Real, Game };

// The mix has two buses: the music, and the effects, which a dense battle
// holds down so that the music is still heard under them.
enum class SoundBus { Music, Effects };

// How a voice sounds.
struct VoiceSetting {
    float volume = 1;
    bool loop = false;
    SoundTime time = SoundTime::Game;
    SoundBus bus = SoundBus::Effects;
    float pan = 0;  // -1 the left speaker alone, 0 both alike, 1 the right alone
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // Starts the clip from its beginning; 0 when it cannot be played.
    virtual VoiceId Play(const SoundClipPtr& clip, const VoiceSetting& setting) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Where a playing voice is heard, for a source that moves.
    virtual void SetPan(VoiceId voice, float pan) = 0;
    // A playing voice that stops looping ends with its current pass.
    virtual void SetLoop(VoiceId voice, bool loop) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // Game-time voices hold where they are while `held`, and go on after.
    virtual void HoldGameTime(bool held) = 0;

    // The installed backend, or null when silent.
    static AudioBackend* Current() { return current_; }
    static void Install(AudioBackend* backend) { current_ = backend; }

private:
    static inline AudioBackend* current_ = nullptr;
};

}  // namespace tw
