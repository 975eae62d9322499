#pragma once
// Text drawn over everything, asked for anew every frame (the frame-rate
// readout). Rectangles are screen pixels measured from the top left corner,
// as immediate-mode overlays lay out their boxes; what was asked for in a
// frame is drawn after it and forgotten when the next frame starts.

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/World.h"

namespace tw {

class ImmediateGui : public WorldService, public FrameStartSystem {
public:
    struct Item {
        Rect rect;
        std::string text;
        int pixelSize;
        Color color;
    };

    explicit ImmediateGui(World& world);
    ~ImmediateGui() override;

    void Label(const Rect& rect, std::string text, int pixelSize = 24, Color color = Color::White());
    const std::vector<Item>& items() const { return items_; }

    void FrameStart() override { items_.clear(); }

private:
    World& world_;
    std::vector<Item> items_;
};

}  // namespace tw
