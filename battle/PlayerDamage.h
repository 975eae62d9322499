#pragma once
// Every hit enemies deal the player's tank goes through here: their shells,
// a TNT enemy's blast and the mines.

namespace tw {

class PlayerDamage {
public:
    // `damage` already reduced by the armour; any hit costs at least one point.
    // Nothing is lost while the shield is on, the tank is not on the field or
    // something makes it invincible; the tank flashes when hit and is destroyed
    // at 0.
    static void ApplyNPCDamage(float damage);
};

}  // namespace tw
