#pragma once
// The battle's feel in the player's hands: a hit taken, a blast close to the
// tank and a boss's arrival shake the phone (or the controller), unless the
// player switched VIBRATION off in the settings ("VibrationOn").

#include "platform/core/Vec.h"
#include "platform/input/Haptics.h"

namespace tw {

class Vibration {
public:
    // A blast this close to the tank (world units) is felt.
    static constexpr float kNearbyBlast = 14.f;

    static bool on();
    static void SetOn(bool on);
    static void Feel(Haptics::Pulse pulse);
    // A blast at `where`: felt when the tank is near it.
    static void FeelBlast(const Vec3& where);
};

}  // namespace tw
