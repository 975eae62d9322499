#pragma once
// One running game: the objects of the loaded scene and the surviving ones,
// the clocks, timed calls and sequences, and the frame loop that steps them.
//
// One frame (Step): frame-start systems (touches to widgets) → fixed steps (0.02 s of game time each, as many as game
// time allows, with the fixed-step systems such as physics after each) →
// start steps → frame steps → due timed calls and sequences → late steps →
// objects destroyed this frame go. Input comes before Step, drawing after it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Template.h"
#include "platform/time/AsyncOperation.h"
#include "platform/time/Sequencer.h"
#include "platform/time/Time.h"
#include "platform/time/TimedCalls.h"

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

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    TimedCalls& timedCalls() { return timedCalls_; }
    Sequencer& sequencer() { return sequencer_; }

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A fresh copy of a template: its recipe runs on a new root named after the
    // template; creation steps run once the whole copy is made.
    GameObject* Instantiate(const Template& recipe, GameObject* parent = nullptr);
    void Destroy(GameObject& object, float delay = 0.f);
    void DestroyImmediate(GameObject& object);
    void DontDestroyOnLoad(GameObject& object);

    // The first active object of that name, searching every hierarchy.
    GameObject* Find(std::string_view name) const;
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }

    // Builds a scene now, replacing the loaded one; surviving objects stay.
    void LoadScene(std::string_view name);
    // The same at the start of the next frame; the operation completes then.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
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

    // One frame of `deltaTime` unscaled seconds (already capped by the caller).
    // `realElapsed` is the wall-clock time that passed (defaults to the frame time).
    void Step(float deltaTime, float realElapsed = -1.f);

    // Called by objects and components as their state changes.
    void ActivateComponent(Component& component);
    void DeactivateComponent(Component& component);
    void AdoptRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& object);
    bool IsConstructing() const { return constructionDepth_ > 0; }

private:
    enum List { kUpdateList = 0, kFixedList = 1, kLateList = 2 };
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };

    void RunFixedSteps();
    void RunStartSteps();
    void RunList(List list);
    void Enlist(Component& component, List list);
    void Delist(Component& component, List list);
    void CompactLists();
    void RunDelayedDestroys();
    void DestroyMarked();
    void BeginConstruction() { ++constructionDepth_; }
    void EndConstruction();
    void TearDown(GameObject& object);
    void ReplaceScene(const std::string& name);
    void ApplyPendingSceneLoad();

    Time time_;
    TimedCalls timedCalls_;
    Sequencer sequencer_;
    std::vector<std::unique_ptr<GameObject>> roots_;
    std::vector<Component*> lists_[3];
    bool listDirty_[3] = {false, false, false};
    std::vector<Ref<Component>> startQueue_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<FixedStepSystem*> fixedSystems_;
    std::vector<FrameStartSystem*> frameStartSystems_;
    std::vector<std::unique_ptr<WorldService>> services_;
    int constructionDepth_ = 0;
    std::vector<Ref<Component>> pendingActivation_;  // components met while a copy was being made
    std::string sceneName_;
    std::string pendingScene_;
    std::shared_ptr<AsyncOperation> pendingLoad_;
};

}  // namespace tw
