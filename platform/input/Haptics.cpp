#include "platform/input/Haptics.h"

namespace tw {

// A hit is a knock, a blast nearby a heavier thud, a boss a long double shake.
Haptics::Rumble Haptics::RumbleFor(Pulse pulse) {
    switch (pulse) {
        case Pulse::HitTaken: return {0.45f, 0.3f, 120};
        case Pulse::NearbyBlast: return {0.7f, 0.15f, 180};
        case Pulse::BossArrives: return {0.8f, 0.8f, 450};
    }
    return {0, 0, 0};
}

Haptics::Vibration Haptics::VibrationFor(Pulse pulse) {
    switch (pulse) {
        case Pulse::HitTaken: return {{40, 0, 0}, 1};
        case Pulse::NearbyBlast: return {{70, 0, 0}, 1};
        case Pulse::BossArrives: return {{150, 90, 150}, 3};
    }
    return {{0, 0, 0}, 0};
}

std::function<void(Haptics::Pulse)>& Haptics::Device() {
    static std::function<void(Pulse)> device;
    return device;
}

void Haptics::Play(Pulse pulse) {
    if (Device()) Device()(pulse);
}

void Haptics::Install(std::function<void(Pulse)> device) { Device() = std::move(device); }

}  // namespace tw
