// The headless script reader over any text: it reads every line or names the
// first one it cannot read, and what it reads the runner can run: every span
// of time turns into a frame count that fits, at the shortest frame time.

#include <cstdint>
#include <optional>

#include "fuzz/FuzzScratch.h"
#include "platform/script/ScriptReader.h"
#include "platform/script/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::optional<tw::ScriptError> error;
    const auto commands = tw::ScriptReader::Read(tw::fuzz::AsText(data, size), error);
    if (error) {
        tw::fuzz::Require(commands.empty(), "a script with a bad line runs nothing");
        tw::fuzz::Require(error->line >= 1 && !error->message.empty(), "a bad line is named with its number");
        return 0;
    }
    int previous = 0;
    for (const tw::ScriptCommand& c : commands) {
        tw::fuzz::Require(c.line > previous, "commands keep the order of their lines");
        previous = c.line;
        tw::fuzz::Require(c.seconds >= 0 && c.seconds <= tw::ScriptReader::kLongestSpan, "time spans are in range");
        tw::fuzz::Require(tw::ScriptRunner::FramesFor(c.seconds, tw::ScriptRunner::kShortestFrameTime) >= 0,
                          "a time span is a frame count");
    }
    return 0;
}
