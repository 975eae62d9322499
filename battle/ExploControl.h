#pragma once
// A composite explosion: its sound, then each part made at its delay above
// the explosion's origin. The explosion object goes 0.5 s after it starts,
// taking the parts still waiting with it.

#include <vector>

#include "platform/audio/SoundClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace tw {

struct ExplosionPart {
    Template gameObject;
    float delay = 0;
    bool hqOnly = false;  // kept from the part lists; changes nothing
    float yOffset = 0;
};

class ExploControl : public Component {
public:
    static constexpr float kLifetime = 0.5f;

    std::vector<ExplosionPart> ambientEmitters;
    SoundClipPtr exploClip;

    void OnFirstFrame() override;

private:
    Sequence MakePart(const ExplosionPart& part);
};

}  // namespace tw
