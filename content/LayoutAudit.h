#pragma once
// Looks at the open screens as a player would and lists what is wrong: a text
// wider or taller than the widget it sits on (or closer to its sides than a
// button's rim), a text less than 11 pixels high, a widget off the screen, a text or a button that another
// widget of its screen covers, and anything under the frame-rate readout.
// Backdrops (widgets as wide or as high as the screen) are left out; a panel
// drawn above the rest of its screen (an announcement) may cover that screen.
// Floating widgets over the battle belong to no screen and are not looked at.

#include <string>
#include <vector>

namespace tw {

class World;

class LayoutAudit {
public:
    // The faults of what is on screen now, each "Screen/path: what"; the world is drawn once to measure its texts.
    static std::vector<std::string> Faults(World& world);
    // "ok", or the faults joined by "; " (the dump key "layout").
    static std::string Summary(World& world);
};

}  // namespace tw
