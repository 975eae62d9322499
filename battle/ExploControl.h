#pragma once
// A composite explosion: its sound, then each part taken from its pool at its
// delay above the explosion's origin. The explosion goes 0.5 s after it
// starts, taking the parts still waiting with it. It starts on its first
// frame after each activation, so a pooled one plays again every time it is
// taken.

#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"

namespace tw {

struct ExplosionPart {
    int pool = -1;  // where the part is taken from; −1: no part
    float delay = 0;
    bool hqOnly = false;  // kept from the part lists; changes nothing
    float yOffset = 0;
};

class ExploControl : public Component {
public:
    static constexpr float kLifetime = 0.5f;

    std::vector<ExplosionPart> ambientEmitters;
    SoundClipPtr exploClip;
    bool pooled = false;  // handed back to its pool at the end, not removed

    void OnActivate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void SetOff();
    Sequence MakePart(const ExplosionPart& part);

    bool waiting_ = false;  // activated, not yet set off
    double endsAt_ = 0;
};

}  // namespace tw
