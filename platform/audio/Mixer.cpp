/*
 * Sums voices, held in reused slots, into a float block that passes through the limiter and comes
 * out as 16-bit stereo. The control calls and the voice pass of RenderBlock share one lock, so
 * sounds can be started and stopped while another thread renders. The limiter runs outside that
 * lock, so only one thread may render. A slot with id 0 is free, and an id that no longer matches
 * a voice is ignored.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
constexpr float kFullScale = 32767.f;
}  // namespace

Mixer::Mixer(Clips clips) : clips_(clips) {}

Mixer::Voice* Mixer::Find(VoiceId id) {
    // Free slots carry id 0 and would match.
    if (id == 0) return nullptr;
    const auto found = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return found == voices_.end() ? nullptr : &*found;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

// Finds a one-shot of the same clip still in its first kJoinSeconds. Equal waves started together
// would only add up to a louder one, so Play joins them.
Mixer::Voice* Mixer::JustStarted(const SoundClipPtr& clip) {
    const auto moment = static_cast<std::uint64_t>(kJoinSeconds * static_cast<float>(clip->sampleRate())) << kFraction;
    for (Voice& voice : voices_)
        if (voice.clip == clip && !voice.loop && Heard(voice) && voice.place < moment) return &voice;
    return nullptr;
}

// At kVoicesOfOneClip one-shots of a clip, gives up the one with the least left to play; below
// that, null.
Mixer::Voice* Mixer::VoiceToTakeOver(const SoundClipPtr& clip) {
    Voice* furthest = nullptr;
    int sounding = 0;
    for (Voice& voice : voices_) {
        if (voice.id == 0 || voice.clip != clip || voice.loop) continue;
        ++sounding;
        if (!furthest || voice.place > furthest->place) furthest = &voice;
    }
    return sounding >= kVoicesOfOneClip ? furthest : nullptr;
}

// Loops are never taken, so null means that every slot holds one.
Mixer::Voice* Mixer::SlotForNewVoice() {
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        if (voice.id == 0) return &voice;
        if (!voice.loop && (!oldest || voice.place > oldest->place)) oldest = &voice;
    }
    return oldest;
}

VoiceId Mixer::Play(const SoundClipPtr& clip, float volume, bool loop, SoundTime time) {
    if (!clip || clip->sampleCount() <= 0 || clip->sampleRate() <= 0) return 0;
    // Done before the lock is taken, so slow synthesis cannot hold up the renderer. A clip that is
    // not ready yet waits at its start, as Heard skips it.
    if (clips_ == Clips::MakeAtPlay) clip->samples();
    else clip->Prepare();
    const std::lock_guard hold(lock_);
    volume = std::clamp(volume, 0.f, 1.f);
    if (Voice* twin = loop ? nullptr : JustStarted(clip)) {
        // The earlier caller's id now finds nothing, so its Stop cannot cut the newer sound.
        twin->id = nextVoice_++;  // the newest start owns it
        twin->volume = std::max(twin->volume, volume);
        return twin->id;
    }
    Voice* voice = loop ? nullptr : VoiceToTakeOver(clip);
    if (!voice) voice = SlotForNewVoice();
    if (!voice) return 0;
    *voice = Voice{.id = nextVoice_++,
                   .clip = clip,
                   .volume = volume,
                   .loop = loop,
                   .time = time,
                   .step = (static_cast<std::uint64_t>(clip->sampleRate()) << kFraction) / kSampleRate};
    return voice->id;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    const std::lock_guard hold(lock_);
    if (Voice* voice = Find(id)) voice->volume = std::clamp(volume, 0.f, 1.f);
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    const std::lock_guard hold(lock_);
    if (Voice* voice = Find(id)) voice->loop = loop;
}

void Mixer::Pause(VoiceId id) {
    const std::lock_guard hold(lock_);
    if (Voice* voice = Find(id)) voice->paused = true;
}

void Mixer::Resume(VoiceId id) {
    const std::lock_guard hold(lock_);
    if (Voice* voice = Find(id)) voice->paused = false;
}

void Mixer::Stop(VoiceId id) {
    const std::lock_guard hold(lock_);
    if (Voice* voice = Find(id)) *voice = Voice{};
}

void Mixer::HoldGameTime(bool held) {
    const std::lock_guard hold(lock_);
    gameTimeHeld_ = held;
}

// The id comes first: a free slot has no clip to ask.
bool Mixer::Heard(const Voice& voice) const {
    return voice.id != 0 && !voice.paused && !(gameTimeHeld_ && voice.time == SoundTime::Game) && voice.clip->ready();
}

bool Mixer::IsSounding(VoiceId id) const {
    const std::lock_guard hold(lock_);
    const Voice* voice = Find(id);
    return voice && Heard(*voice);
}

// Expects the place to be before the clip's end. Returns false when a one-shot has run out, and
// RenderBlock then frees the slot.
bool Mixer::MixVoice(Voice& voice, int frames) {
    const std::int16_t* samples = voice.clip->samples().data();
    const auto count = static_cast<std::uint64_t>(voice.clip->sampleCount());
    const std::uint64_t end = count << kFraction;
    const float gain = voice.volume / kFullScale;
    for (int i = 0; i < frames; ++i) {
        // Between two clip samples, a straight line; past the last, the loop's start or silence.
        const std::uint64_t at = voice.place >> kFraction;
        // The low bits as a fraction: at place 10.25, between samples 100 and 200, the value is
        // 125 before gain.
        const float t = static_cast<float>(voice.place & ((std::uint64_t{1} << kFraction) - 1)) / 4294967296.f;
        const float next = at + 1 < count ? samples[at + 1] : voice.loop ? samples[0] : 0.f;
        const float value = (samples[at] + (next - samples[at]) * t) * gain;
        block_[i * 2] += value;
        block_[i * 2 + 1] += value;
        voice.place += voice.step;
        if (voice.place < end) continue;
        if (!voice.loop) return false;
        // The remainder keeps the overshoot, so a loop does not drift.
        voice.place %= end;
    }
    return true;
}

void Mixer::RenderBlock(std::int16_t* out, int frames) {
    std::fill_n(block_.begin(), frames * 2, 0.f);
    {
        const std::lock_guard hold(lock_);
        for (Voice& voice : voices_) {
            if (!Heard(voice)) continue;
            if (!MixVoice(voice, frames)) voice = Voice{};
        }
    }
    // Runs even when no voice sounds, because the limiter still holds the last frames mixed.
    for (int i = 0; i < frames; ++i) {
        float left = block_[i * 2], right = block_[i * 2 + 1];
        limiter_.Process(left, right);
        out[i * 2] = static_cast<std::int16_t>(std::lround(std::clamp(left, -1.f, 1.f) * kFullScale));
        out[i * 2 + 1] = static_cast<std::int16_t>(std::lround(std::clamp(right, -1.f, 1.f) * kFullScale));
    }
}

void Mixer::Render(std::int16_t* out, int frames) {
    while (frames > 0) {
        const int now = std::min(frames, kBlock);
        RenderBlock(out, now);
        out += now * 2;
        frames -= now;
    }
}

}  // namespace tw
