/*
 * Recycles interface widgets, grouped into kinds by template name. Keep and KeepMore only set how
 * many copies are wanted, Prepare makes them in advance, and Take and HandBack move them between
 * use and the free list. When no free copy is left, Take makes another, so the wanted number is
 * not a limit.
 */
#include "flow/FloatingWidgetPool.h"

#include <algorithm>

#include "battle/FloatingEffect.h"
#include "flow/UIManager.h"
#include "platform/scene/World.h"

namespace tw {

void FloatingWidgetPool::Keep(const Template& recipe, int count) {
    Kind& kind = KindOf(recipe);
    kind.ready = std::max(count, 0);
    kind.free.reserve(static_cast<std::size_t>(kind.ready));
}

void FloatingWidgetPool::KeepMore(int percent) {
    for (Kind& kind : kinds_) {
        // Integer division rounds down: 3 wanted at 150 percent becomes 4.
        kind.ready = std::max(kind.ready * percent / 100, 0);
        kind.free.reserve(static_cast<std::size_t>(kind.ready));
    }
}

void FloatingWidgetPool::Prepare(SceneObject& parent) {
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
        Kind& kind = kinds_[i];
        // Copies in use count as made too, so a repeated call does not replace them; a failed copy
        // ends the loop for this kind.
        while (kind.made < kind.ready) {
            SceneObject* copy = MakeCopy(parent, kind);
            if (!copy) break;
            copy->SetActive(false);
            kind.free.emplace_back(*copy);
        }
    }
}

SceneObject* FloatingWidgetPool::Take(SceneObject& parent, const Template& recipe) {
    if (!recipe.IsSet()) return nullptr;
    Kind& kind = KindOf(recipe);
    SceneObject* widget = TakeFree(kind);
    if (widget) {
        // The last user may have changed the widget, so its recorded look is put back before it is
        // shown.
        kind.look.Restore(*widget);
        widget->MoveAfterSiblings();
        widget->SetActive(true);
    } else {
        widget = MakeCopy(parent, kind);
    }
    if (SpecialEffect* effect = widget ? widget->FindComponent<SpecialEffect>() : nullptr) effect->Restart();
    return widget;
}

void FloatingWidgetPool::HandBack(SceneObject& widget) {
    // The kind is found by the widget's name, so a copy must keep its template's name while in
    // use.
    Kind* kind = FindKind(widget.name());
    if (!kind) {
        widget.world().Destroy(widget);  // not a copy of a template the pool knows
        return;
    }
    // A second hand-back is ignored; listing a widget twice would give it to two users.
    if (IsFree(*kind, widget)) return;
    widget.SetActive(false);
    kind->free.emplace_back(widget);
}

FloatingWidgetPool::Kind& FloatingWidgetPool::KindOf(const Template& recipe) {
    if (Kind* known = FindKind(recipe.name())) return *known;
    Kind& kind = kinds_.emplace_back();
    kind.recipe = recipe;
    return kind;
}

FloatingWidgetPool::Kind* FloatingWidgetPool::FindKind(const std::string& name) {
    for (Kind& kind : kinds_)
        if (kind.recipe.name() == name) return &kind;
    return nullptr;
}

SceneObject* FloatingWidgetPool::MakeCopy(SceneObject& parent, Kind& kind) {
    SceneObject* copy = UIManager::AddChild(&parent, kind.recipe);
    if (!copy) return nullptr;
    // The look is taken from the first copy, before any user can alter it.
    if (!kind.look.recorded()) kind.look.Record(*copy);
    ++kind.made;
    ++made_;
    return copy;
}

SceneObject* FloatingWidgetPool::TakeFree(Kind& kind) {
    while (!kind.free.empty()) {
        SceneObject* widget = kind.free.back().get();
        kind.free.pop_back();
        // Widgets destroyed while waiting are dropped from the list here.
        if (widget && !widget->IsDestroyed()) return widget;
    }
    return nullptr;
}

bool FloatingWidgetPool::IsFree(const Kind& kind, const SceneObject& widget) {
    return std::any_of(kind.free.begin(), kind.free.end(), [&](const Ref<SceneObject>& w) { return w.get() == &widget; });
}

}  // namespace tw
