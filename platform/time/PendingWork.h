#pragma once
// Progress of work that completes over later frames, such as a scene load.

namespace tw {

struct PendingWork {
    bool done = false;
    float progress = 0;
};

}  // namespace tw
