#pragma once
// A line of text (TTF) in a colour, at a size in interface units. It is
// drawn from glyphs made at the pixel size it is shown at, so it stays sharp
// when scaled. Its rectangle follows the text it shows.

#include <string>

#include "platform/ui/Widget.h"

namespace tw {

enum class TextAlign { Left, Center, Right };
enum class TextEdge { None, Shadow, Outline };

class Label : public Widget {
public:
    Label() = default;
    explicit Label(std::string text, float fontSize = 32) : text(std::move(text)), fontSize(fontSize) {}

    std::string text;
    float fontSize = 32;                 // line height in units
    TextAlign alignment = TextAlign::Center;  // where the object's position sits on the line
    TextEdge edge = TextEdge::None;
    // A line wider than this many units is drawn smaller until it fits; 0 sets no limit.
    float maxWidth = 0;
    Color edgeColor{0, 0, 0, 0.75f};

    void SetText(std::string value) { text = std::move(value); }

    void Paint(WidgetPainter& painter, float alpha) override;
};

}  // namespace tw
