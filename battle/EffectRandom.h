#pragma once
// The effects' own random source. What only changes a picture (a muzzle
// flash's flicker, a death mark's variant, a scorch mark's cell, a coin's
// spin) draws from here, so that showing effects never changes how a battle
// goes: the game's one source stays with the battle.

namespace tw {

class RandomStream;

class EffectRandom {
public:
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Int(int minInclusive, int maxExclusive);
    // Uniform float in [minInclusive, maxInclusive].
    static float Float(float minInclusive, float maxInclusive);

private:
    static RandomStream& Stream();
};

}  // namespace tw
