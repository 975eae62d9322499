#pragma once
// Where the coroutine frames of timed sequences live. A frame that ends is
// kept in a free list of its size class and handed to the next sequence of
// that class, so sequences started by the dozen a second (one per part of an
// explosion, one per burst of a gun) reach the heap only while more of them
// run at once than ever before. Frames above the largest class come from the
// heap and go back to it. Main thread only, like the sequences.

#include <cstddef>

namespace tw {

class SequenceFrames {
public:
    static constexpr std::size_t kClassStep = 64;  // bytes between size classes
    static constexpr std::size_t kClassCount = 16; // classes up to 1 KiB

    static void* Take(std::size_t size);
    static void Give(void* frame, std::size_t size) noexcept;
};

}  // namespace tw
