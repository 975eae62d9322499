/*
 * Each call of BeforeFrame walks the list from next_ until a command lets a frame go by, so inputs
 * and dumps written between two waits all happen before the same frame.
 */
#include "platform/script/ScriptFeeder.h"

#include <cmath>
#include <ostream>

#include "platform/app/Application.h"
#include "platform/script/ScriptRunner.h"
#include "platform/script/StateDump.h"

namespace tw {

ScriptFeeder::ScriptFeeder(std::vector<ScriptCommand> commands, float frameTime, std::ostream& out)
    : commands_(std::move(commands)), frameTime_(frameTime), out_(out) {}

const ScriptCommand* ScriptFeeder::FirstUnplayable(const std::vector<ScriptCommand>& commands) {
    for (const ScriptCommand& c : commands)
        if (c.verb != ScriptVerb::Frames && c.verb != ScriptVerb::Wait && c.verb != ScriptVerb::Input &&
            c.verb != ScriptVerb::Dump && c.verb != ScriptVerb::Quit)
            return &c;
    return nullptr;
}

void ScriptFeeder::BeforeFrame() {
    if (waiting_ > 0) {
        --waiting_;
        return;
    }
    while (next_ < commands_.size()) {
        const ScriptCommand& c = commands_[next_++];
        long long frames = 0;
        switch (c.verb) {
            case ScriptVerb::Input: ScriptRunner::Feed(c); continue;
            case ScriptVerb::Dump: out_ << StateDump::Json() << std::endl; continue;
            case ScriptVerb::Quit: Application::Quit(); return;
            case ScriptVerb::Frames: frames = c.count; break;
            // The small slack keeps rounding from adding a frame: 0.5 s at 1/60 may divide to
            // 30.000002, which ceil alone would turn into 31.
            case ScriptVerb::Wait: frames = static_cast<long long>(std::ceil(c.seconds / frameTime_ - 1e-4f)); break;
            default: continue;
        }
        if (frames == 0) continue;
        // "frames 3" leaves 2 here, the next two calls use them up, and the fourth reads on.
        waiting_ = frames - 1;  // this frame is the first of them
        return;
    }
}

}  // namespace tw
