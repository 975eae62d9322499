/*
 * Keeps its own state and position from the world's clock, and passes each change on to a backend
 * if one is installed. The end of a clip is therefore decided in OnFrame, never by asking the
 * mixer, and a silent run follows the same course. Stop is the common reset that Play, SetClip and
 * removal go through.
 */
#include "platform/audio/SoundSource.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/World.h"

namespace tw {

void SoundSource::SetClip(SoundClipPtr clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void SoundSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (AudioBackend* out = AudioBackend::Current(); out && voice_) out->SetVolume(voice_, volume_);
}

void SoundSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    if (AudioBackend* out = AudioBackend::Current(); out && voice_) out->SetLoop(voice_, loop_);
}

void SoundSource::SetPan(float pan) {
    pan_ = std::clamp(pan, -1.f, 1.f);
    if (AudioBackend* out = AudioBackend::Current(); out && voice_) out->SetPan(voice_, pan_);
}

void SoundSource::Play() {
    // Stopping first also drops any clip queued by PlayNext, even when the source then cannot
    // play.
    Stop();
    if (!clip_ || !owner().isActive()) return;
    state_ = State::Playing;
    if (AudioBackend* out = AudioBackend::Current())
        voice_ = out->Play(clip_, {.volume = volume_, .loop = loop_, .time = time, .bus = bus, .pan = pan_});
}

// The queued clip waits for the current one to end; while the source loops, it is not reached.
void SoundSource::PlayNext(SoundClipPtr clip, bool loop) {
    next_ = std::move(clip);
    nextLoops_ = loop;
}

void SoundSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (AudioBackend* out = AudioBackend::Current(); out && voice_) out->Pause(voice_);
}

void SoundSource::Resume() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (AudioBackend* out = AudioBackend::Current(); out && voice_) out->Resume(voice_);
}

void SoundSource::Stop() {
    if (AudioBackend* out = AudioBackend::Current(); out && voice_) out->Stop(voice_);
    voice_ = 0;
    next_ = nullptr;
    state_ = State::Stopped;
    position_ = 0;
}

void SoundSource::OnCreate() {
    if (playOnCreate) Play();
}

void SoundSource::OnFrame() {
    if (state_ != State::Playing || !clip_) return;
    // The same choice of clock as the voice's, so position and sound hold together when game time
    // stops.
    position_ += time == SoundTime::Real ? clock().unscaledFrameTime : clock().frameTime;
    const float length = clip_->length();
    if (position_ < length) return;
    if (loop_ && length > 0) {
        // Keeps the part beyond the end: 10.02 s into a 10 s loop becomes 0.02 s.
        position_ = std::fmod(position_, length);
    } else if (next_) {
        // Copied before Play, whose Stop clears next_.
        clip_ = next_;
        loop_ = nextLoops_;
        Play();
    } else {
        Stop();
    }
}

void SoundSource::OnDeactivate() { Stop(); }
void SoundSource::OnRemove() { Stop(); }

}  // namespace tw
