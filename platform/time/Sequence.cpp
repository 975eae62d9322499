/*
 * Suspends coroutines on timed waits and chains nested ones. Each wait is recorded in the
 * SequenceState that the whole chain shares, and Ready later tests it against the clock. Awaiting
 * another Sequence makes that child the current coroutine until it ends. The root promise needs
 * its state pointer before the first resume.
 */
#include "platform/time/Sequence.h"

#include "platform/time/Clock.h"

namespace tw {

void SequenceState::WaitFor(WaitKind kind, double untilValue) {
    wait = kind;
    until = untilValue;
    suspendedAtFrame = clock->frameCount;
}

bool SequenceState::Ready() const {
    // Every wait lasts at least until the next frame, so a loop that waits
    // zero seconds cannot spin inside one frame.
    if (clock->frameCount <= suspendedAtFrame) return false;
    switch (wait) {
        case WaitKind::None:
        case WaitKind::NextFrame: return true;
        case WaitKind::GameSeconds: return clock->gameTime >= until;
        case WaitKind::RealSeconds: return clock->realTime >= until;
        // A missing operation counts as done, so the wait cannot hang on it.
        case WaitKind::Operation: return !operation || operation->done;
    }
    return true;
}

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

// Gives the child the parent's state and makes it current, so later resumes reach the innermost
// coroutine directly. Returning the handle starts the child at once.
std::coroutine_handle<> Sequence::await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    child.state->current = handle_;
    return handle_;
}

// Rethrows the child's error inside the parent, which may catch it or end on it too.
void Sequence::await_resume() {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void WaitGameSeconds::await_suspend(Sequence::Handle h) const {
    SequenceState& s = *h.promise().state;
    s.WaitFor(WaitKind::GameSeconds, s.clock->gameTime + seconds);
}

void WaitRealSeconds::await_suspend(Sequence::Handle h) const {
    SequenceState& s = *h.promise().state;
    s.WaitFor(WaitKind::RealSeconds, s.clock->realTime + seconds);
}

void NextFrame::await_suspend(Sequence::Handle h) const {
    h.promise().state->WaitFor(WaitKind::NextFrame, 0);
}

void WaitUntilDone::await_suspend(Sequence::Handle h) const {
    SequenceState& s = *h.promise().state;
    s.operation = operation;
    s.WaitFor(WaitKind::Operation, 0);
}

}  // namespace tw
