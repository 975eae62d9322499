#include "platform/input/Input.h"

#include <algorithm>

namespace tw {

int Input::touchCount() { return static_cast<int>(touches_.size()); }

const Touch& Input::GetTouch(int index) { return touches_.at(static_cast<std::size_t>(index)); }

const Touch* Input::FindTouch(int fingerId) { return Find(fingerId); }

int Input::touchesDown() {
    return static_cast<int>(std::count_if(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    }));
}

bool Input::backKeyReleased() { return backReleased_; }

void Input::FeedTouchDown(int fingerId, Vec2 pixel) { Queue({EventKind::Down, fingerId, pixel}); }
void Input::FeedTouchMove(int fingerId, Vec2 pixel) { Queue({EventKind::Move, fingerId, pixel}); }
void Input::FeedTouchUp(int fingerId, Vec2 pixel) { Queue({EventKind::Up, fingerId, pixel}); }
void Input::FeedTouchCancel(int fingerId) { Queue({EventKind::Cancel, fingerId, {}}); }
void Input::FeedBackKey() { backPending_ = true; }

void Input::Queue(const Event& event) { queue_.push_back(event); }

Touch* Input::Find(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

void Input::BeginFrame() {
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    changed_.clear();
    // Events of a finger that already changed phase in this frame wait, in
    // order, for the next one; so do all later events of that finger.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const Event event = queue_[i];
        if (!Apply(event)) queue_[kept++] = event;
    }
    queue_.resize(kept);
    backReleased_ = backPending_;
    backPending_ = false;
}

bool Input::Apply(const Event& event) {
    if (std::find(changed_.begin(), changed_.end(), event.fingerId) != changed_.end()) return false;
    Touch* touch = Find(event.fingerId);
    switch (event.kind) {
        case EventKind::Down:
            if (touch) return true;   // already down: a repeated press changes nothing
            touches_.push_back({event.fingerId, TouchPhase::Began, event.pixel, {}});
            changed_.push_back(event.fingerId);
            return true;
        case EventKind::Move:
            if (!touch) return true;  // a move of no touch (its press was lost) is dropped
            touch->deltaPosition += event.pixel - touch->position;
            touch->position = event.pixel;
            touch->phase = touch->deltaPosition == Vec2{} ? TouchPhase::Stationary : TouchPhase::Moved;
            return true;
        case EventKind::Up:
        case EventKind::Cancel:
            if (!touch) return true;
            if (event.kind == EventKind::Up) {
                touch->deltaPosition += event.pixel - touch->position;
                touch->position = event.pixel;
            }
            touch->phase = event.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            changed_.push_back(event.fingerId);
            return true;
    }
    return true;
}

void Input::Reset() {
    touches_.clear();
    queue_.clear();
    changed_.clear();
    backPending_ = false;
    backReleased_ = false;
}

}  // namespace tw
