#include "platform/scene/Transform.h"

#include <cmath>

#include "platform/scene/GameObject.h"

namespace tw {

namespace {
Vec3 DivideSafely(const Vec3& v, const Vec3& s) {
    auto div = [](float a, float b) { return std::fabs(b) > 1e-8f ? a / b : 0.f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
}  // namespace

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

int Transform::childCount() const { return owner_.childCount(); }

Transform* Transform::GetChild(int index) const {
    GameObject* child = owner_.GetChild(index);
    return child ? &child->transform() : nullptr;
}

Transform* Transform::Find(std::string_view path) const {
    GameObject* found = owner_.FindChild(path);
    return found ? &found->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    owner_.SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

Vec3 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& worldPosition) {
    const Transform* p = parent();
    localPosition_ = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
}

Quat Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quat& worldRotation) {
    const Transform* p = parent();
    localRotation_ = p ? (p->rotation().Inverse() * worldRotation).Normalized() : worldRotation;
}

Vec3 Transform::lossyScale() const {
    const Transform* p = parent();
    return p ? Scale(p->lossyScale(), localScale_) : localScale_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    const Vec3 inParent = localPosition_ + localRotation_ * Scale(localScale_, local);
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    const Transform* p = parent();
    const Vec3 inParent = p ? p->InverseTransformPoint(world) : world;
    return DivideSafely(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

void Transform::Translate(const Vec3& offset, Space space) {
    SetPosition(position() + (space == Space::Self ? rotation() * offset : offset));
}

void Transform::Rotate(const Vec3& axis, float degrees, Space space) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    if (space == Space::Self) localRotation_ = (localRotation_ * turn).Normalized();
    else SetRotation((turn * rotation()).Normalized());
}

void Transform::RotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    const Quat turn = Quat::AngleAxis(degrees, axis);
    SetPosition(point + turn * (position() - point));
    SetRotation((turn * rotation()).Normalized());
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& up) {
    const Vec3 direction = worldTarget - position();
    if (direction.SqrLength() > 0) SetRotation(Quat::LookRotation(direction, up));
}

}  // namespace tw
