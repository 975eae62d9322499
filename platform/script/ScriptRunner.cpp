/*
 * Carries out parsed script commands in order by feeding input, advancing the world frame by frame
 * and checking dumped values. Run hands each command to Execute and stops at the first that
 * returns false, or once the game has asked to quit. Spans in seconds become frame counts through
 * FramesFor, so script time is game time and not clock time. Checks read the game through
 * StateDump, while widgets, the movement stick and pictures are reached through the hooks.
 */
#include "platform/script/ScriptRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "platform/app/Application.h"
#include "platform/app/FrameRunner.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "platform/script/StateDump.h"
#include "platform/time/Calendar.h"

namespace tw {

namespace {
// The finger the runner's taps and clicks use; scripts' own `touch` ids stay free.
constexpr int kTapFinger = 9;

// What an until or expect asked for: "3" for KEY=3, "<= 3" for KEY<=3.
std::string Wanted(const ScriptCommand& c) {
    return c.compare == DumpComparison::Equal ? c.value : std::string(ComparisonText(c.compare)) + " " + c.value;
}
}  // namespace

// The world and both streams are kept by reference and must outlive the runner.
ScriptRunner::ScriptRunner(World& world, float frameTime, HeadlessHooks hooks, std::ostream& out, std::ostream& err)
    : world_(world), frameTime_(frameTime), hooks_(std::move(hooks)), out_(out), err_(err) {}

int ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands) {
        // Tested before each command, so whatever follows a quit is skipped and the status is
        // still 0.
        if (Application::quitRequested()) break;
        if (!Execute(c)) return 1;
    }
    return 0;
}

void ScriptRunner::Frame() { FrameRunner::RunFrame(world_, frameTime_); }

void ScriptRunner::Frames(int count) {
    for (int i = 0; i < count && !Application::quitRequested(); ++i) Frame();
}

int ScriptRunner::FramesFor(float seconds, float frameTime) {
    // The small subtraction absorbs float rounding: 0.1 s at 0.01 s a frame divides to 10.0000004,
    // which would round up to 11 frames instead of 10. A real remainder still counts, so 0.105 s
    // gives 11.
    const double frames = std::ceil(static_cast<double>(seconds) / frameTime - 1e-4);
    // Only a frame time below the runner's range gets here.
    if (!(frames < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return std::max(0, static_cast<int>(frames));
}

bool ScriptRunner::Execute(const ScriptCommand& c) {
    switch (c.verb) {
        case ScriptVerb::Frames: Frames(c.count); return true;
        case ScriptVerb::Wait: Frames(FramesFor(c.seconds)); return true;
        case ScriptVerb::Until: return Until(c);
        case ScriptVerb::Expect: return Expect(c);
        case ScriptVerb::Tap: Tap({c.x, c.y}); return true;
        case ScriptVerb::Touch:
            // A `touch` line runs its own frame; an `input` line below does not, so several
            // recorded events can land in the same frame and wait for the next `frames` line.
            Feed(c);
            Frame();
            return true;
        case ScriptVerb::Input: Feed(c); return true;
        case ScriptVerb::Click: return Click(c);
        case ScriptVerb::Key:
            Input::FeedBackKey();
            Frame();
            return true;
        case ScriptVerb::Stick: return Stick(c);
        case ScriptVerb::Pad:
            if (c.key == "B") Input::FeedBackKey();  // the pad's B is the back key
            else Input::FeedPadButton(c.pad);
            Frame();
            return true;
        case ScriptVerb::PadStick:
            Input::FeedStickKeys({c.x, c.y});
            Frames(FramesFor(c.seconds));
            // Centring the stick is itself an input, so one more frame runs for the game to take
            // it in.
            Input::FeedStickKeys({});
            Frame();
            return true;
        case ScriptVerb::Shot: return Shot(c);
        case ScriptVerb::Dump: out_ << StateDump::Json() << std::endl; return true;
        case ScriptVerb::Quit: Application::Quit(); return true;
        case ScriptVerb::Days: Calendar::Shift(c.count); return true;
    }
    return true;
}

bool ScriptRunner::Until(const ScriptCommand& c) {
    const int limit = FramesFor(c.seconds);
    std::string actual;
    // Checks once more than it runs frames: a limit of 3 gives four checks around three frames.
    // The first check comes before any frame, so a condition that already holds costs no time, and
    // a limit of 0 checks once.
    for (int i = 0; i <= limit; ++i) {
        // A key that does not exist yet counts as not matching, and the wait goes on; Expect fails
        // on it at once.
        if (StateDump::Value(c.key, actual) && DumpValueMatches(actual, c.compare, c.value)) return true;
        // Quitting ends the wait early, and the command then fails like one that ran out of time.
        if (Application::quitRequested()) break;
        if (i < limit) Frame();
    }
    return Fail(c, "\"" + c.key + "\" did not become " + Wanted(c) + " within " + StateDump::Number(c.seconds) + " s");
}

bool ScriptRunner::Expect(const ScriptCommand& c) {
    std::string actual;
    if (!StateDump::Value(c.key, actual)) return Fail(c, "the dump has no key \"" + c.key + "\"");
    if (!DumpValueMatches(actual, c.compare, c.value))
        return Fail(c, "\"" + c.key + "\" is " + actual + ", not " + Wanted(c));
    return true;
}

void ScriptRunner::Feed(const ScriptCommand& c) {
    // For touches, count holds the touch ID; the back key, stick and pad cases ignore it.
    switch (c.touch) {
        case TouchAction::Down: Input::FeedTouchDown(c.count, {c.x, c.y}); break;
        case TouchAction::Move: Input::FeedTouchMove(c.count, {c.x, c.y}); break;
        case TouchAction::Up: Input::FeedTouchUp(c.count, {c.x, c.y}); break;
        case TouchAction::Cancel: Input::FeedTouchCancel(c.count); break;
        case TouchAction::BackKey: Input::FeedBackKey(); break;
        case TouchAction::StickKeys: Input::FeedStickKeys({c.x, c.y}); break;
        case TouchAction::PadButton: Input::FeedPadButton(c.pad); break;
    }
}

void ScriptRunner::Tap(Vec2 pixel) {
    // Press and release get a frame each; fed together, both would reach the game before a single
    // frame had run.
    Input::FeedTouchDown(kTapFinger, pixel);
    Frame();
    Input::FeedTouchUp(kTapFinger, pixel);
    Frame();
}

bool ScriptRunner::Click(const ScriptCommand& c) {
    // An unset hook is treated as a widget that was not found, so the script fails with a message
    // instead of calling an empty function.
    const std::optional<Vec2> centre = hooks_.findWidget ? hooks_.findWidget(c.key) : std::nullopt;
    if (!centre) return Fail(c, "no visible, active widget named \"" + c.key + "\"");
    // A widget whose centre is off the screen (a level cell on the page not shown) cannot be touched.
    if (centre->x < 0 || centre->y < 0 || centre->x >= Screen::width() || centre->y >= Screen::height())
        return Fail(c, "the widget named \"" + c.key + "\" is off the screen");
    Tap(*centre);
    return true;
}

bool ScriptRunner::Stick(const ScriptCommand& c) {
    if (!hooks_.holdStick || !hooks_.holdStick({c.x, c.y})) return Fail(c, "there is no movement stick on screen");
    // The deflection is set once and held over these frames; the extra frame after the release
    // runs with the stick let go.
    Frames(FramesFor(c.seconds));
    if (hooks_.releaseStick) hooks_.releaseStick();
    Frame();
    return true;
}

bool ScriptRunner::Shot(const ScriptCommand& c) {
    // This text stands when no hook is set; a hook that fails can replace it with its own reason.
    std::string error = "pictures are not available in this build";
    if (!hooks_.shot || !hooks_.shot(c.key, error)) return Fail(c, "cannot write " + c.key + ": " + error);
    return true;
}

// Returns false in every case, so a command can report and fail in one return statement.
bool ScriptRunner::Fail(const ScriptCommand& c, const std::string& why) {
    err_ << "line " << c.line << ": " << c.text << "\n  " << why << "\n  dump: " << StateDump::Json() << std::endl;
    return false;
}

}  // namespace tw
