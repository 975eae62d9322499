/*
 * Gates each haptic pulse on the stored player preference, and for blasts also on the distance to
 * the living tank.
 */
#include "shared/Vibration.h"

#include <string>

#include "data/PreferenceKeys.h"
#include "platform/scene/Transform.h"
#include "platform/storage/Preferences.h"
#include "shared/SharedState.h"

namespace tw {

namespace {
const std::string kVibrationOn(PreferenceKeys::VibrationOn);
}  // namespace

// With nothing stored the default of 1 applies, so vibration starts switched on.
bool Vibration::on() { return Preferences::GetInt(kVibrationOn, 1) != 0; }

void Vibration::SetOn(bool on) { Preferences::SetInt(kVibrationOn, on ? 1 : 0); }

void Vibration::Feel(Haptics::Pulse pulse) {
    if (on()) Haptics::Play(pulse);
}

void Vibration::FeelBlast(const Vec3& where) {
    const Transform* tank = shared.player.LiveTank();
    // Without a live tank no blast is felt; a distance of exactly kNearbyBlast still counts.
    if (tank && (tank->worldPosition() - where).Length() <= kNearbyBlast) Feel(Haptics::Pulse::NearbyBlast);
}

}  // namespace tw
