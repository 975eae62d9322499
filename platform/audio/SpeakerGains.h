#pragma once
// How loud each speaker plays a sound placed at `pan` (-1 the left speaker
// alone … 1 the right alone): constant power, so a sound keeps its loudness
// wherever it is, with both speakers at 1 in the middle. The mixer places
// voices with it and the synthesiser places instruments.

#include <algorithm>
#include <array>
#include <cmath>

namespace tw {

inline std::array<float, 2> SpeakerGains(float pan) {
    pan = std::clamp(pan, -1.f, 1.f);
    return {std::sqrt(1.f - pan), std::sqrt(1.f + pan)};
}

}  // namespace tw
