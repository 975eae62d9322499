/*
 * Both ways of making a clip end with the samples in place and ready_ set after them, so a thread
 * that sees ready() true also sees finished samples.
 */
#include "platform/audio/SoundClip.h"

namespace tw {

SoundClip::SoundClip(std::string name, int sampleRate, std::vector<std::int16_t> samples, int channels)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frameCount_(static_cast<int>(samples.size()) / channels),
      samples_(std::move(samples)) {
    // Uses up the flag, so samples() never calls the empty render_.
    std::call_once(made_, [] {});
    ready_.store(true, std::memory_order_release);
}

SoundClip::SoundClip(std::string name, int sampleRate, int frameCount, Render render, int channels)
    : name_(std::move(name)),
      sampleRate_(sampleRate),
      channels_(channels),
      frameCount_(frameCount),
      render_(std::move(render)) {}

void SoundClip::Prepare() const {
    if (ready()) return;
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    samples();  // a web page has no worker threads
#else
    // If samples() is called meanwhile, made_ lets one thread render and the other wait.
    std::call_once(preparing_, [this] { worker_ = std::async(std::launch::async, [this] { samples(); }); });
#endif
}

const std::vector<std::int16_t>& SoundClip::samples() const {
    std::call_once(made_, [this] {
        samples_ = render_();
        // Makes the size match the announced frame count, which the mixer relies on when indexing.
        samples_.resize(static_cast<std::size_t>(frameCount_) * static_cast<std::size_t>(channels_));
        render_ = nullptr;
        ready_.store(true, std::memory_order_release);
    });
    return samples_;
}

}  // namespace tw
