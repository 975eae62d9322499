#include "flow/CounterFade.h"

#include <algorithm>

#include "enemies/NPC.h"
#include "platform/render/Camera.h"
#include "platform/time/Clock.h"
#include "shared/BattleHost.h"
#include "shared/SharedState.h"

namespace tw {

void CounterFade::OnFrame() {
    const float step = kFadeRate * clock().unscaledFrameTime;
    for (const Ref<Panel>& ref : counters) {
        Panel* counter = ref.get();
        if (!counter || !counter->owner().isActive()) continue;
        const float goal = Covers(*counter) ? kFadedAlpha : 1.f;
        counter->alpha = goal < counter->alpha ? std::max(goal, counter->alpha - step) : std::min(goal, counter->alpha + step);
    }
}

bool CounterFade::Covers(const Panel& counter) const {
    const Camera* widgets = BattleHost::current ? BattleHost::current->uiCamera.get() : nullptr;
    const Camera* main = Camera::FindByRole(CameraRole::Main);
    if (!widgets || !main) return false;
    const Transform& place = counter.owner().transform();
    const Vec3 half{counterSize.x / 2, counterSize.y / 2, 0};
    const Vec3 low = widgets->WorldToScreen(place.LocalToWorldPoint(-half));
    const Vec3 high = widgets->WorldToScreen(place.LocalToWorldPoint(half));
    const float x0 = std::min(low.x, high.x) - kMargin, x1 = std::max(low.x, high.x) + kMargin;
    const float y0 = std::min(low.y, high.y) - kMargin, y1 = std::max(low.y, high.y) + kMargin;
    for (const Ref<NPC>& slot : shared.enemies.SceneNpc) {
        const NPC* enemy = slot.get();
        if (!enemy || !enemy->owner().isActive()) continue;
        const Vec3 seen = main->WorldToScreen(enemy->transform().worldPosition());
        if (seen.z > 0 && seen.x >= x0 && seen.x <= x1 && seen.y >= y0 && seen.y <= y1) return true;
    }
    return false;
}

}  // namespace tw
