/*
 * Renders sounds offline by adding them sample by sample into one float buffer, then turns the sum
 * into 16-bit samples. Tones and drums go through Mix, which wraps or drops frames outside the
 * buffer and shares each value between the speakers. Echo works on what the buffer holds when it
 * is called, so sounds added after it stay dry. Finish reads the buffer without changing it. The
 * noise generator's state carries on from sound to sound, so the order of the calls shapes the
 * noise.
 */
#include "platform/audio/Synth.h"

#include "platform/audio/SpeakerGains.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tw {

namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;

// Attack, decay and sustain while the note is held.
float HeldLevel(const Synth::Envelope& env, float t) {
    // With an attack of 0 this test fails for t of 0 or more, so nothing divides by zero; the
    // decay works alike.
    if (t < env.attack) return t / env.attack;
    const float d = t - env.attack;
    if (d < env.decay) return 1.f - (1.f - env.sustain) * (d / env.decay);
    return env.sustain;
}

// The release fades from the level reached when the note ends, so a short note does not jump. With
// the default envelope and held at 0.055 that level is 1 - 0.3 * 0.5 = 0.85, and halfway through
// the release it is 0.425.
float EnvelopeAt(const Synth::Envelope& env, float t, float held) {
    if (t < 0) return 0;
    if (t < held) return HeldLevel(env, t);
    const float r = t - held;
    return r < env.release ? HeldLevel(env, held) * (1.f - r / env.release) : 0.f;
}

// The share of the gap to the input that the filter closes in one sample: about 0.35 for 3000 Hz
// at 44100.
float OnePoleCoefficient(float cutoff, int sampleRate) {
    return 1.f - std::exp(-kTwoPi * cutoff / static_cast<float>(sampleRate));
}

}  // namespace

Synth::Synth(float seconds, bool loop, int channels)
    : channels_(channels),
      loop_(loop),
      buffer_(static_cast<std::size_t>(seconds * kSampleRate) * static_cast<std::size_t>(channels), 0.f) {}

// Every 12 notes double the frequency: 69 gives 440 Hz, 81 gives 880.
float Synth::MidiToFrequency(float note) { return 440.f * std::pow(2.f, (note - 69.f) / 12.f); }

void Synth::Mix(long frame, float value, const std::array<float, 2>& gains) {
    const long size = frames();
    // C++ keeps the sign of a remainder, hence the second step: with 100 frames, -1 becomes 99 and
    // 105 becomes 5.
    if (loop_) frame = ((frame % size) + size) % size;
    else if (frame < 0 || frame >= size) return;
    const auto at = static_cast<std::size_t>(frame * channels_);
    if (channels_ == 1) {
        buffer_[at] += value;
        return;
    }
    buffer_[at] += value * gains[0];
    buffer_[at + 1] += value * gains[1];
}

// A xorshift generator: its state must never be 0, which it could not leave. The low 16 bits map 0
// to -1 and 65535 to 1.
float Synth::NextNoise() {
    noiseState_ ^= noiseState_ << 13;
    noiseState_ ^= noiseState_ >> 17;
    noiseState_ ^= noiseState_ << 5;
    return static_cast<float>(noiseState_ & 0xffff) / 32767.5f - 1.f;
}

float Synth::Oscillator(Wave wave, float phase) {
    const float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * p);
        case Wave::Square: return p < 0.5f ? 0.7f : -0.7f;
        case Wave::Pulse: return p < 0.25f ? 1.05f : -0.35f;  // a quarter up: the same swing as the square, centred
        case Wave::Saw: return 2.f * p - 1.f;
        case Wave::Triangle: return 4.f * std::abs(p - 0.5f) - 1.f;
        case Wave::Noise: return NextNoise();
    }
    return 0;
}

void Synth::Add(const Tone& tone) {
    const float total = tone.duration + tone.envelope.release;
    const long first = static_cast<long>(tone.start * kSampleRate);
    const long count = static_cast<long>(total * kSampleRate);
    const float dt = 1.f / kSampleRate;
    const float glide = tone.endFrequency > 0 ? std::log(tone.endFrequency / tone.frequency) : 0.f;
    const float detuneRatio = std::pow(2.f, tone.detune / 12.f);
    const bool sweep = tone.endCutoff > 0 && tone.endCutoff != tone.cutoff;
    const float fixedCoefficient = tone.cutoff > 0 ? OnePoleCoefficient(tone.cutoff, kSampleRate) : 0.f;
    const std::array<float, 2> gains = SpeakerGains(tone.pan);
    // The second oscillator starts 0.37 of a cycle in, so the two do not begin in step.
    float phase = 0, phase2 = 0.37f, filtered = 0;
    for (long i = 0; i < count; ++i) {
        const float t = i * dt;
        const float along = t / total;
        float freq = tone.frequency;
        // Equal times change the pitch by equal ratios, release included: 160 to 42 Hz passes
        // about 82 Hz halfway.
        if (tone.endFrequency > 0) freq = tone.frequency * std::exp(glide * along);
        if (tone.vibratoDepth > 0 && t > 0.08f)
            freq *= std::pow(2.f, tone.vibratoDepth * std::sin(kTwoPi * tone.vibratoRate * t) / 12.f);
        // Summing the phase, rather than multiplying frequency by time, keeps the wave unbroken
        // while the pitch moves.
        phase += freq * dt;
        float sample = Oscillator(tone.wave, phase);
        if (tone.detune != 0) {
            phase2 += freq * detuneRatio * dt;
            sample = 0.5f * (sample + Oscillator(tone.wave, phase2));
        }
        if (tone.cutoff > 0) {
            const float k = sweep ? OnePoleCoefficient(tone.cutoff + (tone.endCutoff - tone.cutoff) * along, kSampleRate)
                                  : fixedCoefficient;
            filtered += k * (sample - filtered);
            sample = filtered;
        }
        Mix(first + i, sample * tone.volume * EnvelopeAt(tone.envelope, t, tone.duration), gains);
    }
}

void Synth::Kick(float start, float volume) {
    Add({.wave = Wave::Sine, .frequency = 160, .endFrequency = 42, .start = start, .duration = 0.02f,
         .volume = volume, .envelope = {0.001f, 0.02f, 1.f, 0.28f}});
    Add({.wave = Wave::Noise, .start = start, .duration = 0.004f, .volume = volume * 0.25f,
         .envelope = {0.0005f, 0.003f, 1.f, 0.01f}, .cutoff = 3000});
}

void Synth::Snare(float start, float volume) {
    Add({.wave = Wave::Noise, .start = start, .duration = 0.01f, .volume = volume,
         .envelope = {0.001f, 0.01f, 1.f, 0.17f}, .cutoff = 6000, .endCutoff = 2500});
    Add({.wave = Wave::Triangle, .frequency = 200, .endFrequency = 150, .start = start, .duration = 0.01f,
         .volume = volume * 0.6f, .envelope = {0.001f, 0.01f, 1.f, 0.08f}});
}

void Synth::HiHat(float start, float volume, bool open, float pan) {
    // Noise minus its own low-passed copy leaves the hiss of a cymbal.
    const float release = open ? 0.18f : 0.035f;
    const long first = static_cast<long>(start * kSampleRate);
    const long count = static_cast<long>(release * kSampleRate);
    const float a = OnePoleCoefficient(5000, kSampleRate);
    const std::array<float, 2> gains = SpeakerGains(pan);
    float low = 0;
    for (long i = 0; i < count; ++i) {
        const float n = NextNoise();
        low += a * (n - low);
        const float env = 1.f - static_cast<float>(i) / count;
        Mix(first + i, (n - low) * volume * env * env, gains);
    }
}

void Synth::Echo(float delaySeconds, float feedback, float mix) {
    const long size = frames();
    const long delay = static_cast<long>(delaySeconds * kSampleRate);
    if (delay <= 0 || delay >= size) return;
    // In stereo the sound enters the left line, whose repeats feed the right line and back.
    const int lines = channels_;
    // The buffer stays dry until the last loop, so repeats feed back only through wet: in mono
    // with feedback 0.5 they are 0.5, 0.25 and 0.125 of the sound, before mix.
    std::vector<float> wet(buffer_.size(), 0.f);
    // Two passes round the buffer let a loop's tail feed its own start.
    const int passes = loop_ ? 2 : 1;
    // The second pass overwrites wet instead of adding to it, so no repeat counts twice.
    for (int pass = 0; pass < passes; ++pass)
        for (long i = 0; i < size; ++i) {
            long from = i - delay;
            if (from < 0) {
                if (!loop_) continue;
                from += size;
            }
            const auto now = static_cast<std::size_t>(i * lines), then = static_cast<std::size_t>(from * lines);
            if (lines == 1) {
                wet[now] = (buffer_[then] + wet[then]) * feedback;
                continue;
            }
            const float dry = 0.5f * (buffer_[then] + buffer_[then + 1]);
            wet[now] = (dry + wet[then + 1]) * feedback;
            wet[now + 1] = wet[then] * feedback;
        }
    // A repeat from one side alone is as loud as one from the middle.
    const float side = lines == 1 ? 1.f : std::numbers::sqrt2_v<float>;
    for (std::size_t i = 0; i < buffer_.size(); ++i) buffer_[i] += wet[i] * mix * side;
}

std::vector<std::int16_t> Synth::Finish(float peak) const {
    // The floor keeps a silent buffer from dividing by zero; it stays silent.
    float loudest = 1e-6f;
    for (const float s : buffer_) loudest = std::max(loudest, std::abs(s));
    const float gain = peak / loudest;
    std::vector<std::int16_t> samples(buffer_.size());
    for (std::size_t i = 0; i < buffer_.size(); ++i) {
        // The curve maps 1 to 1 and lifts what lies below: a peak of 0.85 comes out near 0.92, a
        // sample of about 29300.
        const float s = std::tanh(buffer_[i] * gain * 1.1f) / std::tanh(1.1f);
        samples[i] = static_cast<std::int16_t>(std::clamp(s, -1.f, 1.f) * 32000.f);
    }
    return samples;
}

}  // namespace tw
