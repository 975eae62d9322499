#include "platform/physics/BroadPhaseGrid.h"

namespace tw {

namespace {
// Far enough for any battlefield, near enough that cell numbers cannot overflow.
constexpr float kMaxCoordinate = 1e6f;
}

int BroadPhaseGrid::CellOf(float coordinate) const {
    const float clamped = std::clamp(coordinate, -kMaxCoordinate, kMaxCoordinate);
    return static_cast<int>(std::floor(clamped * inverseCell_));
}

BroadPhaseGrid::CellRange BroadPhaseGrid::RangeOf(const Aabb& box) const {
    return {CellOf(box.min.x), CellOf(box.min.z), CellOf(box.max.x), CellOf(box.max.z)};
}

void BroadPhaseGrid::Clear(int itemCount) {
    ranges_.assign(static_cast<std::size_t>(itemCount), CellRange{});
    items_.clear();
    large_.clear();
    entryCount_ = 0;
    extent_ = CellRange{};
}

void BroadPhaseGrid::Insert(int item, const Aabb& area) {
    const CellRange r = RangeOf(area);
    ranges_[static_cast<std::size_t>(item)] = r;
    if (r.CellCount() > kMaxCellsPerItem) {
        large_.push_back(item);
        return;
    }
    items_.push_back(item);
    entryCount_ += static_cast<std::size_t>(r.CellCount());
    if (extent_.Empty()) {
        extent_ = r;
        return;
    }
    extent_ = {std::min(extent_.x0, r.x0), std::min(extent_.z0, r.z0), std::max(extent_.x1, r.x1),
               std::max(extent_.z1, r.z1)};
}

void BroadPhaseGrid::Build() {
    // A bucket for every two entries keeps the cells of different places mostly apart, and the
    // pair walk over the buckets short.
    std::uint32_t buckets = 16;
    while (buckets * 2 < entryCount_) buckets <<= 1;
    bucketMask_ = buckets - 1;
    bucketStart_.assign(buckets + 1, 0);
    entries_.resize(entryCount_);
    for (int item : items_) {
        const CellRange& r = ranges_[static_cast<std::size_t>(item)];
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z) ++bucketStart_[BucketOf(x, z) + 1];
    }
    for (std::uint32_t b = 1; b <= buckets; ++b) bucketStart_[b] += bucketStart_[b - 1];
    // Fill each bucket from its end, then its start is where the filling stopped.
    for (std::uint32_t b = 0; b < buckets; ++b) bucketStart_[b] = bucketStart_[b + 1];
    for (int item : items_) {
        const CellRange& r = ranges_[static_cast<std::size_t>(item)];
        for (int x = r.x0; x <= r.x1; ++x)
            for (int z = r.z0; z <= r.z1; ++z)
                entries_[--bucketStart_[BucketOf(x, z)]] = {x, z, static_cast<std::uint32_t>(item), x == r.x0, z == r.z0};
    }
}

}  // namespace tw
