#pragma once
// Runs the timed sequences of one world and ends them with their owners. The
// slots of ended sequences are kept for the next ones.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/time/Sequence.h"

namespace tw {

class Component;
struct Clock;

using SequenceId = std::uint32_t;

class Sequencer {
public:
    explicit Sequencer(const Clock& clock) : clock_(clock) {}
    ~Sequencer();
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    // Runs the sequence up to its first wait, then keeps it until it ends.
    SequenceId Start(Sequence sequence, const Component* owner);
    void Stop(SequenceId id);
    void StopAll(const Component* owner);
    bool IsRunning(SequenceId id) const;
    std::size_t RunningCount() const;

    // Resumes every sequence whose wait is over.
    void ResumeDue();

private:
    struct Slot {
        Sequence::Handle root;
        SequenceState state;
        const Component* owner = nullptr;
        SequenceId id = 0;
        bool running = false;
        bool stopRequested = false;
    };

    void Resume(Slot& slot);
    void EndIfFinished(Slot& slot);
    void Kill(Slot& slot);
    void RemoveEnded();
    std::unique_ptr<Slot> TakeSlot();

    const Clock& clock_;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<std::unique_ptr<Slot>> spare_;  // slots of ended sequences, for the next ones
    SequenceId nextId_ = 1;
    int resumeDepth_ = 0;
};

}  // namespace tw
