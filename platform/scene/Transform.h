/*
 * Holds three local values and derives the world ones from them and the parent chain. Local
 * setters write one field, while world setters convert through the parent first, so their result
 * depends on where the parents stand at the time of the call. A parent moved later carries the
 * object along. The tree itself lives in the owning SceneObject, to which the link functions
 * forward.
 */
#pragma once
// Position, rotation and scale of an object relative to its parent, and the
// conversions between local and world space.

#include <string_view>

#include "platform/core/Quat.h"
#include "platform/core/Vec.h"

namespace tw {

class SceneObject;

enum class Space { Local, World };

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    // Bound to one owner by reference; a copy would answer for the same object with separate
    // values.
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& owner() const { return owner_; }
    Transform* parent() const;
    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by a path of child names, "panel/bg"; null when absent.
    Transform* Find(std::string_view path) const;
    void SetParent(Transform* newParent, bool keepWorldPlacement = true);

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p) { localPosition_ = p; }
    void SetLocalRotation(const Quat& q) { localRotation_ = q; }
    void SetLocalScale(const Vec3& s) { localScale_ = s; }
    // The angles are recomputed from the quaternion, so they may read back differently from what
    // was set.
    Vec3 localEuler() const { return localRotation_.ToEuler(); }
    void SetLocalEuler(const Vec3& deg) { localRotation_ = Quat::FromEuler(deg); }

    Vec3 worldPosition() const;
    void SetWorldPosition(const Vec3& at);
    Quat worldRotation() const;
    void SetWorldRotation(const Quat& turn);
    Vec3 worldEuler() const { return worldRotation().ToEuler(); }
    void SetWorldEuler(const Vec3& deg) { SetWorldRotation(Quat::FromEuler(deg)); }
    Vec3 worldScale() const;

    // Directions follow rotation alone; scale does not stretch them.
    Vec3 forward() const { return worldRotation() * Vec3::Forward(); }
    Vec3 right() const { return worldRotation() * Vec3::Right(); }
    Vec3 up() const { return worldRotation() * Vec3::Up(); }

    Vec3 LocalToWorldPoint(const Vec3& local) const;
    Vec3 WorldToLocalPoint(const Vec3& world) const;

    void Translate(const Vec3& offset, Space space = Space::Local);
    void Rotate(const Vec3& axis, float degrees, Space space = Space::Local);
    void LookAt(const Vec3& worldTarget, const Vec3& up = Vec3::Up());

private:
    SceneObject& owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    // One is the neutral scale; zero would flatten the object and its children.
    Vec3 localScale_ = Vec3::One();
};

}  // namespace tw
