#pragma once
// A clip player: plays one of its clips by name, stops, and tells
// whether a clip is playing. When a clip that plays once reaches its end,
// the player stops and calls `onEnd` with the clip's name. It runs in
// game time unless `unscaledTime` is set (interface clips that must play on
// a paused screen).

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/AnimationClip.h"

namespace tw {

class ClipPlayer : public Component {
public:
    bool unscaledTime = false;
    // Played whenever the object becomes active; empty for none.
    std::string autoPlayClip;
    std::function<void(const std::string& clip)> onEnd;

    void AddClip(AnimationClipPtr clip);
    const AnimationClip* GetClip(std::string_view name) const;

    // Plays the clip from its start; false when there is no such clip.
    bool Play(std::string_view clip);
    void Stop();
    void Stop(std::string_view clip);
    bool IsPlaying(std::string_view clip) const;
    bool isPlaying() const { return current_ != nullptr; }
    const std::string& playingClip() const;

    void OnActivate() override;
    void OnDeactivate() override { Stop(); }
    void OnFrame() override;

private:
    std::vector<AnimationClipPtr> clips_;
    const AnimationClip* current_ = nullptr;
    float time_ = 0;
};

}  // namespace tw
