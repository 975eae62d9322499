#pragma once
// Writes what a player does as a headless script: every input as it was fed
// (`input ...`) and the frames run between them (`frames N`), so the game
// replays exactly when the recording is run headless with the same seed, size
// and frame time. The first line names them.

#include <fstream>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace tw {

class ScriptRecorder {
public:
    // Starts writing `path`; `args` are the options the replay needs (seed, size, frame time).
    ScriptRecorder(const std::string& path, const std::string& args);
    ~ScriptRecorder();
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    bool ok() const { return out_.good(); }
    // Call before each frame, once the frame's input is fed.
    void BeforeFrame();
    // Ends the recording with the frames since the last input and a dump.
    void Finish();

    static std::string Line(const FedInput& input);

private:
    void WriteFrames();

    std::ofstream out_;
    std::vector<FedInput> pending_;
    long long framesSinceInput_ = 0;
    bool finished_ = false;
};

}  // namespace tw
