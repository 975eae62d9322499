#pragma once
// Draws the shown widgets of a world onto a canvas in their order, joining
// neighbours that share a texture and clip into one draw.

#include <vector>

#include "platform/render/Canvas.h"
#include "platform/ui/WidgetPainter.h"
#include "platform/ui/WidgetTree.h"

namespace tw {

class WidgetPass : public WidgetPainter {
public:
    void Draw(World& world, Canvas& canvas);

    void Triangles(const Texture* texture, const WidgetVertex* vertices, int count, const Color& color) override;
    void Text(std::string_view text, float height, Vec2 origin, const Color& color) override;
    Vec2 MeasureText(std::string_view text, float height) override;

private:
    void Flush();
    void UseClip(const WidgetItem& item);
    int PixelSize(float height) const;
    Vec2 ToPixels(Vec2 local) const;

    Canvas* canvas_ = nullptr;
    const WidgetItem* item_ = nullptr;
    float unitsToPixels_ = 1;
    const Texture* runTexture_ = nullptr;
    std::vector<CanvasVertex> run_;
    bool clipped_ = false;
    Rect clip_;
};

}  // namespace tw
