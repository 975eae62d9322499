/*
 * Walks a widget tree and stores its look in three flat lists, then walks a used copy in the same
 * order and puts the values back. The lists hold no names or links to objects; position in the
 * walk alone matches an entry to its object, so both walks must visit objects and components
 * alike. Record must come before Restore, which changes nothing while the lists are empty.
 */
#include "flow/WidgetLook.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Tween.h"

namespace tw {

namespace {

float FillOf(const Widget& widget) {
    if (const auto* image = dynamic_cast<const Image*>(&widget)) return image->fillFraction();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) return sprite->fillFraction();
    // A widget that is neither image nor sprite has no fill; the 1 only holds its place in the
    // list, and SetFill ignores it.
    return 1;
}

const std::string* WordsOf(const Widget& widget) {
    if (const auto* label = dynamic_cast<const Label*>(&widget)) return &label->text;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&widget)) return &sprite->spriteName;
    return nullptr;
}

void SetFill(Widget& widget, float fill) {
    if (auto* image = dynamic_cast<Image*>(&widget)) image->SetFillFraction(fill);
    else if (auto* sprite = dynamic_cast<Sprite*>(&widget)) sprite->SetFillFraction(fill);
}

// Assigning into the string a copy already has keeps its buffer.
void SetWords(Widget& widget, const std::string& words) {
    if (auto* label = dynamic_cast<Label*>(&widget)) label->text = words;
    else if (auto* sprite = dynamic_cast<Sprite*>(&widget)) sprite->spriteName = words;
}

}  // namespace

void WidgetLook::Record(const SceneObject& root) {
    // Cleared first so that recording again replaces the old look and does not append to it.
    placements_.clear();
    paints_.clear();
    playing_.clear();
    RecordBelow(root);
}

// Takes an object before its children. For a root with a label and a child with a sprite, the
// label is paint 0 and the sprite paint 1.
void WidgetLook::RecordBelow(const SceneObject& object) {
    const Transform& t = object.transform();
    placements_.push_back({t.localPosition(), t.localRotation(), t.localScale()});
    for (int i = 0; i < object.componentCount(); ++i) {
        const Component& part = object.ComponentAt(i);
        if (const auto* widget = dynamic_cast<const Widget*>(&part)) {
            const std::string* words = WordsOf(*widget);
            // An entry is added even for a widget without words, because a skipped one would shift
            // all later paints.
            paints_.push_back({widget->color, FillOf(*widget), words ? *words : std::string()});
        } else if (dynamic_cast<const Tween*>(&part)) {
            playing_.push_back(part.enabled());
        }
    }
    for (int i = 0; i < object.childCount(); ++i) RecordBelow(*object.GetChild(i));
}

void WidgetLook::Restore(SceneObject& root) const {
    // One cursor is passed by reference through the whole walk, so each child goes on where the
    // previous branch stopped.
    Cursor at;
    RestoreBelow(root, at);
}

void WidgetLook::RestoreBelow(SceneObject& object, Cursor& at) const {
    if (at.placement >= placements_.size()) return;  // not a copy of the recorded template
    // Tweens first: setting one back shows its start, which the recorded look then covers
    // until its first frame, as on a fresh copy.
    for (int i = 0; i < object.componentCount(); ++i) {
        auto* tween = dynamic_cast<Tween*>(&object.ComponentAt(i));
        // The bounds test leaves tweens beyond the recorded ones untouched.
        if (!tween || at.tween >= playing_.size()) continue;
        tween->ShowAt(0);
        // The index moves on for each tween, playing or not, to stay in step with the list.
        if (playing_[at.tween++]) tween->PlayToEnd();
        else tween->SetEnabled(false);
    }
    // Taken after the tweens are reset, since a tween's start could otherwise overwrite the
    // recorded placement or colour.
    const Placement& placed = placements_[at.placement++];
    Transform& t = object.transform();
    t.SetLocalPosition(placed.position);
    t.SetLocalRotation(placed.rotation);
    t.SetLocalScale(placed.scale);
    for (int i = 0; i < object.componentCount(); ++i) {
        auto* widget = dynamic_cast<Widget*>(&object.ComponentAt(i));
        if (!widget || at.paint >= paints_.size()) continue;
        const Paint& paint = paints_[at.paint++];
        widget->color = paint.color;
        SetFill(*widget, paint.fill);
        SetWords(*widget, paint.words);
    }
    for (int i = 0; i < object.childCount(); ++i) RestoreBelow(*object.GetChild(i), at);
}

}  // namespace tw
