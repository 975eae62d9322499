#pragma once
// Timed sequences: coroutines that wait in game time, real time, frames or for
// an asynchronous operation, e.g.
//
//   Sequence Loading::Run() {
//       auto load = world().BeginSceneLoad("Game");
//       co_await WaitUntilDone{load};
//       co_await WaitGameSeconds{3};
//       UIManager::ShowGameScene();
//   }
//
// A sequence may co_await another Sequence; the inner one runs to its end
// first. An error thrown inside ends the sequence (and the ones awaiting it)
// and is logged. Frames are reused from one sequence to the next
// (SequenceFrames).

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>

#include "platform/time/PendingWork.h"
#include "platform/time/SequenceFrames.h"

namespace tw {

struct Clock;

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, Operation };

// What the innermost running coroutine of one sequence waits for.
struct SequenceState {
    const Clock* clock = nullptr;
    WaitKind wait = WaitKind::None;
    double until = 0;
    std::int64_t suspendedAtFrame = 0;
    std::shared_ptr<PendingWork> operation;
    std::coroutine_handle<> current;
    bool done = false;

    void WaitFor(WaitKind kind, double untilValue);
    bool Ready() const;
};

class Sequence {
public:
    struct promise_type {
        SequenceState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        static void* operator new(std::size_t size) { return SequenceFrames::Take(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { SequenceFrames::Give(frame, size); }

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        auto final_suspend() noexcept {
            struct FinalAwaiter {
                bool await_ready() noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                    promise_type& p = h.promise();
                    if (p.continuation) {
                        p.state->current = p.continuation;
                        return p.continuation;
                    }
                    p.state->done = true;
                    return std::noop_coroutine();
                }
                void await_resume() noexcept {}
            };
            return FinalAwaiter{};
        }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

    // Awaiting a sequence from another runs it in place.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume();

private:
    Handle handle_;
};

// The waits have constructors on purpose: GCC 12 destroys the members of an
// aggregate awaiter built inside a co_await twice.
struct WaitGameSeconds {
    explicit WaitGameSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {
    explicit WaitRealSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntilDone {
    explicit WaitUntilDone(std::shared_ptr<PendingWork> op) : operation(std::move(op)) {}
    std::shared_ptr<PendingWork> operation;
    bool await_ready() const noexcept { return !operation || operation->done; }
    void await_suspend(Sequence::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace tw
