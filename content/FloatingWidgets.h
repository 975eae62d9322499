#pragma once
// The floating widgets of the battle, templates of the screen manager: the
// death mark, the gold and prop gain texts, the enemies' health bar and
// off-screen marker; and the battle screen's low-health overlay.

namespace tw {

class SceneObject;
class UIManager;

class FloatingWidgets {
public:
    // Widgets made when the first battle starts: what the busiest battles of the campaign showed at
    // once with the autopilot (4 death marks, 28 gold texts as the magnet pulls a field's coins in,
    // 4 prop texts, 9 health bars, 29 edge markers), with room to spare. A battle that needs more
    // makes them then, and they stay.
    static constexpr int kDeathMarks = 8;
    static constexpr int kCoinTexts = 32;
    static constexpr int kPropTexts = 6;
    static constexpr int kHealthBars = 16;
    static constexpr int kEdgeMarkers = 32;

    static void Fill(UIManager& manager);
    static void AddLowHealthOverlay(SceneObject& hud);
};

}  // namespace tw
