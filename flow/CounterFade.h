#pragma once
// Keeps the battle screen's enemy counters from hiding an enemy: a counter
// with an enemy under it (or close by) fades to a ghost of itself, and comes
// back once the field under it is clear.

#include <array>
#include <span>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Panel.h"
#include "shared/SharedState.h"

namespace tw {

class Camera;

class CounterFade : public Component {
public:
    static constexpr float kFadedAlpha = 0.25f;
    static constexpr float kFadeRate = 5;     // alpha a second
    static constexpr float kMargin = 24;      // pixels around a counter that count as under it

    std::vector<Ref<Panel>> counters;  // one a counter, on the counter's own object
    Vec2 counterSize;                  // widget units

    void OnFrame() override;
    // Whether a live enemy stands under the counter now.
    bool Covers(const Panel& counter) const;

private:
    using Sightings = std::array<Vec2, EnemyTable::kSlots>;

    // Where the live enemies in front of the battle camera fall on the
    // screen, written into spots; none while either camera is missing.
    static std::span<const Vec2> Sight(const Camera* widgets, Sightings& spots);
    bool Covers(const Panel& counter, const Camera* widgets, std::span<const Vec2> seen) const;
};

}  // namespace tw
