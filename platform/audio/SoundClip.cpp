#include "platform/audio/SoundClip.h"

namespace tw {

namespace {

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void PutTag(std::vector<std::uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

}  // namespace

SoundClip::SoundClip(std::string name, int sampleRate, std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      sampleCount_(static_cast<int>(samples.size())),
      samples_(std::move(samples)) {
    std::call_once(made_, [] {});
    ready_.store(true, std::memory_order_release);
}

SoundClip::SoundClip(std::string name, int sampleRate, int sampleCount, Render render)
    : name_(std::move(name)), sampleRate_(sampleRate), sampleCount_(sampleCount), render_(std::move(render)) {}

void SoundClip::Prepare() const {
    if (ready()) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    samples();  // a web page has no worker threads
#else
    std::call_once(preparing_, [this] { worker_ = std::async(std::launch::async, [this] { samples(); }); });
#endif
}

const std::vector<std::int16_t>& SoundClip::samples() const {
    std::call_once(made_, [this] {
        samples_ = render_();
        samples_.resize(static_cast<std::size_t>(sampleCount_));
        render_ = nullptr;
        ready_.store(true, std::memory_order_release);
    });
    return samples_;
}

std::vector<std::uint8_t> SoundClip::ToWav() const {
    const std::vector<std::int16_t>& samples = this->samples();
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 1);  // mono
    PutU32(out, static_cast<std::uint32_t>(sampleRate_));
    PutU32(out, static_cast<std::uint32_t>(sampleRate_) * 2);
    PutU16(out, 2);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (const std::int16_t s : samples) PutU16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace tw
