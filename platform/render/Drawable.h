#pragma once
// Something the main camera draws. A drawable is shown while it is enabled on
// an active object. Its material is shared until OwnMaterial() is asked for,
// which gives this drawable its own copy (a hit flash then tints one tank,
// not every tank of the template).

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace tw {

class SceneBatch;

class Drawable : public Component {
public:
    // Drawing turn: lower turns first, depth order within a turn. The ground,
    // the marks on it and the scenery standing on it take turns below 0, so
    // that nothing sinks under the ground and whatever moves over the field
    // (turn 0) is never hidden by a wall or an obstacle: painting big wall
    // triangles by their centre's depth would cover a tank beside them.
    static constexpr int kGroundTurn = -3;
    static constexpr int kMarkTurn = -2;
    static constexpr int kSceneryTurn = -1;
    int drawTurn = 0;

    const MaterialPtr& sharedMaterial() const { return material_; }
    void SetSharedMaterial(MaterialPtr m);
    Material& OwnMaterial();

    // Adds this drawable's triangles in world space.
    virtual void Draw(SceneBatch& batch) const = 0;

    void OnActivate() override;
    void OnDeactivate() override;

protected:
    explicit Drawable(MaterialPtr m);

private:
    friend class DrawList;
    MaterialPtr material_;
    bool ownsMaterial_ = false;
    int listIndex_ = -1;  // where the draw list holds it, while it does
};

// The drawables shown in one world, in the order they were shown.
// The drawables switched on, in the order they were. Taking one out leaves a
// hole that the next reading closes, so effects that come and go by the
// hundred cost no search.
class DrawList : public WorldService {
public:
    explicit DrawList(World&) {}
    const std::vector<Drawable*>& drawables();
    void Add(Drawable& d);
    void Remove(Drawable& d);

private:
    void Compact();

    std::vector<Drawable*> drawables_;
    int holes_ = 0;
};

}  // namespace tw
