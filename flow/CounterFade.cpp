/*
 * Fades the battle screen's counters that would hide an enemy. Each frame projects the live
 * enemies through the main camera once, then tests every active counter's rectangle, projected
 * through the widget camera, against those screen points. The public test takes the same path for
 * a single counter.
 */
#include "flow/CounterFade.h"

#include <algorithm>

#include "enemies/NPC.h"
#include "platform/render/Camera.h"
#include "platform/time/Clock.h"
#include "shared/BattleHost.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

const Camera* WidgetCamera() { return BattleHost::current ? BattleHost::current->uiCamera.get() : nullptr; }

}  // namespace

void CounterFade::OnFrame() {
    // Unscaled time keeps the fade moving when game time is slowed or stopped. At 5 alpha a
    // second, going from 1 to 0.25 takes 0.15 s.
    const float step = kFadeRate * clock().unscaledFrameTime;
    const Camera* widgets = WidgetCamera();
    Sightings spots;
    // The span points into `spots`, which must outlive it.
    const std::span<const Vec2> seen = Sight(widgets, spots);
    for (const Ref<Panel>& ref : counters) {
        Panel* counter = ref.get();
        if (!counter || !counter->owner().isActive()) continue;
        const float goal = Covers(*counter, widgets, seen) ? kFadedAlpha : 1.f;
        // The clamp on either side stops the alpha exactly at its goal instead of swinging around
        // it.
        counter->alpha = goal < counter->alpha ? std::max(goal, counter->alpha - step) : std::min(goal, counter->alpha + step);
    }
}

bool CounterFade::Covers(const Panel& counter) const {
    const Camera* widgets = WidgetCamera();
    Sightings spots;
    return Covers(counter, widgets, Sight(widgets, spots));
}

std::span<const Vec2> CounterFade::Sight(const Camera* widgets, Sightings& spots) {
    const Camera* main = Camera::FindByRole(CameraRole::Main);
    if (!widgets || !main) return {};
    std::size_t count = 0;
    for (const Ref<NPC>& slot : shared.enemies.SceneNpc) {
        const NPC* enemy = slot.get();
        if (!enemy || !enemy->owner().isActive()) continue;
        const Vec3 seen = main->WorldToScreen(enemy->transform().worldPosition());
        // An enemy behind the camera can still project onto the screen, so only positive depth
        // counts.
        if (seen.z > 0) spots[count++] = {seen.x, seen.y};
    }
    return {spots.data(), count};
}

bool CounterFade::Covers(const Panel& counter, const Camera* widgets, std::span<const Vec2> seen) const {
    if (!widgets || seen.empty()) return false;
    const Transform& place = counter.owner().transform();
    const Vec3 half{counterSize.x / 2, counterSize.y / 2, 0};
    const Vec3 low = widgets->WorldToScreen(place.LocalToWorldPoint(-half));
    const Vec3 high = widgets->WorldToScreen(place.LocalToWorldPoint(half));
    // The projected corners may come in either order, hence min and max. A counter spanning 100 to
    // 180 pixels covers 76 to 204 with the margin.
    const float x0 = std::min(low.x, high.x) - kMargin, x1 = std::max(low.x, high.x) + kMargin;
    const float y0 = std::min(low.y, high.y) - kMargin, y1 = std::max(low.y, high.y) + kMargin;
    return std::any_of(seen.begin(), seen.end(), [&](const Vec2& at) { return at.x >= x0 && at.x <= x1 && at.y >= y0 && at.y <= y1; });
}

}  // namespace tw
