#pragma once
// Runs a headless script against a world at a fixed frame time.
// Exit status: 0 at the end of the script (or when the game quits), 1 when
// an `until`, `expect`, `click`, `stick` or `shot` fails, with the line and
// the dump.

#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Vec.h"
#include "platform/script/ScriptReader.h"

namespace tw {

class World;

// What the runner asks of the drawing, widget and game layers.
struct HeadlessHooks {
    // Writes a PNG of the screen; false (with a reason) when it could not.
    std::function<bool(const std::string& file, std::string& error)> shot;
    // The pixel at the centre of the visible, active widget of that name.
    std::function<std::optional<Vec2>(const std::string& name)> findWidget;
    // Deflects the movement stick by (dx, dy) stick units; false when there is none.
    std::function<bool(Vec2 deflection)> holdStick;
    std::function<void()> releaseStick;
};

class ScriptRunner {
public:
    ScriptRunner(World& world, float frameTime, HeadlessHooks hooks, std::ostream& out, std::ostream& err);

    // The frame times the runner takes: with the longest span a script may
    // name (ScriptReader::kLongestSpan), every frame count fits an int.
    static constexpr float kShortestFrameTime = 1e-3f;
    static constexpr float kLongestFrameTime = 1.f;
    // Frames covering `seconds`.
    static int FramesFor(float seconds, float frameTime);

    int Run(const std::vector<ScriptCommand>& commands);
    void Frame();
    void Frames(int count);
    // Feeds one `input` or `touch` line's event, without running a frame.
    static void Feed(const ScriptCommand& c);

private:
    bool Execute(const ScriptCommand& c);
    bool Until(const ScriptCommand& c);
    bool Expect(const ScriptCommand& c);
    bool Click(const ScriptCommand& c);
    bool Stick(const ScriptCommand& c);
    bool Shot(const ScriptCommand& c);
    void Tap(Vec2 pixel);
    bool Fail(const ScriptCommand& c, const std::string& why);
    int FramesFor(float seconds) const { return FramesFor(seconds, frameTime_); }

    World& world_;
    float frameTime_;
    HeadlessHooks hooks_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace tw
