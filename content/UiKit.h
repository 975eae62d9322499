#pragma once
// Small builders the screen recipes share: sprites from the interface atlas,
// labels, buttons, a screen's own panel and the dimmer behind a pop-up.
// Positions and sizes are interface units: the screen is 1280 × 720 units
// at 16:9, wider on wider screens, higher on narrower ones.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Color.h"
#include "platform/core/Vec.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "layout/MyUIAnchor.h"
#include "platform/ui/Sprite.h"

namespace tw {

class Button;
class Panel;

// A catalogue key where a builder takes a text: the widget shows the key's
// text in the language shown, and follows a switch (CatalogueText).
struct TextKey {
    std::string_view key;
};

class UiKit {
public:
    // The interface is laid out for a screen at least this many units wide and high.
    static constexpr float kDesignWidth = 1280;
    static constexpr float kDesignHeight = 720;

    static SceneObject& Node(SceneObject& parent, const std::string& name, Vec2 position = {});
    static Sprite& AddSprite(SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 position,
                             Vec2 size, Color color = Color::White(), int depth = 0);
    static Sprite& AddSliced(SceneObject& parent, const std::string& name, const std::string& sprite, Vec2 position,
                             Vec2 size, Color color = Color::White(), int depth = 0);
    static Label& AddLabel(SceneObject& parent, const std::string& name, const std::string& text, Vec2 position,
                           float fontSize, Color color, int depth = 5);
    static Label& AddLabel(SceneObject& parent, const std::string& name, TextKey text, Vec2 position, float fontSize,
                           Color color, int depth = 5);
    // A button face with a caption; the click calls `onClick`.
    static Button& AddButton(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 position,
                             Vec2 size, const std::string& face, std::function<void()> onClick);
    static Button& AddButton(SceneObject& parent, const std::string& name, TextKey caption, Vec2 position, Vec2 size,
                             const std::string& face, std::function<void()> onClick);
    // The caption of a button made by AddButton (to size it for a narrow face).
    static Label& CaptionOf(Button& button);
    // A button that reports its object's name to the screen's ButtonMessage.
    static Button& AddReportingButton(SceneObject& parent, const std::string& name, const std::string& caption,
                                      Vec2 position, Vec2 size, const std::string& face, SceneObject& screen);
    static Button& AddReportingButton(SceneObject& parent, const std::string& name, TextKey caption, Vec2 position,
                                      Vec2 size, const std::string& face, SceneObject& screen);
    // The panel a screen draws in; later screens of one parent draw above.
    static Panel& ScreenPanel(SceneObject& root, int depth);
    // A full-screen shade that also keeps touches from the screens below.
    static Sprite& Dimmer(SceneObject& root, float alpha);
    // A full-screen sky-to-hills backdrop, with a tank on the hills if asked, for the menus.
    static void Backdrop(SceneObject& root, bool withTank = true);
    // A framed window with a title banner.
    static Sprite& Window(SceneObject& root, TextKey title, Vec2 size);
    // A pop-up screen: its panel, the dimmer and a window that springs open; returns the window.
    static SceneObject& PopUp(SceneObject& root, TextKey title, Vec2 size, int depth, float dim);
    // A node pinned to a side or corner of the screen, following resizes;
    // widgets placed under it keep their offset from that point.
    static SceneObject& Corner(SceneObject& root, const std::string& name, MyUIAnchor::Side side);
    // Scales the object for Chinese and for every other language, following a switch (ChangeSpriteSize).
    static void SizeByLanguage(SceneObject& object, Vec3 chinese, Vec3 other = Vec3::One());
    // The interface's width and height in units at the current screen size.
    static float ScreenWidth();
    static float ScreenHeight();
};

}  // namespace tw
