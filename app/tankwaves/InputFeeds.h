#pragma once
// What feeds the game before each frame besides the player: the autopilot,
// a recording played in the window, the recorder writing what was played, and
// the frame limit. Made from the command line; Open says why it could not be.

#include <fstream>
#include <memory>
#include <string>

#include "app/tankwaves/LaunchOptions.h"
#include "autopilot/Autopilot.h"
#include "platform/script/ScriptFeeder.h"
#include "platform/script/ScriptRecorder.h"

namespace tw {

class SdlWindowLoop;
class World;

class InputFeeds {
public:
    // False, with `error` saying why, when a file named on the command line cannot be used.
    bool Open(const LaunchOptions& options, World& world, SdlWindowLoop* window, unsigned seed, std::string& error);
    // Hands the feeds to the frame runner; Close takes them back.
    void Install();
    // False when the recording could not be written whole (said on standard error).
    bool Close();

    const Autopilot* bot() const { return bot_.get(); }

private:
    void BeforeFrame();
    bool OpenBot(World& world, unsigned seed, std::string& error);
    bool OpenRecorder(SdlWindowLoop* window, unsigned seed, std::string& error);
    bool OpenPlayback(SdlWindowLoop& window, std::string& error);

    LaunchOptions options_;
    std::unique_ptr<Autopilot> bot_;
    std::ofstream report_;
    std::unique_ptr<ScriptRecorder> recorder_;
    std::unique_ptr<ScriptFeeder> playback_;
    long long framesRun_ = 0;
};

}  // namespace tw
