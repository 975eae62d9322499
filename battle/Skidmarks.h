#pragma once
// The tyre marks of the battle, shared by every wheel: a ring of 50 mark
// sections reused in turn, all in one mesh (4 vertices and 2 triangles a
// section) whose vertex alpha is the section's intensity. A section joins
// the edges of the section it continues to its own, so a trail is a strip.

#include <array>
#include <cstdint>

#include "platform/core/Vec.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace tw {

class Skidmarks : public Component {
public:
    static constexpr int MAX_MARKS = 50;
    static constexpr float MARK_WIDTH = 1.5f;
    static constexpr float GROUND_OFFSET = 0.02f;
    static constexpr float MIN_DISTANCE = 0.25f;
    static constexpr Color kMarkColor{0.09f, 0.08f, 0.07f, 0};

    struct MarkSection {
        Vec3 Pos;
        Vec3 Normal;
        Vec3 Tangent;
        Vec3 Posl;
        Vec3 Posr;
        float intensity = 0;
        std::uint8_t Intensity = 0;
        int LastIndex = -1;
    };

    void OnCreate() override;

    // Adds a section at `pos`, continuing section `lastIndex` (−1 starts a
    // trail); returns the section the trail now ends in. A continuing mark
    // closer than MIN_DISTANCE to its predecessor is not added.
    int AddSkidMark(const Vec3& pos, const Vec3& normal, float intensity, int lastIndex);
    // Lowers every section's intensity by `amount`, not below 0.
    void Fade(float amount);

    const MarkSection& section(int index) const { return skidmarks_[static_cast<std::size_t>(index)]; }
    const MeshPtr& mesh() const { return mesh_; }
    int markIndex() const { return markIndex_; }

private:
    void PlaceEdges(MarkSection& mark, const Vec3& across) const;
    void WriteSection(int index);
    void WriteIntensity(int index);

    std::array<MarkSection, MAX_MARKS> skidmarks_{};
    int markIndex_ = 0;
    MeshPtr mesh_;
};

}  // namespace tw
