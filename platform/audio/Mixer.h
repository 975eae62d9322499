#pragma once
// Our own mixer: a fixed set of voices, each a clip at a volume and a place
// between the speakers, summed into 16-bit stereo at 44.1 kHz. The effects
// are summed apart and held down by a compressor while the battle is dense;
// the music joins them after, and the limiter on the sum makes sure nothing
// ever clips.
//
// Nothing starts or stops with a step: a voice that is stopped, paused or
// held (also the whole mix, out of sight), or whose volume or place changes,
// glides there over kFadeSeconds; a
// looping clip, which may begin anywhere in its waveform, fades in. A one-shot
// clip starts as it was made (from silence, with its own attack) and ends
// with its last sample.
//
// The speakers' thread asks for samples while the game's thread starts and
// stops voices; a lock keeps the two apart. Nothing is allocated once the
// mixer exists, neither in Render nor in starting or stopping a voice.
//
// A clip whose samples are not made yet is either made at once (a mix on the
// game's own clock, which must come out the same on every run) or made on a
// worker thread while its voice waits, keeping its setting and pause, and
// starts with the first Render after the clip is ready.
//
// One clip started several times at once (coins picked up together, a
// volley's launches) would add up in phase into one sound many times as
// loud: a one-shot clip started again within kJoinSeconds of its last start
// joins that voice, which plays on at the louder of the two volumes. And
// no clip sounds more than kVoicesOfOneClip times at once (a shower of coins
// is heard as a shower, not as a wall): one more makes the voice of that clip
// furthest along fade out.

#include <array>
#include <cstdint>
#include <mutex>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/BusCompressor.h"
#include "platform/audio/Limiter.h"

namespace tw {

class Mixer : public AudioBackend {
public:
    static constexpr int kSampleRate = Limiter::kSampleRate;
    static constexpr int kVoices = 32;  // sounding at once
    static constexpr float kFadeSeconds = 0.015f;
    static constexpr int kFadeFrames = static_cast<int>(kFadeSeconds * kSampleRate);
    static constexpr float kJoinSeconds = 0.04f;
    static constexpr int kVoicesOfOneClip = 3;
    enum class Clips { MakeAtPlay, MakeMeanwhile };

    explicit Mixer(Clips clips);

    VoiceId Play(const SoundClipPtr& clip, const VoiceSetting& setting) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPan(VoiceId voice, float pan) override;
    void SetLoop(VoiceId voice, bool loop) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void Stop(VoiceId voice) override;
    void HoldGameTime(bool held) override;

    // Out of sight, the whole mix fades out and every voice holds where it is;
    // heard again, each fades back in and goes on.
    void SetHeard(bool heard);

    // The next `frames` stereo frames, interleaved left and right.
    void Render(std::int16_t* out, int frames);
    // Whether the voice is heard now (a paused or held one, or one waiting for its clip, is not).
    bool IsSounding(VoiceId voice) const;

private:
    static constexpr int kBlock = 512;  // frames mixed at a time
    static constexpr int kFraction = 32;  // bits of a voice's place below one clip frame
    // Room for the voices that fade out after giving way.
    static constexpr int kSlots = kVoices + 8;

    struct Voice {
        VoiceId id = 0;      // 0 once it is let go: it fades out, then its slot is free
        SoundClipPtr clip;   // null: the slot is free
        VoiceSetting setting;
        bool paused = false;
        std::uint64_t place = 0;  // in clip frames, fixed point
        std::uint64_t step = 0;   // clip frames a mixed frame, fixed point
        std::array<float, 2> gain{};  // applied now, each speaker
        std::array<float, 2> aim{};   // where the gain glides to
        std::array<float, 2> glide{};  // gain a frame on the way
        int glideFrames = 0;           // frames until the gain is at its aim
    };

    Voice* Find(VoiceId id);
    const Voice* Find(VoiceId id) const;
    // A one-shot voice of the clip that began a moment ago, if any.
    Voice* JustStarted(const SoundClipPtr& clip);
    // The clip's voice furthest along when the clip sounds its most, else null.
    Voice* VoiceToTakeOver(const SoundClipPtr& clip);
    // A free slot, once the oldest one-shot has given way if every voice sounds; null when every voice loops.
    Voice* SlotForNewVoice();
    // Whether the voice's state lets it be heard (it may still be gliding in or out).
    bool Audible(const Voice& voice) const;
    bool Heard(const Voice& voice) const { return Audible(voice) && voice.clip->ready(); }
    // Sets the gain gliding to what the voice's state asks for.
    void Aim(Voice& voice);
    // The caller is done with the voice: it fades out and frees its slot.
    void LetGo(Voice& voice);
    // Adds the voice into its bus; false once it has played out or faded out after being let go.
    bool MixVoice(Voice& voice, float* bus, int frames);
    template <int kChannels>
    bool MixFrames(Voice& voice, float* bus, int frames);
    void RenderBlock(std::int16_t* out, int frames);

    const Clips clips_;
    mutable std::mutex lock_;
    std::array<Voice, kSlots> voices_;
    std::array<float, kBlock * 2> music_{};
    std::array<float, kBlock * 2> effects_{};
    BusCompressor effectsHeldDown_{kSampleRate};
    Limiter limiter_;
    VoiceId nextVoice_ = 1;
    bool gameTimeHeld_ = false;
    bool unheard_ = false;
};

}  // namespace tw
