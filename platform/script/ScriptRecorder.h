#pragma once
// Writes what a player does as a headless script: every input as it was fed
// (`input ...`) and the frames run between them (`frames N`), so the game
// replays exactly when the recording is run headless with the same seed, size
// and frame time. The first line names them. It is written to a temporary
// beside the file and takes the file's place only once whole.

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
    // Ends the recording with the frames since the last input and a dump; false
    // when any of it could not be written (a full disk), and `error` says so.
    bool Finish(std::string* error = nullptr);
    // Why `path` may not take a recording: a file of the data folder `dataFolder`,
    // or a file that is no earlier recording; empty when it may.
    static std::string RefusedTarget(const std::string& path, const std::string& dataFolder);
    static constexpr const char* kFirstWords = "#! args ";

    static std::string Line(const FedInput& input);

private:
    void WriteFrames();

    std::string path_;
    std::string staged_;  // where the recording goes until it is whole
    std::ofstream out_;
    std::vector<FedInput> pending_;
    long long framesSinceInput_ = 0;
    bool finished_ = false;
    bool written_ = false;
};

}  // namespace tw
