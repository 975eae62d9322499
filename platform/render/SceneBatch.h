#pragma once
// The triangles of one camera's view of the scene. Drawables add triangles in
// world space; the batch culls the ones turned away, shades them flat from
// the sun and the ambient light, clips them at the near plane, projects them
// to pixels and, on Flush, draws them farthest first.

#include <vector>

#include "platform/core/Mat4.h"
#include "platform/render/Canvas.h"
#include "platform/render/Material.h"

namespace tw {

class Camera;
class SceneLight;

class SceneBatch {
public:
    void Begin(const Camera& camera, const SceneLight& light);
    // The drawing turn of the triangles added next.
    void SetTurn(int queue) { queue_ = queue; }
    void AddTriangle(const Vec3 world[3], const Vec2 meshUv[3], const Color* vertexColors, const Material& m);
    // Draws what was added, back to front, and empties the batch.
    void Flush(Canvas& canvas);

    int triangleCount() const { return static_cast<int>(triangles_.size()); }
    // Camera axes in world space, for sprites that face the camera.
    const Vec3& cameraRight() const { return cameraRight_; }
    const Vec3& cameraUp() const { return cameraUp_; }

private:
    struct ViewVertex {
        Vec3 view;   // camera space
        Vec2 uv;
        Color color;
    };
    struct Triangle {
        CanvasVertex v[3];
        const Texture* texture;
    };
    // Where a triangle goes in the drawing order: by queue, then farthest
    // first; the index keeps the order of adding among equals.
    struct SortKey {
        int queue;
        float depth;
        int index;
    };

    Color Shade(const Vec3& normal, const Material& m) const;
    void Emit(const ViewVertex& a, const ViewVertex& b, const ViewVertex& c, const Texture* texture);
    CanvasVertex Project(const ViewVertex& v) const;

    Mat4 worldToCamera_;
    Mat4 projection_;
    Rect pixels_;
    Vec3 cameraPosition_;
    Vec3 cameraForward_;
    Vec3 cameraRight_;
    Vec3 cameraUp_;
    bool orthographic_ = false;
    float near_ = 0.3f;
    float far_ = 1000.f;
    Color ambient_;
    Color sun_;
    Vec3 sunDirection_;

    std::vector<Triangle> triangles_;
    std::vector<SortKey> order_;
    int queue_ = 0;
    std::vector<CanvasVertex> run_;
};

}  // namespace tw
