#pragma once
// Short shakes of what the player holds: a phone's vibration in the web
// page, a game controller's rumble in the window. The game says what
// happened; the device the platform installed plays its pattern for it (none
// installed: nothing, as headless).

#include <functional>

namespace tw {

class Haptics {
public:
    enum class Pulse { HitTaken, NearbyBlast, BossArrives };

    // A controller's rumble: the strength of its low and high motors (0 to 1) and how long.
    struct Rumble {
        float low, high;
        int milliseconds;
    };
    // A phone's vibration: on, off, on ... in milliseconds (at most three steps).
    struct Vibration {
        int steps[3];
        int count;
    };
    static Rumble RumbleFor(Pulse pulse);
    static Vibration VibrationFor(Pulse pulse);

    static void Play(Pulse pulse);
    static void Install(std::function<void(Pulse)> device);

private:
    static std::function<void(Pulse)>& Device();
};

}  // namespace tw
