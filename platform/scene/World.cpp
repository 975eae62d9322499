/*
 * Runs the frame and the life of objects and components. Step advances the clock, then runs fixed,
 * first-frame, frame and late steps in that order, and frees marked objects at the end. Components
 * enter the step lists through ActivateComponent and leave through DeactivateComponent; the lists
 * hold raw pointers, so a component must be delisted before it is freed, which TearDown does by
 * deactivating it. During construction, activation is queued until the outermost EndConstruction.
 * The queues of objects and components hold weak references, checked when used.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace tw {

namespace {
World* currentWorld = nullptr;
// Lets a fixed step that falls due exactly now run despite rounding in the summed times.
constexpr double kTimeEpsilon = 1e-9;
constexpr std::size_t kAskAhead = 16;

// Components lie all over the heap: while one runs, ask for the memory of the one kAskAhead
// places on, and for the object of the one half as far (whose own memory came by then).
void AskAhead(const std::vector<Component*>& entries, std::size_t i) {
    const std::size_t far = i + kAskAhead, near = i + kAskAhead / 2;
    if (far < entries.size() && entries[far]) __builtin_prefetch(entries[far]);
    if (near < entries.size() && entries[near]) __builtin_prefetch(&entries[near]->owner());
}
}  // namespace

World* World::Current() { return currentWorld; }
void World::SetCurrent(World* world) { currentWorld = world; }

World::World() : sequencer_(clock_) {}

// Roots go first, so that their components' last steps still find the services.
World::~World() {
    while (!roots_.empty()) DestroyNow(*roots_.back());
    while (!services_.empty()) services_.pop_back();  // newest first: later services may use earlier ones
    if (currentWorld == this) currentWorld = nullptr;
}

SceneObject& World::CreateObject(std::string name, SceneObject* parent) {
    auto object = std::make_unique<SceneObject>(*this, std::move(name));
    SceneObject& placed = *object;
    if (parent) {
        placed.parent_ = parent;
        placed.active_ = parent->active_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return placed;
}

SceneObject* World::MakeCopy(const Template& recipe, SceneObject* parent) {
    if (!recipe.IsSet()) {
        Log::Error("cannot copy template \"" + recipe.name() + "\": it has no recipe");
        return nullptr;
    }
    // Holds activation back until the recipe is done, so creation steps see the finished object.
    BeginConstruction();
    SceneObject& root = CreateObject(recipe.name(), parent);
    recipe.Build(root);
    EndConstruction();
    return root.IsDestroyed() ? nullptr : &root;
}

void World::EndConstruction() {
    // A copy made inside a recipe takes the depth from 2 to 1 and leaves its activations to the
    // outer end.
    if (--constructionDepth_ > 0) return;
    // Creation steps run in the order the components were added.
    for (std::size_t i = 0; i < pendingActivation_.size(); ++i) {
        Component* c = pendingActivation_[i].get();
        if (c && c->owner().isActive()) ActivateComponent(*c);
    }
    pendingActivation_.clear();
}

// OnCreate runs once in a component's life, even when the component is disabled; OnActivate runs
// each time it goes live. live_ is set before OnActivate so that a nested call returns early.
void World::ActivateComponent(Component& c) {
    if (IsConstructing()) {
        pendingActivation_.push_back(Ref<Component>(c));
        return;
    }
    if (!c.created_) {
        c.created_ = true;
        c.OnCreate();
    }
    // Tested after OnCreate, which may have switched the component or its object off.
    if (c.live_ || !c.enabled_ || !c.owner().isActive()) return;
    c.live_ = true;
    c.OnActivate();
    if (!c.live_) return;  // OnActivate switched it off again
    if (c.steps_ & Component::kFrame) Enlist(c, kFrameList);
    if (c.steps_ & Component::kFixedStep) Enlist(c, kFixedList);
    if (c.steps_ & Component::kLateFrame) Enlist(c, kLateList);
    // Switching off and on again before the next first-frame pass must not queue the component
    // twice.
    if (!c.firstFrameRan_ && !c.firstFrameQueued_) {
        c.firstFrameQueued_ = true;
        firstFrameQueue_.push_back(Ref<Component>(c));
    }
}

void World::DeactivateComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    for (int list = 0; list < 3; ++list) Delist(c, static_cast<List>(list));
    sequencer_.StopAll(&c);
    c.OnDeactivate();
}

void World::Enlist(Component& c, List list) {
    if (c.listIndex_[list] >= 0) return;
    c.listIndex_[list] = static_cast<int>(lists_[list].size());
    lists_[list].push_back(&c);
}

void World::Delist(Component& c, List list) {
    const int index = c.listIndex_[list];
    if (index < 0) return;
    // Left as a null hole: erasing would shift the entries under a running RunList and make other
    // components' indexes wrong.
    lists_[list][static_cast<std::size_t>(index)] = nullptr;
    c.listIndex_[list] = -1;
    listDirty_[list] = true;
}

// Closes the holes in order: [A, null, C] becomes [A, C] and C's index goes from 2 to 1. It must
// not run during a RunList pass, whose positions it would shift.
void World::CompactLists() {
    for (int list = 0; list < 3; ++list) {
        if (!listDirty_[list]) continue;
        auto& entries = lists_[list];
        std::size_t kept = 0;
        for (Component* c : entries) {
            if (!c) continue;
            c->listIndex_[list] = static_cast<int>(kept);
            entries[kept++] = c;
        }
        entries.resize(kept);
        listDirty_[list] = false;
    }
}

// With a delay the object is not yet marked: delay 2 at game time 10 falls due at 12, so a stopped
// game clock holds it back. Without one it is marked now and freed by DestroyMarked.
void World::Destroy(SceneObject& object, float delay) {
    if (object.destroyed_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<SceneObject>(object), clock_.gameTime + delay});
        return;
    }
    object.destroyed_ = true;
    destroyQueue_.push_back(Ref<SceneObject>(object));
}

// Frees nothing itself. Components are deactivated first, then the children torn down, then
// OnRemove called, so a child's OnRemove comes before its parent's. A component that never had
// OnCreate gets no OnRemove.
void World::TearDown(SceneObject& object) {
    object.destroyed_ = true;
    if (object.active_) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) DeactivateComponent(*object.components_[i]);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.created_) c.OnRemove();
    }
}

void World::DestroyNow(SceneObject& object) {
    // Weak, because a step in TearDown may free the object and leave the plain reference unusable.
    const Ref<SceneObject> alive(object);
    TearDown(object);
    if (!alive) return;  // a destruction step already took it
    if (SceneObject* parent = object.parent_) {
        auto& siblings = parent->children_;
        const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
        if (it != siblings.end()) siblings.erase(it);
    } else {
        ReleaseRoot(object).reset();
    }
}

void World::KeepAcrossScenes(SceneObject& object) {
    SceneObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

SceneObject* World::Find(std::string_view name) const {
    struct Search {
        static SceneObject* In(SceneObject& o, std::string_view wanted) {
            if (!o.isActive()) return nullptr;
            if (o.name() == wanted) return &o;
            for (int i = 0; i < o.childCount(); ++i)
                if (SceneObject* found = In(*o.GetChild(i), wanted)) return found;
            return nullptr;
        }
    };
    for (const auto& root : roots_)
        if (SceneObject* found = Search::In(*root, name)) return found;
    return nullptr;
}

void World::AdoptRoot(std::unique_ptr<SceneObject> object) { roots_.push_back(std::move(object)); }

std::unique_ptr<SceneObject> World::ReleaseRoot(SceneObject& object) {
    // From the newest: the roots that come and go most (one-off effects) were made last.
    const auto found = std::find_if(roots_.rbegin(), roots_.rend(), [&](const auto& r) { return r.get() == &object; });
    if (found == roots_.rend()) return nullptr;
    // base() points one past the element, so stepping once first gives the element itself; erase
    // needs a forward iterator.
    const auto it = std::next(found).base();
    std::unique_ptr<SceneObject> released = std::move(*it);
    roots_.erase(it);
    return released;
}

void World::ReplaceScene(const std::string& name) {
    const SceneRecipe* recipe = Recipes::FindScene(name);
    if (!recipe) {
        Log::Error("no scene named \"" + name + "\"");
        return;
    }
    // Weak references, because tearing down one root may free or add others and so change roots_.
    std::vector<Ref<SceneObject>> leaving;
    for (const auto& root : roots_)
        if (!root->persistent_) leaving.push_back(Ref<SceneObject>(*root));
    for (const auto& ref : leaving)
        if (SceneObject* object = ref.get()) DestroyNow(*object);
    sceneName_ = name;
    BeginConstruction();
    (*recipe)(*this);
    EndConstruction();
}

void World::LoadScene(std::string_view name) { ReplaceScene(std::string(name)); }

std::shared_ptr<PendingWork> World::BeginSceneLoad(std::string_view name) {
    if (pendingLoad_) pendingLoad_->done = true;  // a newer request replaces an unstarted one
    pendingScene_ = std::string(name);
    pendingLoad_ = std::make_shared<PendingWork>();
    return pendingLoad_;
}

void World::ApplyPendingSceneLoad() {
    if (!pendingLoad_) return;
    // Taken out first, so a load requested while the new scene is built stays pending for the next
    // Step.
    const auto load = std::move(pendingLoad_);
    pendingLoad_.reset();
    ReplaceScene(pendingScene_);
    load->progress = 1;
    load->done = true;
}

// Registered once however often it is added; held by raw pointer, so it must be removed before it
// dies.
void World::AddFixedStepSystem(FixedStepSystem& system) {
    if (std::find(fixedSystems_.begin(), fixedSystems_.end(), &system) == fixedSystems_.end())
        fixedSystems_.push_back(&system);
}

void World::RemoveFixedStepSystem(FixedStepSystem& system) { std::erase(fixedSystems_, &system); }

void World::AddFrameStartSystem(FrameStartSystem& system) {
    if (std::find(frameStartSystems_.begin(), frameStartSystems_.end(), &system) == frameStartSystems_.end())
        frameStartSystems_.push_back(&system);
}

void World::RemoveFrameStartSystem(FrameStartSystem& system) { std::erase(frameStartSystems_, &system); }

void World::Step(float frameTime, float realElapsed) {
    ApplyPendingSceneLoad();
    ++clock_.frameCount;
    clock_.unscaledFrameTime = frameTime;
    clock_.unscaledTime += frameTime;
    clock_.realTime += realElapsed >= 0 ? realElapsed : frameTime;
    clock_.frameTime = frameTime * clock_.timeScale;
    clock_.gameTime += clock_.frameTime;

    for (std::size_t i = 0; i < frameStartSystems_.size(); ++i) frameStartSystems_[i]->FrameStart();
    RunFixedSteps();
    RunFirstFrameSteps();
    RunList(kFrameList);
    RunDelayedDestroys();
    timedCalls_.RunDue(clock_.gameTime);
    sequencer_.ResumeDue();
    RunList(kLateList);
    DestroyMarked();
    CompactLists();
}

void World::RunFixedSteps() {
    if (clock_.timeScale <= 0) return;
    const float frameDelta = clock_.frameTime;
    // Code that reads frameTime during a fixed step gets the fixed length; the frame's own value
    // is put back after the loop.
    clock_.frameTime = clock_.fixedStep;
    // With fixedStep 0.02 and 0.05 of game time from zero, steps run for 0.02 and 0.04; the
    // remaining 0.01 carries over.
    while (clock_.fixedStepTime + clock_.fixedStep <= clock_.gameTime + kTimeEpsilon) {
        clock_.fixedStepTime += clock_.fixedStep;
        RunList(kFixedList);
        for (std::size_t i = 0; i < fixedSystems_.size(); ++i) fixedSystems_[i]->FixedStep(clock_.fixedStep);
    }
    clock_.frameTime = frameDelta;
}

void World::RunFirstFrameSteps() {
    // The queue may grow while it runs; components activated by a first-frame step get theirs in
    // the same pass.
    for (std::size_t i = 0; i < firstFrameQueue_.size(); ++i) {
        Component* c = firstFrameQueue_[i].get();
        if (!c) continue;
        c->firstFrameQueued_ = false;
        if (c->live_ && !c->firstFrameRan_) {
            c->firstFrameRan_ = true;
            c->OnFirstFrame();
        }
    }
    firstFrameQueue_.clear();
}

void World::RunList(List list) {
    auto& entries = lists_[list];
    const std::size_t count = entries.size();  // components added during the pass wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        AskAhead(entries, i);
        Component* c = entries[i];
        // A null entry was delisted. Fixed steps come before first-frame ones in Step, so a fresh
        // component is passed over until its OnFirstFrame has run.
        if (!c || !c->firstFrameRan_) continue;
        switch (list) {
            case kFrameList: c->OnFrame(); break;
            case kFixedList: c->OnFixedStep(); break;
            case kLateList: c->OnLateFrame(); break;
        }
    }
}

void World::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    for (std::size_t i = 0; i < delayedDestroys_.size(); ++i) {
        DelayedDestroy& entry = delayedDestroys_[i];
        if (entry.due > clock_.gameTime) continue;
        if (SceneObject* object = entry.object.get()) Destroy(*object);
        entry.object.Reset();
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
}

void World::DestroyMarked() {
    // OnRemove may mark more objects; they join the queue and go in the same pass.
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
        if (SceneObject* object = destroyQueue_[i].get()) DestroyNow(*object);
    destroyQueue_.clear();
}

}  // namespace tw
