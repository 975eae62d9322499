// The scene pass: culling, shading, depth order, visibility, materials and the dynamic mesh.

#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Camera.h"
#include "platform/render/Meshes.h"
#include "platform/render/MeshDrawable.h"
#include "platform/render/SceneLight.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteDrawable.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/World.h"
#include "platform/ui/FrameRenderer.h"

namespace tw {
namespace {

// Keeps every triangle it is asked to draw.
class RecordingCanvas : public Canvas {
public:
    // The vertices are copied but the texture is only pointed at, so it must outlive any use of
    // the record.
    struct Draw {
        const Texture* texture;
        std::vector<CanvasVertex> vertices;
    };
    std::vector<Draw> draws;

    int width() const override { return 1280; }
    int height() const override { return 720; }
    void Clear(const Color&) override { draws.clear(); }
    void SetClip(const Rect*) override {}
    // The inner braces build a vector from the range v to v + n, so the record stays valid when
    // the caller reuses its buffer.
    void DrawTriangles(const Texture* t, const CanvasVertex* v, int n) override { draws.push_back({t, {v, v + n}}); }
    // A character counts as half the pixel size wide: 4 characters at 20 px measure 40 by 20.
    Vec2 MeasureText(std::string_view text, int px) override { return {px * 0.5f * text.size(), float(px)}; }
    void DrawText(std::string_view, int, const Vec2*, const Color&) override {}

    // Joins the draws in call order, so front() belongs to the first triangle drawn and back() to
    // the last. The depth order test relies on this.
    std::vector<CanvasVertex> All() const {
        std::vector<CanvasVertex> out;
        for (const Draw& d : draws) out.insert(out.end(), d.vertices.begin(), d.vertices.end());
        return out;
    }
};

// Nothing here steps the world: a test changes objects directly and Frame() draws them as they
// stand.
class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1280, 720);
        SceneObject& eye = world.CreateObject("Main Camera");
        eye.transform().SetWorldPosition({0, 0, -10});
        eye.Attach<Camera>();
        // The vector points towards the sun, the same way as the normal of a box face turned to
        // the camera, so that face gets the full sunlight.
        world.Service<SceneLight>().sunDirection = Vec3{0, 0, -1};  // the sun behind the camera
        world.Service<SceneLight>().ambientColor = {0.2f, 0.2f, 0.2f, 1};
    }

    // Each box gets a material of its own, so recolouring one cannot change another. The world
    // owns the component behind the returned reference.
    MeshDrawable& Box(const char* name, Vec3 at, Color c, Vec3 size = {1, 1, 1}) {
        SceneObject& o = world.CreateObject(name);
        o.transform().SetWorldPosition(at);
        return o.Attach<MeshDrawable>(Meshes::Box(size), std::make_shared<Material>(Shading::Flat, c));
    }

    // Clearing first keeps an earlier frame's triangles out of the result. The vertices come back
    // as a copy, so a test can hold on to one frame while drawing the next.
    std::vector<CanvasVertex> Frame() {
        canvas.Clear(Color::Black());
        frame.Draw(world, canvas);
        return canvas.All();
    }

    World world;
    RecordingCanvas canvas;
    FrameRenderer frame;
};

TEST_F(RenderTest, BoxShowsOnlyItsFacesTurnedToTheCamera) {
    Box("box", {0, 0, 0}, Color::White());
    EXPECT_EQ(Frame().size(), 6u);  // straight on: the front face only, two triangles
}

TEST_F(RenderTest, FarTrianglesAreDrawnBeforeNearOnes) {
    Box("far", {0, 0, 5}, Color(1, 0, 0), {4, 4, 1});
    Box("near", {0, 0, 0}, Color(0, 0, 1));
    const auto v = Frame();
    // Six vertices for the front face of each box. The near one covers the middle of the far one,
    // so the order of drawing decides which is seen.
    ASSERT_EQ(v.size(), 12u);
    EXPECT_GT(v.front().color.r, 0.f);  // red, the far box, first
    EXPECT_GT(v.back().color.b, 0.f);   // blue, the near box, last
}

TEST_F(RenderTest, FaceToTheSunIsLitAndFlashRaisesIt) {
    MeshDrawable& box = Box("box", {0, 0, 0}, Color::White());
    // Only the lit front face is drawn, so any vertex would do for reading its brightness, about
    // 0.8.
    const float normal = Frame().front().color.r;
    EXPECT_NEAR(normal, 0.2f + 0.6f, 0.02f);  // ambient plus the sun at the default "_Color1"
    box.OwnMaterial().SetColor("_Color1", Color::White());
    EXPECT_GT(Frame().front().color.r, normal + 0.15f);
}

TEST_F(RenderTest, OwnMaterialCopyLeavesSharedOneAlone) {
    auto shared = std::make_shared<Material>(Shading::Unlit, Color(0.5f, 0.5f, 0.5f));
    MeshDrawable& a = Box("a", {-2, 0, 0}, Color::White());
    MeshDrawable& b = Box("b", {2, 0, 0}, Color::White());
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);
    // Asking for the own material gives this box a separate copy to change; the colour of the
    // shared one and the pointer held by b must stay as they were.
    a.OwnMaterial().SetColor(Color(1, 0, 0));
    EXPECT_EQ(shared->color(), Color(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(b.sharedMaterial(), shared);
}

TEST_F(RenderTest, HiddenDrawablesAndInactiveObjectsAreNotDrawn) {
    MeshDrawable& box = Box("box", {0, 0, 0}, Color::White());
    // The component's switch and the object's switch each hide the box alone, and both act on the
    // next draw without a world step.
    box.SetEnabled(false);
    EXPECT_TRUE(Frame().empty());
    box.SetEnabled(true);
    box.owner().SetActive(false);
    EXPECT_TRUE(Frame().empty());
    box.owner().SetActive(true);
    EXPECT_FALSE(Frame().empty());
}

TEST_F(RenderTest, GeometryCrossingTheNearPlaneIsCutNotDropped) {
    // A long floor from behind the camera to far ahead: only its part in front is drawn.
    SceneObject& floor = world.CreateObject("floor");
    floor.transform().SetWorldPosition({0, -2, 0});
    floor.Attach<MeshDrawable>(Meshes::Plane(10, 40), std::make_shared<Material>(Shading::Unlit));
    const auto v = Frame();
    ASSERT_FALSE(v.empty());
    for (const CanvasVertex& p : v) {
        EXPECT_TRUE(std::isfinite(p.position.x) && std::isfinite(p.position.y));
        // The camera is level, so the horizon is at mid-height, 360. A point behind the eye would
        // be mirrored above it by the perspective divide, which this limit catches; the extra 1
        // allows for rounding.
        EXPECT_LT(p.position.y, 360.f + 1);  // the floor lies below the horizon
    }
}

TEST_F(RenderTest, DynamicMeshColoursAreReadEachFrame) {
    auto mesh = Meshes::Quad(2, 2);
    mesh->colors.assign(mesh->vertices.size(), Color(1, 1, 1, 1));
    SceneObject& marks = world.CreateObject("skid");
    marks.Attach<MeshDrawable>(mesh, std::make_shared<Material>(Shading::Unlit));
    EXPECT_FLOAT_EQ(Frame().front().color.a, 1.f);
    // The test and the drawable share this mesh, so new colours need no further call to show up.
    for (Color& c : mesh->colors) c.a = 0.25f;
    EXPECT_FLOAT_EQ(Frame().front().color.a, 0.25f);
}

struct SheetCell {
    int index;
    Vec2 topLeftUv;  // texture coordinates, v down from the top row
};

class SpriteSheetCell : public RenderTest, public ::testing::WithParamInterface<SheetCell> {};

TEST_P(SpriteSheetCell, OffsetAndScalePickTheCell) {
    // The bullet sheet: 4 columns by 8 rows, cells counted from the top left.
    const int i = GetParam().index;
    auto m = std::make_shared<Material>(Shading::Unlit);
    m->SetMainTexture(std::make_shared<Texture>(64, 128));
    m->SetMainTextureScale({0.25f, 0.125f});
    // The material counts v from the bottom, the canvas from the top. Cell 5 is column 1, row 1:
    // the offset is (0.25, 0.75), the cell's top edge is at 0.875 from the bottom, and so v is
    // 0.125 from the top.
    m->SetMainTextureOffset({0.25f * (i % 4), 1 - 0.125f - 0.125f * (i / 4)});
    SceneObject& o = world.CreateObject("bullet");
    o.Attach<SpriteDrawable>(m, Vec2{1, 1});
    // The bounds start inside out so that the first vertex replaces them. If nothing is drawn the
    // spans come out as -1 and the size checks fail.
    float minU = 1, minV = 1, maxU = 0, maxV = 0;
    for (const CanvasVertex& v : Frame()) {
        minU = std::min(minU, v.uv.x), maxU = std::max(maxU, v.uv.x);
        minV = std::min(minV, v.uv.y), maxV = std::max(maxV, v.uv.y);
    }
    EXPECT_NEAR(minU, GetParam().topLeftUv.x, 1e-4f);
    EXPECT_NEAR(minV, GetParam().topLeftUv.y, 1e-4f);
    EXPECT_NEAR(maxU - minU, 0.25f, 1e-4f);
    EXPECT_NEAR(maxV - minV, 0.125f, 1e-4f);
}

// The cases are the first cell, the end of the first row, a cell in the second row and the last
// cell, so a mix-up of rows and columns shows.
INSTANTIATE_TEST_SUITE_P(Cells, SpriteSheetCell,
                         ::testing::Values(SheetCell{0, {0, 0}}, SheetCell{3, {0.75f, 0}},
                                           SheetCell{5, {0.25f, 0.125f}}, SheetCell{31, {0.75f, 0.875f}}));

}  // namespace
}  // namespace tw
