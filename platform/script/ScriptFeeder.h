#pragma once
// Plays a recorded script in the window, one frame at a time: its `input`
// lines are fed as a finger or a key would be, `frames N` and `wait S` let
// frames go by, `dump` prints the state and `quit` leaves. A recording holds
// nothing else; other commands are refused before the window opens.

#include <iosfwd>
#include <string>
#include <vector>

#include "platform/script/ScriptReader.h"

namespace tw {

class ScriptFeeder {
public:
    ScriptFeeder(std::vector<ScriptCommand> commands, float frameTime, std::ostream& out);

    // The first command a window cannot play; null when all can be.
    static const ScriptCommand* FirstUnplayable(const std::vector<ScriptCommand>& commands);
    // Feeds what comes before the next frame; call before each frame.
    void BeforeFrame();
    bool finished() const { return next_ >= commands_.size() && waiting_ == 0; }

private:
    std::vector<ScriptCommand> commands_;
    float frameTime_;
    std::ostream& out_;
    std::size_t next_ = 0;
    long long waiting_ = 0;  // frames still to let go by
};

}  // namespace tw
