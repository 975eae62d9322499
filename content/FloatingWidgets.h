#pragma once
// The floating widgets of the battle, templates of the screen manager: the
// death mark, the gold and prop gain texts, the enemies' health bar and
// off-screen marker; and the battle screen's low-health overlay.

namespace tw {

class SceneObject;
class UIManager;

class FloatingWidgets {
public:
    static void Fill(UIManager& manager);
    static void AddLowHealthOverlay(SceneObject& hud);
};

}  // namespace tw
