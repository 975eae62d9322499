/*
 * Answers the geometric questions about boxes and spheres: containment, overlap, ray hits and the
 * push that separates two volumes on the ground. Box and Sphere build a shape together with its
 * world-aligned bounds, which Overlaps and GroundPushOut use to reject pairs cheaply. Overlap and
 * ray tests work in three dimensions, while pushing flattens both shapes to footprints on the x, z
 * plane and looks for the shortest way out there. The box code relies on unit axes at right angles
 * to each other.
 */
#include "platform/physics/ColliderShape.h"

#include <algorithm>
#include <cmath>

namespace tw {

namespace {
constexpr float kParallelEpsilon = 1e-5f;

struct Vec2f {
    float x, z;
};
float Dot2(Vec2f a, Vec2f b) { return a.x * b.x + a.z * b.z; }

// A volume's outline on the ground plane: an oriented rectangle or a circle.
struct Footprint {
    bool circle;
    Vec2f center;
    Vec2f axis[2];
    float half[2];
    float radius;

    // Half the outline's width along the unit direction n; for a rectangle, both sides add their
    // share.
    float ExtentAlong(Vec2f n) const {
        if (circle) return radius;
        return std::fabs(Dot2(axis[0], n)) * half[0] + std::fabs(Dot2(axis[1], n)) * half[1];
    }
};

Footprint FootprintOf(const ColliderShape& s) {
    Footprint f{};
    f.center = {s.center.x, s.center.z};
    if (s.kind == ColliderShape::Kind::Sphere) {
        f.circle = true;
        f.radius = s.radius;
        return f;
    }
    // The box axis nearest the vertical stands up; the other two span the outline.
    int up = 0;
    // On a tie the earlier axis counts as the upright one.
    for (int i = 1; i < 3; ++i)
        if (std::fabs(s.axis[i].y) > std::fabs(s.axis[up].y)) up = i;
    const float half[3] = {s.half.x, s.half.y, s.half.z};
    int k = 0;
    for (int i = 0; i < 3; ++i) {
        if (i == up) continue;
        const Vec2f flat{s.axis[i].x, s.axis[i].z};
        const float length = std::sqrt(Dot2(flat, flat));
        // An axis with almost no length on the ground cannot be normalised, so a world axis stands
        // in; its half width is close to zero anyway.
        f.axis[k] = length > kParallelEpsilon ? Vec2f{flat.x / length, flat.z / length} : Vec2f{k == 0 ? 1.f : 0.f, k == 0 ? 0.f : 1.f};
        // A tilted side looks shorter from above: half 2 with a flat length of 0.8 gives 1.6.
        f.half[k] = half[i] * length;
        ++k;
    }
    return f;
}

// Clamps the offset from the centre along each side. A point inside comes back as itself, which
// CircleOutOfRectangle recognises by a distance near zero.
Vec2f ClosestOnRectangle(const Footprint& r, Vec2f p) {
    const Vec2f d{p.x - r.center.x, p.z - r.center.z};
    Vec2f q = r.center;
    for (int i = 0; i < 2; ++i) {
        const float t = std::clamp(Dot2(d, r.axis[i]), -r.half[i], r.half[i]);
        q.x += r.axis[i].x * t;
        q.z += r.axis[i].z * t;
    }
    return q;
}

// Push for `a` out of `b` along the separating axes of a rectangle (and the
// line between centres for a circle); false when they do not overlap.
bool SeparateOnAxes(const Footprint& a, const Footprint& b, const Vec2f* axes, int count, Vec2f& push) {
    // Points from b to a, so that the push moves a away from b.
    const Vec2f d{a.center.x - b.center.x, a.center.z - b.center.z};
    float best = INFINITY;
    for (int i = 0; i < count; ++i) {
        const Vec2f n = axes[i];
        const float along = Dot2(d, n);
        // Extents of 2 and 1 with centres 2.5 apart along n overlap by 0.5.
        const float overlap = a.ExtentAlong(n) + b.ExtentAlong(n) - std::fabs(along);
        // One axis with a gap proves the outlines apart; merely touching counts as apart too.
        if (overlap <= 0.f) return false;
        // The axis of least overlap gives the shortest push.
        if (overlap < best) {
            best = overlap;
            const float sign = along < 0.f ? -1.f : 1.f;
            push = {n.x * overlap * sign, n.z * overlap * sign};
        }
    }
    return true;
}

bool CirclesPush(const Footprint& a, const Footprint& b, Vec2f& push) {
    const Vec2f d{a.center.x - b.center.x, a.center.z - b.center.z};
    const float dist = std::sqrt(Dot2(d, d));
    const float overlap = a.radius + b.radius - dist;
    if (overlap <= 0.f) return false;
    // Circles with the same centre have no direction between them, so x is chosen and the division
    // by zero avoided.
    push = dist > kParallelEpsilon ? Vec2f{d.x / dist * overlap, d.z / dist * overlap} : Vec2f{overlap, 0.f};
    return true;
}

bool CircleOutOfRectangle(const Footprint& circle, const Footprint& rect, Vec2f& push) {
    const Vec2f q = ClosestOnRectangle(rect, circle.center);
    const Vec2f d{circle.center.x - q.x, circle.center.z - q.z};
    const float dist = std::sqrt(Dot2(d, d));
    if (dist > kParallelEpsilon) {
        if (dist >= circle.radius) return false;
        const float overlap = circle.radius - dist;
        push = {d.x / dist * overlap, d.z / dist * overlap};
        return true;
    }
    // The centre is inside the rectangle: out through the nearest side.
    return SeparateOnAxes(circle, rect, rect.axis, 2, push);
}

// Separating axis test: the boxes are apart exactly when a gap shows along one of 15 directions,
// namely the three axes of each box and the nine cross products of their axes.
bool BoxesOverlap(const ColliderShape& a, const ColliderShape& b) {
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Dot(a.axis[i], b.axis[j]);
            // Nearly parallel edges have a cross product near zero, where rounding could fake a
            // gap; the small addition prevents that.
            absR[i][j] = std::fabs(r[i][j]) + kParallelEpsilon;
        }
    const Vec3 d = b.center - a.center;
    // The centre offset in a's own axes, so that a's extents can be used directly.
    const float t[3] = {Dot(d, a.axis[0]), Dot(d, a.axis[1]), Dot(d, a.axis[2])};
    const float ha[3] = {a.half.x, a.half.y, a.half.z};
    const float hb[3] = {b.half.x, b.half.y, b.half.z};
    for (int i = 0; i < 3; ++i) {
        const float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        // Projects that offset onto b's axis through the rotation table.
        if (std::fabs(t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j]) > ra + hb[j]) return false;
    }
    // Cross products of edge directions.
    for (int i = 0; i < 3; ++i) {
        // The other two indices are all a cross product with axis i needs, so the projections come
        // straight from the table without building the vector.
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            const float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            const float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

Vec3 ClosestOnBox(const ColliderShape& box, const Vec3& p) {
    const Vec3 d = p - box.center;
    const float half[3] = {box.half.x, box.half.y, box.half.z};
    Vec3 q = box.center;
    for (int i = 0; i < 3; ++i) q += box.axis[i] * std::clamp(Dot(d, box.axis[i]), -half[i], half[i]);
    return q;
}
}  // namespace

ColliderShape ColliderShape::Box(const Vec3& center, const Vec3 axes[3], const Vec3& halfExtents) {
    ColliderShape s;
    s.kind = Kind::Box;
    s.center = center;
    s.half = halfExtents;
    for (int i = 0; i < 3; ++i) s.axis[i] = axes[i];
    // Each world extent sums what the three turned half extents reach along it: a cube of half 1
    // turned 45 degrees about y reaches 1.414 in x and z.
    const Vec3 extent{
        std::fabs(axes[0].x) * halfExtents.x + std::fabs(axes[1].x) * halfExtents.y + std::fabs(axes[2].x) * halfExtents.z,
        std::fabs(axes[0].y) * halfExtents.x + std::fabs(axes[1].y) * halfExtents.y + std::fabs(axes[2].y) * halfExtents.z,
        std::fabs(axes[0].z) * halfExtents.x + std::fabs(axes[1].z) * halfExtents.y + std::fabs(axes[2].z) * halfExtents.z};
    s.bounds = {center - extent, center + extent};
    return s;
}

ColliderShape ColliderShape::Sphere(const Vec3& center, float radius) {
    ColliderShape s;
    s.kind = Kind::Sphere;
    s.center = center;
    s.radius = radius;
    const Vec3 extent{radius, radius, radius};
    s.bounds = {center - extent, center + extent};
    return s;
}

bool ColliderShape::Contains(const Vec3& point) const {
    // Comparing squares spares the root; a point on the surface counts as inside.
    if (kind == Kind::Sphere) return (point - center).SqrLength() <= radius * radius;
    const Vec3 d = point - center;
    return std::fabs(Dot(d, axis[0])) <= half.x && std::fabs(Dot(d, axis[1])) <= half.y &&
           std::fabs(Dot(d, axis[2])) <= half.z;
}

bool ColliderShape::Overlaps(const ColliderShape& other) const {
    if (!bounds.Overlaps(other.bounds)) return false;
    if (kind == Kind::Sphere && other.kind == Kind::Sphere) {
        const float reach = radius + other.radius;
        return (center - other.center).SqrLength() <= reach * reach;
    }
    if (kind == Kind::Box && other.kind == Kind::Box) return BoxesOverlap(*this, other);
    // Sorts the mixed pair so that one test serves both orders: the box's point closest to the
    // ball's centre must lie within the radius.
    const ColliderShape& box = kind == Kind::Box ? *this : other;
    const ColliderShape& ball = kind == Kind::Box ? other : *this;
    return (ClosestOnBox(box, ball.center) - ball.center).SqrLength() <= ball.radius * ball.radius;
}

bool ColliderShape::CastRay(const Ray& ray, float maxDistance, float& distance, Vec3& normal) const {
    // A ray that starts inside a volume does not hit it. `distance` and `normal` are written only
    // on a hit.
    if (Contains(ray.origin)) return false;
    if (kind == Kind::Sphere) {
        const Vec3 m = ray.origin - center;
        // With a unit direction, b is negative while the ray heads towards the centre.
        const float b = Dot(m, ray.direction);
        const float c = m.SqrLength() - radius * radius;
        const float disc = b * b - c;
        if (b > 0.f || disc < 0.f) return false;
        // The smaller root is the near side: starting 5 from the centre with radius 1 and heading
        // straight at it, b is -5, c is 24, disc is 1 and t is 4.
        const float t = -b - std::sqrt(disc);
        if (t > maxDistance) return false;
        distance = std::max(0.f, t);
        normal = (ray.PointAt(distance) - center).Normalized();
        return true;
    }
    // Slabs of the box in its own axes.
    const Vec3 m = ray.origin - center;
    const float half3[3] = {half.x, half.y, half.z};
    // The stretch of the ray still inside every slab tried so far; each axis can only shorten it.
    float enter = 0.f, exit = maxDistance;
    int enterAxis = -1;
    float enterSign = 1.f;
    for (int i = 0; i < 3; ++i) {
        const float o = Dot(m, axis[i]);
        const float dir = Dot(ray.direction, axis[i]);
        // Parallel to this pair of faces the ray never crosses them: it is either outside for good
        // or not limited by them, and dividing by `dir` would be meaningless.
        if (std::fabs(dir) < 1e-8f) {
            if (std::fabs(o) > half3[i]) return false;
            continue;
        }
        // With o at -5, dir 1 and half 1, the slab is entered at 4 and left at 6, through the
        // negative face.
        float t0 = (-half3[i] - o) / dir;
        float t1 = (half3[i] - o) / dir;
        float sign = -1.f;   // entering through the negative face
        if (t0 > t1) {
            std::swap(t0, t1);
            sign = 1.f;
        }
        // The last slab entered is the face that is hit, so its axis gives the normal.
        if (t0 > enter) {
            enter = t0;
            enterAxis = i;
            enterSign = sign;
        }
        exit = std::min(exit, t1);
        if (enter > exit) return false;
    }
    // No face was entered ahead of the origin, so there is no normal to report.
    if (enterAxis < 0) return false;
    distance = enter;
    normal = axis[enterAxis] * enterSign;
    return true;
}

bool ColliderShape::GroundPushOut(const ColliderShape& other, Vec3& push) const {
    // Volumes that only touch, or lie above one another, do not push.
    if (bounds.min.y >= other.bounds.max.y || other.bounds.min.y >= bounds.max.y) return false;
    const Footprint a = FootprintOf(*this);
    const Footprint b = FootprintOf(other);
    Vec2f flat{};
    bool touching;
    if (a.circle && b.circle) {
        touching = CirclesPush(a, b, flat);
    } else if (a.circle) {
        touching = CircleOutOfRectangle(a, b, flat);
    } else if (b.circle) {
        touching = CircleOutOfRectangle(b, a, flat);
        // The call pushed the circle, which is `other`; the opposite push moves this shape
        // instead.
        flat = {-flat.x, -flat.z};
    } else {
        // On a plane the side directions of both rectangles are enough to find any gap.
        const Vec2f axes[4] = {a.axis[0], a.axis[1], b.axis[0], b.axis[1]};
        touching = SeparateOnAxes(a, b, axes, 4, flat);
    }
    if (!touching) return false;
    push = {flat.x, 0.f, flat.z};
    return true;
}

float ColliderShape::FootprintRadius() const {
    const Footprint f = FootprintOf(*this);
    // For a box, the narrower half width of its outline: halves of 2 and 1 give 1.
    return f.circle ? f.radius : std::min(f.half[0], f.half[1]);
}

}  // namespace tw
