#pragma once
// Smooth shapes drawn into a texture in code: rounded boxes with gradients,
// circles, rings, capsules and convex polygons, all anti-aliased. Coordinates
// are texture pixels with the origin at the top left.

#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Vec.h"
#include "platform/render/Texture.h"

namespace tw {

class Painter {
public:
    explicit Painter(Texture& target) : target_(target) {}
    ~Painter() { target_.MarkChanged(); }
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    // Filled, shading from `top` to `bottom`.
    void RoundedRect(const Rect& r, float radius, const Color& top, const Color& bottom);
    void RoundedRect(const Rect& r, float radius, const Color& c) { RoundedRect(r, radius, c, c); }
    void RoundedOutline(const Rect& r, float radius, float thickness, const Color& c);
    void Circle(Vec2 centre, float radius, const Color& inner, const Color& outer);
    void Circle(Vec2 centre, float radius, const Color& c) { Circle(centre, radius, c, c); }
    void Ring(Vec2 centre, float radius, float thickness, const Color& c);
    void Line(Vec2 a, Vec2 b, float width, const Color& c);
    // Points in either winding; the shape must be convex.
    void Polygon(const std::vector<Vec2>& points, const Color& c);

private:
    // Runs `distance(x, y)` (negative inside) over a box and blends `colour(x, y)` by coverage.
    template <class Distance, class Shade>
    void Shape(float x0, float y0, float x1, float y1, Distance distance, Shade colour);

    Texture& target_;
};

}  // namespace tw
