/*
 * Recycles coroutine frames through one free list per size class, each free block holding the link
 * to the next.
 */
#include "platform/time/SequenceFrames.h"

#include <new>

namespace tw {

namespace {

struct FreeFrame {
    FreeFrame* next;
};

// Never destroyed: a frame may end after static destruction has begun.
FreeFrame* freeFrames[SequenceFrames::kClassCount] = {};

// Sizes 1 to 64 give class 0, 65 gives 1, 1024 gives 15, and 1025 gives 16, which is past the last
// list.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / SequenceFrames::kClassStep; }

}  // namespace

void* SequenceFrames::Take(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClassCount) return ::operator new(size);
    if (FreeFrame* frame = freeFrames[sizeClass]) {
        freeFrames[sizeClass] = frame->next;
        frame->~FreeFrame();
        return frame;
    }
    // Allocates the full class size, so the block later fits any request of its class.
    return ::operator new((sizeClass + 1) * kClassStep);
}

void SequenceFrames::Give(void* frame, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClassCount) {
        ::operator delete(frame);
        return;
    }
    freeFrames[sizeClass] = ::new (frame) FreeFrame{freeFrames[sizeClass]};
}

}  // namespace tw
