#pragma once
// How a new player fights, for the autopilot's novice profile: they see
// things 0.4 s late, never dodge a shell, drive in loose circles or stand
// still, touch an enemy now and then, and use a repair box once the health
// has fallen below 30. Each frame it says what the hands do; the autopilot
// carries it out through the same input as a finger.

#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Vec.h"

namespace tw {

class NovicePlay {
public:
    static constexpr double kReaction = 0.4;  // seconds from seeing to doing
    static constexpr float kRepairBelow = 30;

    struct Orders {
        Vec3 drive;                 // zero: the finger is off the stick
        std::optional<Vec2> tapAt;  // a touch on the screen, at a pixel
        bool repair = false;        // a touch on the repair box button
    };

    // `draw` gives a number in [low, high) from the bot's own random source.
    using Draw = std::function<float(float low, float high)>;
    explicit NovicePlay(Draw draw) : draw_(std::move(draw)) {}

    // A new battle: nothing is pending.
    void Reset(double now);
    Orders Decide(double now, float hp, bool holdsRepairBox);

private:
    enum class Action { Tap, Repair };
    struct Pending {
        double due;
        Action action;
        Vec2 at;
    };

    void ChooseWayOfDriving(double now);
    Vec3 Steer(double now);
    // An enemy on screen to touch, seen now; its pixel then.
    std::optional<Vec2> SomeEnemyOnScreen() const;

    Draw draw_;
    std::vector<Pending> pending_;
    bool standing_ = false;
    double nextChange_ = 0, nextTap_ = 0, lastFrame_ = 0, repairSeen_ = -1;
    float heading_ = 0, turnRate_ = 0;  // radians, radians a second
};

}  // namespace tw
