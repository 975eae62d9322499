/*
 * Play puts a clip in a slot, the other calls change its state, and Aim turns that state into a
 * gain glide which MixFrames carries out frame by frame. A zero id with a clip still present marks
 * a voice that is only fading out; a null clip marks a free slot. Rendering sums the voices into
 * their buses under the lock, then sends the effects through the compressor, adds the music and
 * limits the sum. The private helpers that touch voices expect the lock to be held already.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/SpeakerGains.h"

namespace tw {

namespace {
constexpr float kFullScale = 32767.f;
constexpr float kPerLevel = 1.f / kFullScale;

float Loudest(const std::array<float, 2>& gain) { return std::max(gain[0], gain[1]); }
}  // namespace

Mixer::Mixer(Clips clips) : clips_(clips) {}

// Zero must be refused first, because free and fading slots carry that id. A voice that was let go
// can no longer be found, so late calls with its old id do nothing.
Mixer::Voice* Mixer::Find(VoiceId id) {
    if (id == 0) return nullptr;
    const auto found = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return found == voices_.end() ? nullptr : &*found;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

Mixer::Voice* Mixer::JustStarted(const SoundClipPtr& clip) {
    // Counted in the clip's own frames, like place: 0.04 s of a 44100 Hz clip is about 1764
    // frames, shifted up to fixed point.
    const auto moment = static_cast<std::uint64_t>(kJoinSeconds * static_cast<float>(clip->sampleRate())) << kFraction;
    for (Voice& voice : voices_)
        if (voice.clip == clip && !voice.setting.loop && Heard(voice) && voice.place < moment) return &voice;
    return nullptr;
}

// Paused, held and waiting voices count towards the limit too; loops neither count nor give way.
Mixer::Voice* Mixer::VoiceToTakeOver(const SoundClipPtr& clip) {
    Voice* furthest = nullptr;
    int sounding = 0;
    for (Voice& voice : voices_) {
        if (voice.id == 0 || voice.clip != clip || voice.setting.loop) continue;
        ++sounding;
        if (!furthest || voice.place > furthest->place) furthest = &voice;
    }
    return sounding >= kVoicesOfOneClip ? furthest : nullptr;
}

Mixer::Voice* Mixer::SlotForNewVoice() {
    int sounding = 0;
    Voice* oldest = nullptr;
    for (Voice& voice : voices_) {
        if (voice.id == 0) continue;
        ++sounding;
        if (!voice.setting.loop && (!oldest || voice.place > oldest->place)) oldest = &voice;
    }
    // The voice let go here may keep its slot while it fades, which is why there are more slots
    // than kVoices.
    if (sounding >= kVoices) {
        if (!oldest) return nullptr;
        LetGo(*oldest);
    }
    // With every slot fading too (a burst of starts), the quietest of those fading is cut short.
    Voice* quietest = nullptr;
    for (Voice& voice : voices_) {
        if (!voice.clip) return &voice;
        if (voice.id == 0 && (!quietest || Loudest(voice.gain) < Loudest(quietest->gain))) quietest = &voice;
    }
    return quietest;
}

bool Mixer::Audible(const Voice& voice) const {
    return voice.id != 0 && !voice.paused && !unheard_ && !(gameTimeHeld_ && voice.setting.time == SoundTime::Game);
}

// Each call starts a full-length glide from the gain reached so far, so a change in the middle of
// a fade causes no jump. From 0.5 to 0 over 661 frames, the step is about -0.00076.
void Mixer::Aim(Voice& voice) {
    const bool audible = Audible(voice);
    const std::array<float, 2> pan = SpeakerGains(voice.setting.pan);
    for (std::size_t c = 0; c < 2; ++c) {
        voice.aim[c] = audible ? voice.setting.volume * pan[c] : 0.f;
        voice.glide[c] = (voice.aim[c] - voice.gain[c]) / kFadeFrames;
    }
    voice.glideFrames = kFadeFrames;
}

void Mixer::LetGo(Voice& voice) {
    // Cleared before Aim, which then finds the voice inaudible and glides it to zero. A voice
    // whose clip is not ready has never sounded, so its slot is freed at once.
    voice.id = 0;
    if (Loudest(voice.gain) == 0 || !voice.clip->ready()) voice = Voice{};  // nothing to fade
    else Aim(voice);
}

VoiceId Mixer::Play(const SoundClipPtr& clip, const VoiceSetting& setting) {
    if (!clip || clip->frameCount() <= 0 || clip->sampleRate() <= 0) return 0;
    // Done before the lock is taken, so making the samples here does not keep Render waiting.
    if (clips_ == Clips::MakeAtPlay) clip->samples();
    else clip->Prepare();
    const std::lock_guard hold(lock_);
    VoiceSetting wanted = setting;
    wanted.volume = std::clamp(wanted.volume, 0.f, 1.f);
    wanted.pan = std::clamp(wanted.pan, -1.f, 1.f);
    if (!wanted.loop) {
        if (Voice* twin = JustStarted(clip)) {
            // The earlier caller's id stops working here, so its later Stop or SetVolume cannot
            // touch the shared voice.
            twin->id = nextVoice_++;  // the newest start owns it
            twin->setting.volume = std::max(twin->setting.volume, wanted.volume);
            Aim(*twin);
            return twin->id;
        }
        // This must come before the slot search, so that the voice giving way is no longer counted
        // as sounding.
        if (Voice* furthest = VoiceToTakeOver(clip)) LetGo(*furthest);
    }
    Voice* voice = SlotForNewVoice();
    if (!voice) return 0;
    *voice = Voice{.id = nextVoice_++,
                   .clip = clip,
                   .setting = wanted,
                   .step = (static_cast<std::uint64_t>(clip->sampleRate()) << kFraction) / kSampleRate};
    Aim(*voice);
    // If the game's time is held or the mix is out of sight, the aim is zero: the voice then
    // starts silent at its first frame and glides in once it may be heard.
    if (!wanted.loop) {  // from silence, with the clip's own attack
        voice->gain = voice->aim;
        voice->glideFrames = 0;
    }
    return voice->id;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    const std::lock_guard hold(lock_);
    if (Voice* voice = Find(id)) {
        voice->setting.volume = std::clamp(volume, 0.f, 1.f);
        Aim(*voice);
    }
}

void Mixer::SetPan(VoiceId id, float pan) {
    const std::lock_guard hold(lock_);
    if (Voice* voice = Find(id)) {
        voice->setting.pan = std::clamp(pan, -1.f, 1.f);
        Aim(*voice);
    }
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    const std::lock_guard hold(lock_);
    if (Voice* voice = Find(id)) voice->setting.loop = loop;
}

void Mixer::Pause(VoiceId id) {
    const std::lock_guard hold(lock_);
    if (Voice* voice = Find(id)) {
        voice->paused = true;
        Aim(*voice);
    }
}

void Mixer::Resume(VoiceId id) {
    const std::lock_guard hold(lock_);
    if (Voice* voice = Find(id)) {
        voice->paused = false;
        Aim(*voice);
    }
}

void Mixer::Stop(VoiceId id) {
    const std::lock_guard hold(lock_);
    if (Voice* voice = Find(id)) LetGo(*voice);
}

void Mixer::HoldGameTime(bool held) {
    const std::lock_guard hold(lock_);
    // Aiming again without a change would restart every glide under way.
    if (held == gameTimeHeld_) return;
    gameTimeHeld_ = held;
    for (Voice& voice : voices_)
        if (voice.id != 0 && voice.setting.time == SoundTime::Game) Aim(voice);
}

void Mixer::SetHeard(bool heard) {
    const std::lock_guard hold(lock_);
    // The two flags have opposite senses, so differing values mean the state is already as asked.
    if (heard != unheard_) return;
    unheard_ = !heard;
    for (Voice& voice : voices_)
        if (voice.id != 0) Aim(voice);
}

bool Mixer::IsSounding(VoiceId id) const {
    const std::lock_guard hold(lock_);
    const Voice* voice = Find(id);
    return voice && Heard(*voice);
}

template <int kChannels>
bool Mixer::MixFrames(Voice& voice, float* bus, int frames) {
    const std::int16_t* samples = voice.clip->samples().data();
    const auto count = static_cast<std::uint64_t>(voice.clip->frameCount());
    const std::uint64_t end = count << kFraction;
    // The caller holds the lock, so this cannot change during the block.
    const bool audible = Audible(voice);
    for (int i = 0; i < frames; ++i) {
        // Between two clip frames, a straight line; past the last, the loop's start or silence.
        const std::uint64_t at = voice.place >> kFraction;
        // The low 32 bits are the way to the next clip frame, divided by 2^32 to give 0 up to 1.
        const float t = static_cast<float>(voice.place & ((std::uint64_t{1} << kFraction) - 1)) / 4294967296.f;
        const bool last = at + 1 >= count;
        const std::uint64_t next = last ? 0 : at + 1;
        std::array<float, kChannels> value;
        for (int c = 0; c < kChannels; ++c) {
            const float here = samples[at * kChannels + c];
            const float there = last && !voice.setting.loop ? 0.f : samples[next * kChannels + c];
            value[c] = (here + (there - here) * t) * kPerLevel;
        }
        // For a mono clip kChannels - 1 is 0, so the one sample feeds both speakers.
        bus[i * 2] += value[0] * voice.gain[0];
        bus[i * 2 + 1] += value[kChannels - 1] * voice.gain[1];
        if (voice.glideFrames > 0) {
            voice.gain[0] += voice.glide[0];
            voice.gain[1] += voice.glide[1];
            if (--voice.glideFrames == 0) {
                // Landing exactly on the aim removes the rounding of the many small steps; LetGo
                // relies on a faded voice having a gain of exactly zero.
                voice.gain = voice.aim;
                // Faded out: let go, it is done; paused or held, it keeps its place.
                if (!audible) return voice.id != 0;
            }
        }
        // A 22050 Hz clip has a step of half a clip frame, so each of its frames spans two mixed
        // ones.
        voice.place += voice.step;
        if (voice.place < end) continue;
        if (!voice.setting.loop) return false;
        // Keeps the overshoot past the end, so a loop does not drift in time.
        voice.place %= end;
    }
    return true;
}

bool Mixer::MixVoice(Voice& voice, float* bus, int frames) {
    return voice.clip->channels() == 2 ? MixFrames<2>(voice, bus, frames) : MixFrames<1>(voice, bus, frames);
}

void Mixer::RenderBlock(std::int16_t* out, int frames) {
    std::fill_n(music_.begin(), frames * 2, 0.f);
    std::fill_n(effects_.begin(), frames * 2, 0.f);
    {
        const std::lock_guard hold(lock_);
        for (Voice& voice : voices_) {
            // A voice waiting for its samples is skipped without moving, so it later starts from
            // its first frame.
            if (!voice.clip || !voice.clip->ready()) continue;
            if (!Audible(voice) && voice.glideFrames == 0) continue;  // paused or held, and faded out
            float* bus = voice.setting.bus == SoundBus::Music ? music_.data() : effects_.data();
            if (!MixVoice(voice, bus, frames)) voice = Voice{};
        }
    }
    // Only rendering touches the compressor and the limiter, so they run outside the lock. They
    // also run on silent blocks, which lets the limiter give out the frames it still delays.
    effectsHeldDown_.Process(effects_.data(), frames);
    for (int i = 0; i < frames; ++i) {
        float left = music_[i * 2] + effects_[i * 2], right = music_[i * 2 + 1] + effects_[i * 2 + 1];
        limiter_.Process(left, right);
        out[i * 2] = static_cast<std::int16_t>(std::lround(std::clamp(left, -1.f, 1.f) * kFullScale));
        out[i * 2 + 1] = static_cast<std::int16_t>(std::lround(std::clamp(right, -1.f, 1.f) * kFullScale));
    }
}

void Mixer::Render(std::int16_t* out, int frames) {
    // The bus buffers hold kBlock frames, so a request for 1200 is mixed as 512, 512 and 176.
    while (frames > 0) {
        const int now = std::min(frames, kBlock);
        RenderBlock(out, now);
        out += now * 2;
        frames -= now;
    }
}

}  // namespace tw
