#pragma once
// A speaker for tests: it plays nothing and keeps what it was asked to play.
// It is the installed backend for as long as it lives.

#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace tw::test {

class SoundRecorder : public AudioBackend {
public:
    SoundRecorder() : previous_(AudioBackend::Current()) { AudioBackend::Install(this); }
    ~SoundRecorder() override { AudioBackend::Install(previous_); }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;

    std::vector<std::pair<std::string, float>> played;  // clip name, volume
    std::vector<float> pans;
    VoiceId Play(const SoundClipPtr& clip, const VoiceSetting& setting) override {
        played.emplace_back(clip->name(), setting.volume);
        pans.push_back(setting.pan);
        return played.size();
    }
    void SetVolume(VoiceId, float) override {}
    void SetPan(VoiceId, float) override {}
    void SetLoop(VoiceId, bool) override {}
    void Pause(VoiceId) override {}
    void Resume(VoiceId) override {}
    void Stop(VoiceId) override {}
    void HoldGameTime(bool) override {}
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& [clip, volume] : played) n += clip == name;
        return n;
    }

private:
    AudioBackend* previous_;
};

}  // namespace tw::test
