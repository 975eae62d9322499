#pragma once
// Reads a headless script: one command a line, '#' starts a comment. Every
// line is checked before anything runs, so a typo on line 40 fails at once.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/Input.h"
#include "platform/script/StateDump.h"

namespace tw {

enum class ScriptVerb { Frames, Wait, Until, Tap, Touch, Click, Key, Stick, Pad, PadStick, Shot, Dump, Expect, Quit, Input, Days };
// What an `input` line feeds (touch actions also serve `touch`).
enum class TouchAction { Down, Move, Up, Cancel, BackKey, StickKeys, PadButton };

struct ScriptCommand {
    int line = 0;
    ScriptVerb verb = ScriptVerb::Dump;
    std::string text;     // the line as written, for messages
    int count = 0;        // frames N; touch ID
    float x = 0, y = 0;   // tap, touch, stick deflection
    float seconds = 0;    // wait, until (time limit), stick
    TouchAction touch = TouchAction::Down;
    PadButton pad = PadButton::A;  // pad, input pad
    std::string key;      // until/expect KEY; click NAME; shot FILE; pad BUTTON
    std::string value;    // until/expect VALUE
    DumpComparison compare = DumpComparison::Equal;  // until/expect: how KEY and VALUE compare
};

struct ScriptError {
    int line = 0;
    std::string message;
};

class ScriptReader {
public:
    // The longest span of time one command may ask for: a day of game time.
    static constexpr float kLongestSpan = 86400.f;
    // Scripts are small text files; a larger one is refused unread.
    static constexpr std::size_t kLargestScript = 1 << 20;

    // The commands of the whole script, or the first line that cannot be read.
    // A UTF-8 byte-order mark in front is not part of the first line.
    static std::vector<ScriptCommand> Read(std::string_view text, std::optional<ScriptError>& error);
    // The text of the script file ("-": standard input), or nothing with
    // `error` saying why: missing, not a file that can be read, or too large.
    static std::optional<std::string> LoadText(const std::string& path, std::string& error);

private:
    static std::optional<ScriptCommand> ReadLine(int number, std::string_view line, std::string& why);
};

}  // namespace tw
