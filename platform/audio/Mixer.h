#pragma once
// Our own mixer: a fixed set of voices, each a clip at a volume, summed into
// 16-bit stereo at 44.1 kHz and passed through the limiter, so the sum of the
// music and every effect of a busy battle never clips.
//
// The speakers' thread asks for samples while the game's thread starts and
// stops voices; a lock keeps the two apart. Nothing is allocated once the
// mixer exists, neither in Render nor in starting or stopping a voice.
//
// A clip whose samples are not made yet is either made at once (a mix on the
// game's own clock, which must come out the same on every run) or made on a
// worker thread while its voice waits, keeping its volume, loop flag and
// pause, and starts with the first Render after the clip is ready.
//
// One clip started several times at once (coins picked up together, a
// volley's launches) would add up in phase into one sound many times as
// loud: a one-shot clip started again within kJoinSeconds of its last start
// joins that voice, which plays on at the louder of the two volumes. And
// no clip sounds more than kVoicesOfOneClip times at once (a shower of coins
// is heard as a shower, not as a wall): one more takes the place of the
// voice of that clip furthest along.

#include <array>
#include <cstdint>
#include <mutex>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/Limiter.h"

namespace tw {

class Mixer : public AudioBackend {
public:
    static constexpr int kSampleRate = Limiter::kSampleRate;
    static constexpr int kVoices = 32;
    static constexpr float kJoinSeconds = 0.04f;
    static constexpr int kVoicesOfOneClip = 3;
    enum class Clips { MakeAtPlay, MakeMeanwhile };

    explicit Mixer(Clips clips);

    VoiceId Play(const SoundClipPtr& clip, float volume, bool loop, SoundTime time) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void HoldGameTime(bool held) override;

    // The next `frames` stereo frames, interleaved left and right.
    void Render(std::int16_t* out, int frames);
    // Whether the voice is heard now (a paused or held one, or one waiting for its clip, is not).
    bool IsSounding(VoiceId voice) const;

private:
    static constexpr int kBlock = 512;  // frames mixed at a time
    static constexpr int kFraction = 32;  // bits of a voice's place below one clip sample

    struct Voice {
        VoiceId id = 0;  // 0: the slot is free
        SoundClipPtr clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        SoundTime time = SoundTime::Game;
        std::uint64_t place = 0;  // in clip samples, fixed point
        std::uint64_t step = 0;   // clip samples a mixed frame, fixed point
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // A one-shot voice of the clip that began a moment ago, if any.
    Voice* JustStarted(const SoundClipPtr& clip);
    // The clip's voice furthest along when the clip sounds its most, else null.
    Voice* VoiceToTakeOver(const SoundClipPtr& clip);
    // A free slot, else the one-shot voice furthest into its clip; null when every voice loops.
    Voice* SlotForNewVoice();
    bool Heard(const Voice& voice) const;
    // Adds the voice into the block; false once a one-shot voice has played out.
    bool MixVoice(Voice& voice, int frames);
    void RenderBlock(std::int16_t* out, int frames);

    const Clips clips_;
    mutable std::mutex lock_;
    std::array<Voice, kVoices> voices_;
    std::array<float, kBlock * 2> block_{};
    Limiter limiter_;
    VoiceId nextVoice_ = 1;
    bool gameTimeHeld_ = false;
};

}  // namespace tw
