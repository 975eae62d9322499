#pragma once
// Something the main camera draws. A renderer is shown while it is enabled on
// an active object. Its material is shared until material() is asked for,
// which gives this renderer its own copy (a hit flash then tints one tank,
// not every tank of the template).

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace tw {

class SceneBatch;

class Renderer : public Component {
public:
    // Drawing turn: lower turns first, depth order within a turn. The ground
    // and marks on it take turns below 0 so that nothing sinks under them.
    int renderQueue = 0;

    const MaterialPtr& sharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr m);
    Material& material();

    // Adds this renderer's triangles in world space.
    virtual void Draw(SceneBatch& batch) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    explicit Renderer(MaterialPtr m);

private:
    MaterialPtr material_;
    bool ownsMaterial_ = false;
};

// The renderers shown in one world, in the order they were shown.
class RenderList : public WorldService {
public:
    explicit RenderList(World&) {}
    const std::vector<Renderer*>& renderers() const { return renderers_; }
    void Add(Renderer& r) { renderers_.push_back(&r); }
    void Remove(const Renderer& r) { std::erase(renderers_, &r); }

private:
    std::vector<Renderer*> renderers_;
};

}  // namespace tw
