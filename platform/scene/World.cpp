#include "platform/scene/World.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace tw {

namespace {
World* currentWorld = nullptr;
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

World* World::Current() { return currentWorld; }
void World::SetCurrent(World* world) { currentWorld = world; }

World::World() : sequencer_(time_) {}

World::~World() {
    while (!roots_.empty()) DestroyImmediate(*roots_.back());
    while (!services_.empty()) services_.pop_back();  // newest first: later services may use earlier ones
    if (currentWorld == this) currentWorld = nullptr;
}

GameObject& World::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& placed = *object;
    if (parent) {
        placed.parent_ = parent;
        placed.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(object));
    } else {
        roots_.push_back(std::move(object));
    }
    return placed;
}

GameObject* World::Instantiate(const Template& recipe, GameObject* parent) {
    if (!recipe.IsSet()) {
        Log::Error("cannot copy template \"" + recipe.name() + "\": it has no recipe");
        return nullptr;
    }
    BeginConstruction();
    GameObject& root = CreateObject(recipe.name(), parent);
    recipe.Build(root);
    EndConstruction();
    return root.IsDestroyed() ? nullptr : &root;
}

void World::EndConstruction() {
    if (--constructionDepth_ > 0) return;
    // Creation steps run in the order the components were added.
    for (std::size_t i = 0; i < pendingActivation_.size(); ++i) {
        Component* c = pendingActivation_[i].get();
        if (c && c->gameObject().activeInHierarchy()) ActivateComponent(*c);
    }
    pendingActivation_.clear();
}

void World::ActivateComponent(Component& c) {
    if (IsConstructing()) {
        pendingActivation_.push_back(Ref<Component>(c));
        return;
    }
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    if (c.live_ || !c.enabled_ || !c.gameObject().activeInHierarchy()) return;
    c.live_ = true;
    c.OnEnable();
    if (!c.live_) return;  // OnEnable switched it off again
    if (c.steps_ & Component::kUpdate) Enlist(c, kUpdateList);
    if (c.steps_ & Component::kFixedUpdate) Enlist(c, kFixedList);
    if (c.steps_ & Component::kLateUpdate) Enlist(c, kLateList);
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.push_back(Ref<Component>(c));
    }
}

void World::DeactivateComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    for (int list = 0; list < 3; ++list) Delist(c, static_cast<List>(list));
    sequencer_.StopAll(&c);
    c.OnDisable();
}

void World::Enlist(Component& c, List list) {
    if (c.listIndex_[list] >= 0) return;
    c.listIndex_[list] = static_cast<int>(lists_[list].size());
    lists_[list].push_back(&c);
}

void World::Delist(Component& c, List list) {
    const int index = c.listIndex_[list];
    if (index < 0) return;
    lists_[list][static_cast<std::size_t>(index)] = nullptr;
    c.listIndex_[list] = -1;
    listDirty_[list] = true;
}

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

void World::Destroy(GameObject& object, float delay) {
    if (object.destroyed_) return;
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<GameObject>(object), time_.time + delay});
        return;
    }
    object.destroyed_ = true;
    destroyQueue_.push_back(Ref<GameObject>(object));
}

void World::TearDown(GameObject& object) {
    object.destroyed_ = true;
    if (object.activeInHierarchy_) {
        for (std::size_t i = 0; i < object.components_.size(); ++i) DeactivateComponent(*object.components_[i]);
    }
    for (std::size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i]);
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component& c = *object.components_[i];
        if (c.awoken_) c.OnDestroy();
    }
}

void World::DestroyImmediate(GameObject& object) {
    const Ref<GameObject> alive(object);
    TearDown(object);
    if (!alive) return;  // a destruction step already took it
    if (GameObject* parent = object.parent_) {
        auto& siblings = parent->children_;
        const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == &object; });
        if (it != siblings.end()) siblings.erase(it);
    } else {
        ReleaseRoot(object).reset();
    }
}

void World::DontDestroyOnLoad(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;
    root->persistent_ = true;
}

GameObject* World::Find(std::string_view name) const {
    struct Search {
        static GameObject* In(GameObject& o, std::string_view wanted) {
            if (!o.activeInHierarchy()) return nullptr;
            if (o.name() == wanted) return &o;
            for (int i = 0; i < o.childCount(); ++i)
                if (GameObject* found = In(*o.GetChild(i), wanted)) return found;
            return nullptr;
        }
    };
    for (const auto& root : roots_)
        if (GameObject* found = Search::In(*root, name)) return found;
    return nullptr;
}

void World::AdoptRoot(std::unique_ptr<GameObject> object) { roots_.push_back(std::move(object)); }

std::unique_ptr<GameObject> World::ReleaseRoot(GameObject& object) {
    const auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots_.end()) return nullptr;
    std::unique_ptr<GameObject> released = std::move(*it);
    roots_.erase(it);
    return released;
}

void World::ReplaceScene(const std::string& name) {
    const SceneRecipe* recipe = Recipes::FindScene(name);
    if (!recipe) {
        Log::Error("no scene named \"" + name + "\"");
        return;
    }
    std::vector<Ref<GameObject>> leaving;
    for (const auto& root : roots_)
        if (!root->persistent_) leaving.push_back(Ref<GameObject>(*root));
    for (const auto& ref : leaving)
        if (GameObject* object = ref.get()) DestroyImmediate(*object);
    sceneName_ = name;
    BeginConstruction();
    (*recipe)(*this);
    EndConstruction();
}

void World::LoadScene(std::string_view name) { ReplaceScene(std::string(name)); }

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(std::string_view name) {
    if (pendingLoad_) pendingLoad_->isDone = true;  // a newer request replaces an unstarted one
    pendingScene_ = std::string(name);
    pendingLoad_ = std::make_shared<AsyncOperation>();
    return pendingLoad_;
}

void World::ApplyPendingSceneLoad() {
    if (!pendingLoad_) return;
    const auto load = std::move(pendingLoad_);
    pendingLoad_.reset();
    ReplaceScene(pendingScene_);
    load->progress = 1;
    load->isDone = true;
}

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

void World::Step(float deltaTime, float realElapsed) {
    ApplyPendingSceneLoad();
    ++time_.frameCount;
    time_.unscaledDeltaTime = deltaTime;
    time_.unscaledTime += deltaTime;
    time_.realtimeSinceStartup += realElapsed >= 0 ? realElapsed : deltaTime;
    time_.deltaTime = deltaTime * time_.timeScale;
    time_.time += time_.deltaTime;

    for (std::size_t i = 0; i < frameStartSystems_.size(); ++i) frameStartSystems_[i]->FrameStart();
    RunFixedSteps();
    RunStartSteps();
    RunList(kUpdateList);
    RunDelayedDestroys();
    timedCalls_.RunDue(time_.time);
    sequencer_.ResumeDue();
    RunList(kLateList);
    DestroyMarked();
    CompactLists();
}

void World::RunFixedSteps() {
    if (time_.timeScale <= 0) return;
    const float frameDelta = time_.deltaTime;
    time_.deltaTime = time_.fixedDeltaTime;
    while (time_.fixedTime + time_.fixedDeltaTime <= time_.time + kTimeEpsilon) {
        time_.fixedTime += time_.fixedDeltaTime;
        RunList(kFixedList);
        for (std::size_t i = 0; i < fixedSystems_.size(); ++i) fixedSystems_[i]->FixedStep(time_.fixedDeltaTime);
    }
    time_.deltaTime = frameDelta;
}

void World::RunStartSteps() {
    for (std::size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i].get();
        if (!c) continue;
        c->startQueued_ = false;
        if (c->live_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    }
    startQueue_.clear();
}

void World::RunList(List list) {
    auto& entries = lists_[list];
    const std::size_t count = entries.size();  // components added during the pass wait a frame
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = entries[i];
        if (!c || !c->started_) continue;
        switch (list) {
            case kUpdateList: c->Update(); break;
            case kFixedList: c->FixedUpdate(); break;
            case kLateList: c->LateUpdate(); break;
        }
    }
}

void World::RunDelayedDestroys() {
    if (delayedDestroys_.empty()) return;
    for (std::size_t i = 0; i < delayedDestroys_.size(); ++i) {
        DelayedDestroy& entry = delayedDestroys_[i];
        if (entry.due > time_.time) continue;
        if (GameObject* object = entry.object.get()) Destroy(*object);
        entry.object.Reset();
    }
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
}

void World::DestroyMarked() {
    for (std::size_t i = 0; i < destroyQueue_.size(); ++i)
        if (GameObject* object = destroyQueue_[i].get()) DestroyImmediate(*object);
    destroyQueue_.clear();
}

}  // namespace tw
