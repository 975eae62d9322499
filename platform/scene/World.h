#pragma once
// One running game: the objects of the loaded scene and the surviving ones,
// the clocks, timed calls and sequences, and the frame loop that steps them.
//
// One frame (Step): frame-start systems (touches to widgets) → OnFixedStep
// (0.02 s of game time each, as many as game time allows, with the fixed-step
// systems such as physics after each) → OnFirstFrame of new components →
// OnFrame → due timed calls and sequences → OnLateFrame → objects destroyed
// this frame go. Input comes before Step, drawing after it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/scene/Template.h"
#include "platform/time/PendingWork.h"
#include "platform/time/Sequencer.h"
#include "platform/time/Clock.h"
#include "platform/scene/TimedCalls.h"

namespace tw {

// Work that runs after the components' fixed steps, such as physics.
class FixedStepSystem {
public:
    virtual ~FixedStepSystem() = default;
    virtual void FixedStep(float dt) = 0;
};

// Work that runs at the start of a frame, before the fixed steps, such as
// handing this frame's touches to the widgets under them.
class FrameStartSystem {
public:
    virtual ~FrameStartSystem() = default;
    virtual void FrameStart() = 0;
};

// Engine parts that live as long as their world (physics, drawing lists,
// sound). One of each type, made on first use with the world as argument,
// and destroyed after every object is gone.
class WorldService {
public:
    virtual ~WorldService() = default;
};

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world of the running game (set by whoever runs the frame loop).
    static World* Current();
    static void SetCurrent(World* world);

    Clock& clock() { return clock_; }
    const Clock& clock() const { return clock_; }
    TimedCalls& timedCalls() { return timedCalls_; }
    Sequencer& sequencer() { return sequencer_; }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    // A fresh copy of a template: its recipe runs on a new root named after the
    // template; creation steps run once the whole copy is made.
    SceneObject* MakeCopy(const Template& recipe, SceneObject* parent = nullptr);
    void Destroy(SceneObject& object, float delay = 0.f);
    void DestroyNow(SceneObject& object);
    void KeepAcrossScenes(SceneObject& object);

    // The first active object of that name, searching every hierarchy.
    SceneObject* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<SceneObject>>& roots() const { return roots_; }

    // Builds a scene now, replacing the loaded one; surviving objects stay.
    void LoadScene(std::string_view name);
    // The same at the start of the next frame; the operation completes then.
    std::shared_ptr<PendingWork> BeginSceneLoad(std::string_view name);
    const std::string& sceneName() const { return sceneName_; }

    void AddFixedStepSystem(FixedStepSystem& system);
    void RemoveFixedStepSystem(FixedStepSystem& system);
    void AddFrameStartSystem(FrameStartSystem& system);
    void RemoveFrameStartSystem(FrameStartSystem& system);

    template <class T>
    T& Service() {
        for (const auto& service : services_)
            if (auto* found = dynamic_cast<T*>(service.get())) return *found;
        auto made = std::make_unique<T>(*this);
        T& placed = *made;
        services_.push_back(std::move(made));
        return placed;
    }
    template <class T>
    T* FindService() const {
        for (const auto& service : services_)
            if (auto* found = dynamic_cast<T*>(service.get())) return found;
        return nullptr;
    }

    // One frame of `frameTime` unscaled seconds (already capped by the caller).
    // `realElapsed` is the wall-clock time that passed (defaults to the frame time).
    void Step(float frameTime, float realElapsed = -1.f);

    // Called by objects and components as their state changes.
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void AdoptRoot(std::unique_ptr<SceneObject> object);
    std::unique_ptr<SceneObject> ReleaseRoot(SceneObject& object);
    bool IsConstructing() const { return constructionDepth_ > 0; }

private:
    enum List { kFrameList = 0, kFixedList = 1, kLateList = 2 };
    struct DelayedDestroy {
        Ref<SceneObject> object;
        double due;
    };

    void RunFixedSteps();
    void RunFirstFrameSteps();
    void RunList(List list);
    void Enlist(Component& component, List list);
    void Delist(Component& component, List list);
    void CompactLists();
    void RunDelayedDestroys();
    void DestroyMarked();
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    void TearDown(SceneObject& object);
    void ReplaceScene(const std::string& name);
    void ApplyPendingSceneLoad();

    Clock clock_;
    TimedCalls timedCalls_;
    Sequencer sequencer_;
    std::vector<std::unique_ptr<SceneObject>> roots_;
    std::vector<Component*> lists_[3];
    bool listDirty_[3] = {false, false, false};
    std::vector<Ref<Component>> firstFrameQueue_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<FixedStepSystem*> fixedSystems_;
    std::vector<FrameStartSystem*> frameStartSystems_;
    std::vector<std::unique_ptr<WorldService>> services_;
    int constructionDepth_ = 0;
    std::vector<Ref<Component>> pendingActivation_;  // components met while a copy was being made
    std::string sceneName_;
    std::string pendingScene_;
    std::shared_ptr<PendingWork> pendingLoad_;
};

}  // namespace tw
