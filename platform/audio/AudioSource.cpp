/*
 * Keeps a playback state and position that advance by themselves in Update, and passes changes on
 * to a backend voice when there is one. Nothing is read back from the backend, so a source runs
 * the same with or without sound.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/World.h"

namespace tw {

void AudioSource::SetClip(AudioClipPtr clip) {
    if (clip == clip_) return;
    Stop();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    if (AudioBackend* out = AudioBackend::Current(); out && voice_) out->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
    Stop();
    // The Stop above has already run, so a Play refused here still leaves the source stopped at
    // position 0.
    if (!clip_ || !gameObject().activeInHierarchy()) return;
    state_ = State::Playing;
    if (AudioBackend* out = AudioBackend::Current()) voice_ = out->Play(clip_, volume_, loop_);
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    state_ = State::Paused;
    if (AudioBackend* out = AudioBackend::Current(); out && voice_) out->Pause(voice_);
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    if (AudioBackend* out = AudioBackend::Current(); out && voice_) out->Resume(voice_);
}

void AudioSource::Stop() {
    if (AudioBackend* out = AudioBackend::Current(); out && voice_) out->Stop(voice_);
    voice_ = 0;
    state_ = State::Stopped;
    position_ = 0;
}

void AudioSource::Awake() {
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    // Sound runs in real time: a paused game (time scale 0) still hears its music.
    if (state_ != State::Playing || !clip_) return;
    position_ += time().unscaledDeltaTime;
    const float length = clip_->length();
    if (position_ < length) return;
    // A loop of 2 s at position 2.25 goes on from 0.25. The length test keeps fmod from dividing
    // by zero.
    if (loop_ && length > 0) position_ = std::fmod(position_, length);
    else Stop();
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

}  // namespace tw
