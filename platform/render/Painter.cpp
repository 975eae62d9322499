/*
 * Every shape here is a pair of functions, a signed distance in pixels (negative inside) and a
 * colour, which Shape samples at pixel centres and blends into the target by coverage. Pixels are
 * written at once, so a later shape lies over earlier ones. The target's version rises only when
 * the Painter is destroyed, so the painter has to go out of scope before backends can notice the
 * finished picture.
 */
#include "platform/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {

// The length of (x, y) as the C library's hypotf gives it (worked in double, rounded once), for
// the same pixels, without its checks for sizes no picture has.
float Length(float x, float y) {
    const double dx = x, dy = y;
    return static_cast<float>(std::sqrt(dx * dx + dy * dy));
}

// Symmetry folds the point into one quadrant, and q is its offset from the centre of that corner's
// arc. For a 20 × 10 box at the origin with radius 4, the point (21, 5) gives qx = 11 - 6 = 5 and
// qy = 0 - 1 = -1, so the result is 5 - 4 = 1 pixel outside.
float RoundedBoxDistance(float px, float py, const Rect& r, float radius) {
    const float hx = r.width * 0.5f, hy = r.height * 0.5f;
    // A radius beyond half the shorter side would make the inner extents negative; capped, it
    // gives a capsule.
    radius = std::min({radius, hx, hy});
    const float qx = std::abs(px - (r.x + hx)) - (hx - radius);
    const float qy = std::abs(py - (r.y + hy)) - (hy - radius);
    const float outside = Length(std::max(qx, 0.f), std::max(qy, 0.f));
    // The min term counts only where both offsets are negative. It lets the distance keep falling
    // towards the middle, which RoundedOutline relies on to measure depth.
    return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

}  // namespace

template <class Distance, class Shade>
void Painter::Shape(float x0, float y0, float x1, float y1, Distance distance, Shade colour) {
    // The spare pixel on each side leaves room for the soft edge. Clamping to the texture leaves
    // the loops empty for a shape wholly off it.
    const int left = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    const int right = std::min(target_.width() - 1, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(target_.height() - 1, static_cast<int>(std::ceil(y1)) + 1);
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            // The edge is a ramp one pixel wide: a distance of -0.5 or less covers fully, 0 covers
            // half, 0.5 or more not at all, and -0.2 gives 0.7.
            const float coverage = std::clamp(0.5f - distance(px, py), 0.f, 1.f);
            if (coverage > 0) target_.BlendPixel(x, y, colour(px, py), coverage);
        }
}

void Painter::RoundedRect(const Rect& r, float radius, const Color& top, const Color& bottom) {
    Shape(r.x, r.y, r.x + r.width, r.y + r.height,
          [&](float x, float y) { return RoundedBoxDistance(x, y, r, radius); },
          [&](float, float y) { return LerpColor(top, bottom, std::clamp((y - r.y) / r.height, 0.f, 1.f)); });
}

void Painter::RoundedOutline(const Rect& r, float radius, float thickness, const Color& c) {
    Shape(r.x, r.y, r.x + r.width, r.y + r.height,
          [&](float x, float y) {
              const float d = RoundedBoxDistance(x, y, r, radius);
              // Intersects the box with everything less than `thickness` deep, so the line lies
              // inside the rectangle. With thickness 2, d = -1 gives -1 (mid-line), while d = -3
              // gives 1 (the hollow middle).
              return std::max(d, -d - thickness);
          },
          [&](float, float) { return c; });
}

void Painter::Circle(Vec2 centre, float radius, const Color& inner, const Color& outer) {
    Shape(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
          [&](float x, float y) { return Length(x - centre.x, y - centre.y) - radius; },
          [&](float x, float y) {
              return LerpColor(inner, outer, std::clamp(Length(x - centre.x, y - centre.y) / radius, 0.f, 1.f));
          });
}

void Painter::Ring(Vec2 centre, float radius, float thickness, const Color& c) {
    Shape(centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius,
          [&](float x, float y) {
              const float d = Length(x - centre.x, y - centre.y);
              // The band is centred half a thickness inside `radius`, which makes `radius` the
              // outer edge: for radius 10 and thickness 2, distances 8 and 10 give 0 and 9 gives
              // -1.
              return std::abs(d - (radius - thickness * 0.5f)) - thickness * 0.5f;
          },
          [&](float, float) { return c; });
}

void Painter::Line(Vec2 a, Vec2 b, float width, const Color& c) {
    const Vec2 ab = b - a;
    // The floor avoids dividing by zero when both ends coincide; t is then 0 and the line becomes
    // a dot.
    const float lengthSq = std::max(ab.x * ab.x + ab.y * ab.y, 1e-6f);
    const float half = width * 0.5f;
    Shape(std::min(a.x, b.x) - half, std::min(a.y, b.y) - half, std::max(a.x, b.x) + half,
          std::max(a.y, b.y) + half,
          [&](float x, float y) {
              const Vec2 ap{x - a.x, y - a.y};
              // t is the nearest place along the segment. Clamping it measures from an end point
              // beyond the ends, which rounds the caps.
              const float t = std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSq, 0.f, 1.f);
              return Length(ap.x - ab.x * t, ap.y - ab.y * t) - half;
          },
          [&](float, float) { return c; });
}

void Painter::Polygon(const std::vector<Vec2>& points, const Color& c) {
    if (points.size() < 3) return;
    float area = 0;
    float x0 = points[0].x, y0 = points[0].y, x1 = x0, y1 = y0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2& p = points[i];
        const Vec2& q = points[(i + 1) % points.size()];
        // Sums to twice the signed area, of which only the sign is used, to tell the winding.
        area += p.x * q.y - q.x * p.y;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const float winding = area > 0 ? 1.f : -1.f;
    Shape(x0, y0, x1, y1,
          [&](float x, float y) {
              float d = -1e9f;
              for (std::size_t i = 0; i < points.size(); ++i) {
                  const Vec2& p = points[i];
                  const Vec2& q = points[(i + 1) % points.size()];
                  // The largest distance over all edge lines describes a convex shape only: in a
                  // concave one, inner points beyond some edge's line would be left out.
                  const Vec2 edge = q - p;
                  const float length = std::max(edge.Length(), 1e-6f);
                  // Distance to the edge's line, positive on the outer side.
                  d = std::max(d, winding * ((x - p.x) * edge.y - (y - p.y) * edge.x) / length);
              }
              return d;
          },
          [&](float, float) { return c; });
}

}  // namespace tw
