#pragma once
// Plays states by name; each state is a clip. Otherwise a clip player.

#include <string_view>

#include "platform/ui/ClipPlayer.h"

namespace tw {

class Animator : public ClipPlayer {
public:
    // The clip becomes the state named after it.
    void AddState(AnimationClipPtr clip) { AddClip(std::move(clip)); }
    bool PlayState(std::string_view state) { return Play(state); }
    bool IsInState(std::string_view state) const { return IsPlaying(state); }
};

}  // namespace tw
