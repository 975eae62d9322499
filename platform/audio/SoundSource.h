#pragma once
// A sound source on an object: one clip, a volume, a loop flag and a place
// between the speakers. It keeps its own play position, in game time or in
// real time as its sound runs, so whether it is playing reads the same with a
// mixer and without one. Deactivating the object stops it.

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
    float pan() const { return pan_; }
    // -1 the left speaker … 1 the right; also for a voice that plays.
    void SetPan(float pan);
    bool playOnCreate = false;
    // Music plays on in real time behind a paused game; other sounds hold with it.
    SoundTime time = SoundTime::Game;
    SoundBus bus = SoundBus::Effects;

    // From the beginning, also when it was paused or is playing.
    void Play();
    // When the clip that plays now ends by itself, `clip` follows it; the
    // next SetClip, Play or Stop forgets it.
    void PlayNext(SoundClipPtr clip, bool loop);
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
    float pan_ = 0;
    SoundClipPtr next_;
    bool nextLoops_ = false;
    State state_ = State::Stopped;
    float position_ = 0;
    VoiceId voice_ = 0;
};

}  // namespace tw
