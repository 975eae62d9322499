/*
 * Plays as a slow, careless driver: Decide turns the time, the health and the repair box into one
 * frame's orders. What it notices goes into a queue with a due time kReaction later, and at most
 * one due entry is carried out a frame, while Steer sets the direction apart from that queue.
 * Reset must come before a battle's first Decide, since it starts the clocks that both use.
 */
#include "autopilot/NovicePlay.h"

#include <algorithm>
#include <cmath>

#include "enemies/NPC.h"
#include "enemies/NPCManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "shared/SharedState.h"

namespace tw {

namespace {

constexpr float kStandShare = 0.35f;         // of the spells of driving, the ones spent standing
constexpr float kShortestSpell = 3, kLongestSpell = 7;
constexpr float kFastestLap = 6, kSlowestLap = 11;  // seconds a loose circle takes
constexpr float kFewestTapGap = 8, kMostTapGap = 15;
constexpr double kRepairRetry = 2;            // a repair that did not take is tried again after this

}  // namespace

void NovicePlay::Reset(double now) {
    pending_.clear();
    lastFrame_ = now;
    // Already due, so the first Steer picks a way of driving.
    nextChange_ = now;
    nextTap_ = now + draw_(kFewestTapGap, kMostTapGap);
    repairSeen_ = -1;
}

NovicePlay::Orders NovicePlay::Decide(double now, float hp, bool holdsRepairBox) {
    Orders orders;
    if (now >= nextTap_) {
        // Drawn before the search, so a look that finds no enemy still waits out a full gap.
        nextTap_ = now + draw_(kFewestTapGap, kMostTapGap);
        if (const auto at = SomeEnemyOnScreen()) pending_.push_back({now + kReaction, Action::Tap, *at});
    }
    // Low health at 10 s queues a repair for 10.4 s; if the health stays low, the next is queued
    // only after 12 s.
    if (hp < kRepairBelow && holdsRepairBox && (repairSeen_ < 0 || now - repairSeen_ > kRepairRetry)) {
        repairSeen_ = now;
        pending_.push_back({now + kReaction, Action::Repair, {}});
    }
    if (hp >= kRepairBelow) repairSeen_ = -1;
    // One thing a frame, as one finger does it.
    const auto due = std::find_if(pending_.begin(), pending_.end(), [now](const Pending& p) { return p.due <= now; });
    if (due != pending_.end()) {
        if (due->action == Action::Repair) orders.repair = true;
        else orders.tapAt = due->at;
        pending_.erase(due);
    }
    orders.drive = Steer(now);
    return orders;
}

void NovicePlay::ChooseWayOfDriving(double now) {
    nextChange_ = now + draw_(kShortestSpell, kLongestSpell);
    standing_ = draw_(0, 1) < kStandShare;
    const float lap = draw_(kFastestLap, kSlowestLap);
    turnRate_ = (draw_(0, 1) < 0.5f ? -1.f : 1.f) * 6.2832f / lap;
}

Vec3 NovicePlay::Steer(double now) {
    const float dt = static_cast<float>(now - lastFrame_);
    // Kept up to date while standing too, or the heading would jump when driving resumes.
    lastFrame_ = now;
    if (now >= nextChange_) ChooseWayOfDriving(now);
    if (standing_) return Vec3::Zero();
    heading_ += turnRate_ * dt;
    return {std::cos(heading_), 0, std::sin(heading_)};
}

std::optional<Vec2> NovicePlay::SomeEnemyOnScreen() const {
    const Camera* camera = Camera::FindByRole(CameraRole::Main);
    if (!camera) return std::nullopt;
    int seen[NPCManager::kSlots];
    int count = 0;
    for (int i = 0; i < NPCManager::kSlots; ++i)
        if (shared.enemies.IsSlotTaken(i) && shared.enemies.SceneNpc[static_cast<std::size_t>(i)]->inScreen) seen[count++] = i;
    if (count == 0) return std::nullopt;
    // The cap keeps the index valid should the draw round up to `count`.
    const int pick = std::min(count - 1, static_cast<int>(draw_(0, static_cast<float>(count))));
    const NPC& enemy = *shared.enemies.SceneNpc[static_cast<std::size_t>(seen[pick])];
    const Vec3 p = camera->WorldToScreen(enemy.transform().worldPosition());
    if (p.x <= 0 || p.y <= 0 || p.x >= Screen::width() || p.y >= Screen::height()) return std::nullopt;
    return Vec2{p.x, p.y};
}

}  // namespace tw
