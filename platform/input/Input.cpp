/*
 * Collects raw input as it is fed and turns it into what one frame sees. Touch events go through
 * Queue and wait until BeginFrame ages the touch list and offers each event to Apply, which
 * refuses those that must wait another frame. Back key and pad presses wait as flags that
 * BeginFrame makes visible for one frame, while the stick direction takes effect at once. All
 * state is static, so there is one input for the process, and it takes no lock.
 */
#include "platform/input/Input.h"

#include <algorithm>

namespace tw {

int Input::touchCount() { return static_cast<int>(touches_.size()); }

// An index out of range throws; the reference holds only until the list next changes, in
// BeginFrame or Reset.
const Touch& Input::TouchAt(int index) { return touches_.at(static_cast<std::size_t>(index)); }

const Touch* Input::FindTouch(int touchId) { return Find(touchId); }

int Input::touchesDown() {
    return static_cast<int>(std::count_if(touches_.begin(), touches_.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Up && t.phase != TouchPhase::Cancelled;
    }));
}

bool Input::backKeyReleased() { return backReleased_; }

void Input::FeedTouchDown(int touchId, Vec2 pixel) { Queue({EventKind::Down, touchId, pixel}); }
void Input::FeedTouchMove(int touchId, Vec2 pixel) { Queue({EventKind::Move, touchId, pixel}); }
void Input::FeedTouchUp(int touchId, Vec2 pixel) { Queue({EventKind::Up, touchId, pixel}); }
void Input::FeedTouchCancel(int touchId) { Queue({EventKind::Cancel, touchId, {}}); }

void Input::FeedBackKey() {
    // A flag, not a count: two presses before the same BeginFrame show as one.
    backPending_ = true;
    if (observer_) observer_({FedInput::Kind::BackKey, 0, {}});
}

void Input::FeedPadButton(PadButton button) {
    // One bit for each button, so different buttons pressed before the same frame are all kept.
    padPending_ |= 1u << static_cast<int>(button);
    if (observer_) observer_({FedInput::Kind::PadButton, static_cast<int>(button), {}});
}

namespace {
constexpr const char* kPadButtonNames[kPadButtons] = {"A",    "X",     "Y",  "START", "UP", "DOWN",
                                                      "LEFT", "RIGHT", "LB", "RB",    "LT", "RT"};
}  // namespace

const char* Input::PadButtonName(PadButton button) { return kPadButtonNames[static_cast<int>(button)]; }

bool Input::PadButtonNamed(std::string_view name, PadButton& button) {
    for (int i = 0; i < kPadButtons; ++i)
        if (name == kPadButtonNames[i]) {
            button = static_cast<PadButton>(i);
            return true;
        }
    // On an unknown name, `button` keeps its old value.
    return false;
}

void Input::FeedStickKeys(Vec2 held) {
    // An unchanged direction is not reported, so a backend may feed it every frame without filling
    // a recording.
    if (held.x == stickKeys_.x && held.y == stickKeys_.y) return;
    stickKeys_ = held;
    if (observer_) observer_({FedInput::Kind::StickKeys, 0, held});
}

void Input::Queue(const Event& event) {
    queue_.push_back(event);
    if (!observer_) return;
    // Indexed by EventKind, so the order here must follow that enum.
    static constexpr FedInput::Kind kKinds[] = {FedInput::Kind::TouchDown, FedInput::Kind::TouchMove,
                                                FedInput::Kind::TouchUp, FedInput::Kind::TouchCancel};
    observer_({kKinds[static_cast<int>(event.kind)], event.touchId, event.pixel});
}

Touch* Input::Find(int touchId) {
    for (Touch& t : touches_)
        if (t.touchId == touchId) return &t;
    return nullptr;
}

void Input::BeginFrame() {
    // Ended touches stayed listed for one frame. They go before the queue is applied, so that the
    // same finger can press again now.
    std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Up || t.phase == TouchPhase::Cancelled; });
    // Deltas start from zero because Apply adds to them.
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Held;
        t.delta = {};
    }
    changed_.clear();
    // Events of a finger that already changed phase in this frame wait, in
    // order, for the next one; so do all later events of that finger.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < queue_.size(); ++i) {
        const Event event = queue_[i];
        // Waiting events are packed to the front of the same queue, in order. Down, Up, Down of
        // one finger fed together thus spread over three frames.
        if (!Apply(event)) queue_[kept++] = event;
    }
    queue_.resize(kept);
    backReleased_ = backPending_;
    backPending_ = false;
    padPressed_ = padPending_;
    padPending_ = 0;
}

bool Input::Apply(const Event& event) {
    // The finger's press or end already fills this frame; even a move after its press waits.
    if (std::find(changed_.begin(), changed_.end(), event.touchId) != changed_.end()) return false;
    Touch* touch = Find(event.touchId);
    switch (event.kind) {
        case EventKind::Down:
            if (touch) return true;   // already down: a repeated press changes nothing
            touches_.push_back({event.touchId, TouchPhase::Down, event.pixel, {}});
            changed_.push_back(event.touchId);
            return true;
        case EventKind::Move:
            if (!touch) return true;  // a move of no touch (its press was lost) is dropped
            // Several moves in one frame add up: from x 10 to 14 to 20 gives a delta of 10.
            touch->delta += event.pixel - touch->position;
            touch->position = event.pixel;
            // Moves that cancel out leave the touch Held.
            touch->phase = touch->delta == Vec2{} ? TouchPhase::Held : TouchPhase::Moved;
            return true;
        case EventKind::Up:
        case EventKind::Cancel:
            if (!touch) return true;
            // A cancel carries no pixel, so the touch ends where it last was.
            if (event.kind == EventKind::Up) {
                touch->delta += event.pixel - touch->position;
                touch->position = event.pixel;
            }
            touch->phase = event.kind == EventKind::Up ? TouchPhase::Up : TouchPhase::Cancelled;
            changed_.push_back(event.touchId);
            return true;
    }
    return true;
}

// The feed observer stays set, so a recorder keeps listening across a reset.
void Input::Reset() {
    touches_.clear();
    queue_.clear();
    changed_.clear();
    backPending_ = false;
    backReleased_ = false;
    padPending_ = padPressed_ = 0;
    stickKeys_ = Vec2{};
}

}  // namespace tw
