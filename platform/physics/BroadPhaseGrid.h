#pragma once
// A uniform grid on the ground plane (x, z) that finds which volumes may
// touch. Cells are hashed into buckets, so the field needs no bounds; the
// grid is rebuilt each step into arrays that keep their capacity, so once
// running it allocates nothing. Volumes too big for a few cells (a ground
// plate, say) are kept aside and tried against all whose cells theirs meet.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/core/Ray.h"
#include "platform/physics/ColliderShape.h"

namespace tw {

class BroadPhaseGrid {
public:
    struct CellRange {
        int x0 = 1, z0 = 1, x1 = 0, z1 = 0;   // empty until set
        bool Empty() const { return x0 > x1; }
        bool Contains(const CellRange& o) const { return x0 <= o.x0 && z0 <= o.z0 && x1 >= o.x1 && z1 >= o.z1; }
        bool Meets(const CellRange& o) const { return x0 <= o.x1 && o.x0 <= x1 && z0 <= o.z1 && o.z0 <= z1; }
        int CellCount() const { return Empty() ? 0 : (x1 - x0 + 1) * (z1 - z0 + 1); }
    };

    explicit BroadPhaseGrid(float cellSize = 4.f) : cellSize_(cellSize), inverseCell_(1.f / cellSize) {}

    float cellSize() const { return cellSize_; }
    CellRange RangeOf(const Aabb& box) const;

    // Rebuilding: Clear for items 0 … itemCount − 1, Insert each present item
    // with the area it may cover while the grid is in use, then Build.
    void Clear(int itemCount);
    // Room for items 0 … itemCount − 1, so that clearing for them grows nothing.
    void MakeRoom(int itemCount) { ranges_.reserve(static_cast<std::size_t>(itemCount)); }
    void Insert(int item, const Aabb& area);
    void Build();
    const CellRange& rangeOf(int item) const { return ranges_[static_cast<std::size_t>(item)]; }

    // visit(a, b) once for each pair of items that share a cell.
    template <class Visit>
    void ForEachPair(Visit&& visit) const;
    // visit(item) for each item in a cell the box covers; an item can come more than once.
    template <class Visit>
    void ForEachNear(const Aabb& box, Visit&& visit) const;
    // visit(item, bound) for the items in the cells a ray crosses, nearest cell
    // first; visit may lower `bound` (a hit distance), and the walk stops at the
    // first cell that begins beyond it. An item can come more than once.
    template <class Visit>
    void ForEachAlongRay(const Ray& ray, float maxDistance, Visit&& visit) const;

private:
    static constexpr int kMaxCellsPerItem = 64;

    struct Entry {
        int cellX, cellZ;
        std::uint32_t item : 30;
        std::uint32_t firstColumn : 1;   // the item's cells begin at this column
        std::uint32_t firstRow : 1;      // and at this row
        bool SameCell(const Entry& o) const { return cellX == o.cellX && cellZ == o.cellZ; }
    };
    std::uint32_t BucketOf(int cellX, int cellZ) const {
        const std::uint32_t h = static_cast<std::uint32_t>(cellX) * 73856093u ^ static_cast<std::uint32_t>(cellZ) * 19349663u;
        return h & bucketMask_;
    }
    int CellOf(float coordinate) const;
    template <class Visit>
    void ForEachInCell(int cellX, int cellZ, Visit&& visit) const {
        const std::uint32_t b = BucketOf(cellX, cellZ);
        for (std::uint32_t i = bucketStart_[b]; i < bucketStart_[b + 1]; ++i) {
            const Entry& e = entries_[i];
            if (e.cellX == cellX && e.cellZ == cellZ) visit(static_cast<int>(e.item));
        }
    }

    float cellSize_;
    float inverseCell_;
    std::vector<CellRange> ranges_;     // by item
    std::vector<int> items_;            // in the grid's cells
    std::vector<int> large_;            // kept aside
    std::vector<Entry> entries_;        // grouped by bucket after Build
    std::vector<std::uint32_t> bucketStart_;
    std::uint32_t bucketMask_ = 0;
    std::size_t entryCount_ = 0;
    CellRange extent_;                  // every cell that holds an item
};

template <class Visit>
void BroadPhaseGrid::ForEachPair(Visit&& visit) const {
    const std::uint32_t buckets = bucketMask_ + 1;
    for (std::uint32_t b = 0; b < buckets && !entries_.empty(); ++b) {
        const std::uint32_t end = bucketStart_[b + 1];
        for (std::uint32_t i = bucketStart_[b]; i < end; ++i) {
            const Entry& e = entries_[i];
            for (std::uint32_t j = i + 1; j < end; ++j) {
                const Entry& f = entries_[j];
                // A pair shares every cell of the overlap of its ranges; take the first, where
                // the column and the row each begin one of the two.
                if (f.SameCell(e) && (e.firstColumn | f.firstColumn) && (e.firstRow | f.firstRow))
                    visit(static_cast<int>(e.item), static_cast<int>(f.item));
            }
        }
    }
    // A volume kept aside meets those whose cells its cells meet.
    for (std::size_t i = 0; i < large_.size(); ++i) {
        const CellRange& rl = ranges_[static_cast<std::size_t>(large_[i])];
        for (std::size_t j = i + 1; j < large_.size(); ++j)
            if (rl.Meets(ranges_[static_cast<std::size_t>(large_[j])])) visit(large_[i], large_[j]);
        for (int item : items_)
            if (rl.Meets(ranges_[static_cast<std::size_t>(item)])) visit(large_[i], item);
    }
}

template <class Visit>
void BroadPhaseGrid::ForEachNear(const Aabb& box, Visit&& visit) const {
    for (int item : large_) visit(item);
    if (entries_.empty()) return;
    const CellRange r = RangeOf(box);
    const int x0 = std::max(r.x0, extent_.x0), x1 = std::min(r.x1, extent_.x1);
    const int z0 = std::max(r.z0, extent_.z0), z1 = std::min(r.z1, extent_.z1);
    for (int x = x0; x <= x1; ++x)
        for (int z = z0; z <= z1; ++z) ForEachInCell(x, z, visit);
}

template <class Visit>
void BroadPhaseGrid::ForEachAlongRay(const Ray& ray, float maxDistance, Visit&& visit) const {
    float bound = maxDistance;
    for (int item : large_) visit(item, bound);
    if (entries_.empty()) return;
    // Walk the cells under the ray's shadow on the ground; t is the distance along the ray.
    const float dx = ray.direction.x, dz = ray.direction.z;
    int x = CellOf(ray.origin.x), z = CellOf(ray.origin.z);
    const int stepX = dx > 0 ? 1 : (dx < 0 ? -1 : 0);
    const int stepZ = dz > 0 ? 1 : (dz < 0 ? -1 : 0);
    const float inf = INFINITY;
    const float deltaX = stepX ? cellSize_ / std::fabs(dx) : inf;
    const float deltaZ = stepZ ? cellSize_ / std::fabs(dz) : inf;
    float nextX = stepX ? ((static_cast<float>(x + (stepX > 0)) * cellSize_) - ray.origin.x) / dx : inf;
    float nextZ = stepZ ? ((static_cast<float>(z + (stepZ > 0)) * cellSize_) - ray.origin.z) / dz : inf;
    for (;;) {
        const bool leftX = (stepX >= 0 && x > extent_.x1) || (stepX <= 0 && x < extent_.x0);
        const bool leftZ = (stepZ >= 0 && z > extent_.z1) || (stepZ <= 0 && z < extent_.z0);
        if (leftX || leftZ) return;   // past the occupied cells, never to come back
        ForEachInCell(x, z, [&](int item) { visit(item, bound); });
        const float cellEnd = std::min(nextX, nextZ);
        if (cellEnd >= bound || cellEnd == inf) return;
        if (nextX < nextZ) {
            x += stepX;
            nextX += deltaX;
        } else {
            z += stepZ;
            nextZ += deltaZ;
        }
    }
}

}  // namespace tw
