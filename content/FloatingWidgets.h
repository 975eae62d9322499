#pragma once
// The floating widgets of the battle, templates of the screen manager: the
// death mark, the gold and prop gain texts, the enemies' health bar and
// off-screen marker; and the battle screen's low-health overlay.

namespace tw {

class SceneObject;
class UIManager;

class FloatingWidgets {
public:
    // Widgets made when a battle starts: what the busiest battles of the campaign show at once.
    // A battle that needs more makes them then, and they stay.
    static constexpr int kDeathMarks = 8;
    static constexpr int kCoinTexts = 12;
    static constexpr int kPropTexts = 4;
    static constexpr int kHealthBars = 32;
    static constexpr int kEdgeMarkers = 32;

    static void Fill(UIManager& manager);
    static void AddLowHealthOverlay(SceneObject& hud);
};

}  // namespace tw
