/*
 * Owns the running sequences as slots and drives them by polling. Start runs a sequence to its
 * first wait, ResumeDue resumes those whose wait is over, and EndIfFinished follows each resume to
 * log an error and free the frames. Ended slots stay in the list with an empty root until a
 * ResumeDue outside any resume moves them to the spares, so indexes hold while sequences start or
 * stop one another.
 */
#include "platform/time/Sequencer.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace tw {

Sequencer::~Sequencer() {
    for (auto& slot : slots_) Kill(*slot);
}

SequenceId Sequencer::Start(Sequence sequence, const Component* owner) {
    const Sequence::Handle root = sequence.Release();
    // An empty sequence returns 0; real ids start at 1.
    if (!root) return 0;
    std::unique_ptr<Slot> slot = TakeSlot();
    slot->root = root;
    slot->state.clock = &clock_;
    slot->state.current = slot->root;
    // The waits reach the clock through this pointer, so it must be set before the first resume.
    slot->root.promise().state = &slot->state;
    slot->owner = owner;
    slot->id = nextId_++;
    Slot& placed = *slot;
    slots_.push_back(std::move(slot));
    Resume(placed);
    return placed.id;
}

void Sequencer::Resume(Slot& slot) {
    slot.running = true;
    ++resumeDepth_;
    slot.state.current.resume();
    --resumeDepth_;
    slot.running = false;
    EndIfFinished(slot);
}

void Sequencer::EndIfFinished(Slot& slot) {
    if (slot.state.done) {
        // A child's error is rethrown in its parent, so only the root's is checked. It lives in
        // the frame and must be logged before Kill.
        if (const auto& error = slot.root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                Log::Error(std::string("a timed sequence ended on an error: ") + e.what());
            } catch (...) {
                Log::Error("a timed sequence ended on an unknown error");
            }
        }
        Kill(slot);
    } else if (slot.stopRequested) {
        Kill(slot);
    }
}

void Sequencer::Kill(Slot& slot) {
    if (slot.running) {  // a sequence that stops itself ends when it next waits
        slot.stopRequested = true;
        return;
    }
    // Child sequences held in the root's frame are destroyed along with it.
    if (slot.root) slot.root.destroy();
    slot.root = {};
    slot.owner = nullptr;
    slot.state = {};  // lets go of the operation it waited for
}

void Sequencer::Stop(SequenceId id) {
    for (auto& slot : slots_)
        if (slot->id == id && slot->root) Kill(*slot);
}

void Sequencer::StopAll(const Component* owner) {
    for (auto& slot : slots_)
        if (slot->owner == owner && slot->root) Kill(*slot);
}

bool Sequencer::IsRunning(SequenceId id) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [id](const auto& s) { return s->id == id && s->root && !s->stopRequested; });
}

std::size_t Sequencer::RunningCount() const {
    return static_cast<std::size_t>(std::count_if(
        slots_.begin(), slots_.end(), [](const auto& s) { return s->root && !s->stopRequested; }));
}

void Sequencer::ResumeDue() {
    // Sequences started while resuming others are appended and checked this
    // pass too; their waits last past this frame, so they are skipped.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = *slots_[i];
        if (slot.root && !slot.stopRequested && slot.state.Ready()) Resume(slot);
    }
    // A nested call must not compact the list that the outer loop is still indexing.
    if (resumeDepth_ == 0) RemoveEnded();
}

void Sequencer::RemoveEnded() {
    // In order, so sequences keep resuming in the order they started.
    std::size_t kept = 0;
    // With A, ended B and C, B moves to the spares, C swaps into index 1, and the resize cuts off
    // the empty pointer left at index 2.
    for (auto& slot : slots_) {
        if (slot->root) slots_[kept++].swap(slot);
        else spare_.push_back(std::move(slot));
    }
    slots_.resize(kept);
}

std::unique_ptr<Sequencer::Slot> Sequencer::TakeSlot() {
    if (spare_.empty()) return std::make_unique<Slot>();
    std::unique_ptr<Slot> slot = std::move(spare_.back());
    spare_.pop_back();
    *slot = Slot{};
    return slot;
}

}  // namespace tw
