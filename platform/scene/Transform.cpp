/*
 * Converts between local and world space by recursing up the parents. Nothing is cached: a world
 * value is worked out afresh at each call, so moving a parent needs no update of its children, and
 * the cost grows with depth. Parent and child links are read through the owning SceneObject.
 */
#include "platform/scene/Transform.h"

#include <cmath>

#include "platform/scene/SceneObject.h"

namespace tw {

namespace {
Vec3 DivideSafely(const Vec3& v, const Vec3& s) {
    // A flattened axis cannot be inverted, so its local coordinate becomes 0 instead of infinity.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : 0.f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

Transform* Transform::parent() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return owner_.childCount(); }

Transform* Transform::GetChild(int index) const {
    SceneObject* child = owner_.GetChild(index);
    return child ? &child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    SceneObject* found = owner_.FindChild(path);
    return found ? &found->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool keepWorldPlacement) {
    owner_.SetParent(newParent ? &newParent->owner() : nullptr, keepWorldPlacement);
}

Vec3 Transform::worldPosition() const {
    const Transform* p = parent();
    return p ? p->LocalToWorldPoint(localPosition_) : localPosition_;
}

void Transform::SetWorldPosition(const Vec3& at) {
    const Transform* p = parent();
    localPosition_ = p ? p->WorldToLocalPoint(at) : at;
}

Quat Transform::worldRotation() const {
    const Transform* p = parent();
    return p ? p->worldRotation() * localRotation_ : localRotation_;
}

void Transform::SetWorldRotation(const Quat& turn) {
    const Transform* p = parent();
    // World is parent times local, so local is the parent's inverse times world, in that order.
    // Normalizing keeps rounding from building up.
    localRotation_ = p ? (p->worldRotation().Inverse() * turn).Normalized() : turn;
}

Vec3 Transform::worldScale() const {
    const Transform* p = parent();
    // Multiplied per axis, without regard to rotation between the levels.
    return p ? Scale(p->worldScale(), localScale_) : localScale_;
}

Vec3 Transform::LocalToWorldPoint(const Vec3& local) const {
    // Scale, then turn, then move: point 3 with scale 2 and position 1, unturned, gives 7.
    const Vec3 inParent = localPosition_ + localRotation_ * Scale(localScale_, local);
    const Transform* p = parent();
    return p ? p->LocalToWorldPoint(inParent) : inParent;
}

Vec3 Transform::WorldToLocalPoint(const Vec3& world) const {
    const Transform* p = parent();
    // The outer parents are undone first, then this level's move, turn and scale.
    const Vec3 inParent = p ? p->WorldToLocalPoint(world) : world;
    return DivideSafely(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

void Transform::Translate(const Vec3& offset, Space space) {
    SetWorldPosition(worldPosition() + (space == Space::Local ? worldRotation() * offset : offset));
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    // Multiplying on the right turns about the object's own axis, on the left about a world axis.
    if (space == Space::Local) localRotation_ = (localRotation_ * turn).Normalized();
    else SetWorldRotation((turn * worldRotation()).Normalized());
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    const Vec3 direction = worldTarget - worldPosition();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (direction.SqrLength() > 0) SetWorldRotation(Quat::LookAlong(direction, up));
}

}  // namespace tw
