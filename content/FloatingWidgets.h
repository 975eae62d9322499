#pragma once
// The floating widgets of the battle, templates of the screen manager: the
// death mark, the gold and prop gain texts, the enemies' health bar and
// off-screen marker; and the battle screen's low-health overlay.

namespace tw {

class SceneObject;
class UIManager;

class FloatingWidgets {
public:
    // Widgets made when the first battle starts. The busiest battles of the campaign showed at once,
    // with the autopilot, 4 death marks, 28 gold texts (the magnet pulls a field's coins in), 4 prop
    // texts, 9 health bars and 29 edge markers; a full battle of 30 enemies may show a bar and a
    // marker for each, and its magnet pulls in a field's power-ups as it does the coins (a full
    // load once showed 7 prop texts, a quarter of an hour into it). A battle that needs more makes
    // them then, and they stay.
    static constexpr int kDeathMarks = 8;
    static constexpr int kCoinTexts = 32;
    static constexpr int kPropTexts = 32;
    static constexpr int kHealthBars = 32;
    static constexpr int kEdgeMarkers = 32;

    static void Fill(UIManager& manager);
    static void AddLowHealthOverlay(SceneObject& hud);
};

}  // namespace tw
