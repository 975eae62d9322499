#pragma once
// A small offline synthesiser: oscillators with envelopes, filtered noise and
// drum voices mixed into one buffer, mono or stereo. In stereo each sound has
// its place between the speakers and the echo bounces from side to side.
// Loops wrap notes that run past the end back to the start, so the seam
// cannot click.

#include <array>
#include <cstdint>
#include <vector>

namespace tw {

class Synth {
public:
    enum class Wave { Sine, Square, Pulse, Saw, Triangle, Noise };

    struct Envelope {
        float attack = 0.005f;
        float decay = 0.1f;
        float sustain = 0.7f;  // level held until the note's end
        float release = 0.05f;
    };

    struct Tone {
        Wave wave = Wave::Square;
        float frequency = 440;
        float endFrequency = 0;   // glide target over the note; 0 keeps the pitch
        float start = 0;          // seconds
        float duration = 0.2f;    // until the release begins
        float volume = 0.3f;
        Envelope envelope;
        float cutoff = 0;         // one-pole low-pass in Hz at the start; 0 for none
        float endCutoff = 0;      // cutoff at the end of the release; 0 keeps it
        float vibratoDepth = 0;   // semitones
        float vibratoRate = 5.5f; // Hz
        float detune = 0;         // a second oscillator this many semitones off
        float pan = 0;            // in a stereo buffer: -1 left … 1 right
    };

    static constexpr int kSampleRate = 44100;

    Synth(float seconds, bool loop, int channels = 1);

    static float MidiToFrequency(float note);

    void Add(const Tone& tone);
    void Kick(float start, float volume);
    void Snare(float start, float volume);
    void HiHat(float start, float volume, bool open = false, float pan = 0);
    // A feedback echo over the whole buffer (wraps for loops); in stereo the
    // first repeat comes from the left, the next from the right, and so on.
    void Echo(float delaySeconds, float feedback, float mix);

    int channels() const { return channels_; }
    float seconds() const { return static_cast<float>(frames()) / kSampleRate; }
    // Scales the mix so its peak sits at `peak` (0 … 1), then soft-limits;
    // a stereo buffer's frames interleave left and right.
    std::vector<std::int16_t> Finish(float peak = 0.85f) const;

private:
    long frames() const { return static_cast<long>(buffer_.size()) / channels_; }
    // Adds to one frame, each speaker by its gain.
    void Mix(long frame, float value, const std::array<float, 2>& gains);
    float Oscillator(Wave wave, float phase);
    float NextNoise();

    int channels_;
    bool loop_;
    std::vector<float> buffer_;
    unsigned noiseState_ = 0x2545F491u;
};

}  // namespace tw
