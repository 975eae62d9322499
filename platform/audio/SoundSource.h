#pragma once
// A sound source on an object: one clip, a volume and a loop flag. It keeps
// its own play position, in game time or in real time as its sound runs, so
// whether it is playing reads the same with a mixer and without one.
// Deactivating the object stops it.

#include "platform/audio/AudioBackend.h"
#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"

namespace tw {

class SoundSource : public Component {
public:
    SoundSource() = default;
    explicit SoundSource(SoundClipPtr clip, float volume = 1.f, bool loop = false)
        : clip_(std::move(clip)), volume_(volume), loop_(loop) {}

    const SoundClipPtr& clip() const { return clip_; }
    // A different clip stops the source; the same clip changes nothing.
    void SetClip(SoundClipPtr clip);
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool loop() const { return loop_; }
    // Also for a voice that plays: the mixer hears it.
    void SetLoop(bool loop);
    bool playOnCreate = false;
    // Music plays on in real time behind a paused game; other sounds hold with it.
    SoundTime time = SoundTime::Game;

    // From the beginning, also when it was paused or is playing.
    void Play();
    void Pause();
    void Resume();
    void Stop();
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    // Seconds into the clip.
    float playPosition() const { return position_; }

    void OnCreate() override;
    void OnFrame() override;
    void OnDeactivate() override;
    void OnRemove() override;

private:
    enum class State { Stopped, Playing, Paused };

    SoundClipPtr clip_;
    float volume_ = 1.f;
    bool loop_ = false;
    State state_ = State::Stopped;
    float position_ = 0;
    VoiceId voice_ = 0;
};

}  // namespace tw
