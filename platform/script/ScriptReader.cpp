/*
 * Turns script text into a list of commands, or into one error that carries the number of the line
 * at fault. LoadText fetches the text; Read cuts it into lines, drops comments and blank lines,
 * and hands the rest to ReadLine. ReadLine picks a branch by the first word and checks the
 * arguments before it accepts the command. The first bad line discards the whole script, so the
 * caller gets all the commands or none.
 */
#include "platform/script/ScriptReader.h"

#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/input/Input.h"
#include "platform/storage/SafeFile.h"

namespace tw {

namespace {

std::vector<std::string> Words(std::string_view line) {
    std::istringstream in{std::string(line)};
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The whole word must be used up, so "1.5s" fails, and so do "inf" and "nan", which from_chars
// itself accepts. A failed parse may still have written to out: "1.5s" leaves 1.5 there.
bool ParseFloat(const std::string& word, float& out) {
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, out);
    return result.ec == std::errc{} && result.ptr == end && std::isfinite(out);
}

// "2.5" stops at the dot and is refused; a number too large for an int comes back as an error
// instead of wrapping.
bool ParseInt(const std::string& word, int& out) {
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, out);
    return result.ec == std::errc{} && result.ptr == end;
}

// KEY=V, KEY!=V, KEY<V, KEY<=V, KEY>V or KEY>=V.
bool SplitComparison(const std::string& word, std::string& key, DumpComparison& how, std::string& value) {
    // The first operator character ends the key. One at position 0 would leave the key empty, so
    // it is refused.
    const std::size_t at = word.find_first_of("=!<>");
    if (at == std::string::npos || at == 0) return false;
    const bool withEquals = at + 1 < word.size() && word[at + 1] == '=';
    switch (word[at]) {
        case '=': how = DumpComparison::Equal; break;
        case '!':
            if (!withEquals) return false;
            how = DumpComparison::NotEqual;
            break;
        case '<': how = withEquals ? DumpComparison::LessOrEqual : DumpComparison::Less; break;
        default: how = withEquals ? DumpComparison::GreaterOrEqual : DumpComparison::Greater; break;
    }
    key = word.substr(0, at);
    // Steps over one or two operator characters: "score>=10" has at = 5, so the value starts at 7.
    // Equality is written with a single sign, so "a==b" compares with "=b". The value may be
    // empty.
    value = word.substr(at + (word[at] != '=' && withEquals ? 2 : 1));
    return true;
}

// A span of seconds that every frame time of the runner turns into a frame count.
bool ParseSpan(const std::string& word, float& out) {
    return ParseFloat(word, out) && out >= 0 && out <= ScriptReader::kLongestSpan;
}

const std::string kSpanRange = "0 to " + std::to_string(static_cast<int>(ScriptReader::kLongestSpan));

// The first # ends the line even inside a word, so no name or value in a command can contain one.
std::string_view WithoutComment(std::string_view line) {
    const std::size_t hash = line.find('#');
    return hash == std::string_view::npos ? line : line.substr(0, hash);
}

}  // namespace

// A path of "-" means standard input. Both sources get the same size limit, and error is written
// only when no text is returned.
std::optional<std::string> ScriptReader::LoadText(const std::string& path, std::string& error) {
    SafeFile::ReadResult file =
        path == "-" ? SafeFile::ReadStandardInput(kLargestScript) : SafeFile::ReadWhole(path, kLargestScript);
    if (file.status == SafeFile::ReadStatus::Read) return std::move(file.text);
    error = file.status == SafeFile::ReadStatus::TooLarge
                ? "the script is larger than " + std::to_string(kLargestScript / 1024) + " KiB"
                : "cannot read the script: " + file.error;
    return std::nullopt;
}

// error is set on failure but not cleared on success, so pass it in empty: a refused script and
// one without commands both return an empty list, and only error tells them apart.
std::vector<ScriptCommand> ScriptReader::Read(std::string_view text, std::optional<ScriptError>& error) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first word, and that verb would not be
    // recognised.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    std::vector<ScriptCommand> commands;
    int number = 0;
    while (!text.empty()) {
        const std::size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // The last line may lack a newline: eol is then npos, line takes all that is left, and the
        // emptied text ends the loop.
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line's place in the script.
        ++number;
        // Words would skip the carriage return as white space anyway; it is cut so that the kept
        // text and the error message do not carry it.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string why;
        const std::string_view content = WithoutComment(line);
        // ReadLine takes the first word without checking that there is one, so a line without
        // words must stop here.
        if (Words(content).empty()) continue;
        auto command = ReadLine(number, content, why);
        if (!command) {
            error = ScriptError{number, why + ": " + std::string(line)};
            return {};
        }
        // The full line is kept, with its comment, though only the part before the # was parsed.
        command->text = std::string(line);
        commands.push_back(std::move(*command));
    }
    return commands;
}

std::optional<ScriptCommand> ScriptReader::ReadLine(int number, std::string_view line, std::string& why) {
    const std::vector<std::string> w = Words(line);
    ScriptCommand c;
    c.line = number;
    const std::string& verb = w[0];
    // Each branch tests args before it indexes w, and short-circuiting then keeps a line with too
    // few words from reading past the end.
    const std::size_t args = w.size() - 1;
    auto fail = [&](const std::string& message) -> std::optional<ScriptCommand> {
        why = message;
        return std::nullopt;
    };

    if (verb == "frames") {
        c.verb = ScriptVerb::Frames;
        if (args != 1 || !ParseInt(w[1], c.count) || c.count < 0) return fail("frames takes a whole number N >= 0");
    } else if (verb == "wait") {
        c.verb = ScriptVerb::Wait;
        if (args != 1 || !ParseSpan(w[1], c.seconds)) return fail("wait takes seconds S from " + kSpanRange);
    } else if (verb == "until" || verb == "expect") {
        c.verb = verb == "until" ? ScriptVerb::Until : ScriptVerb::Expect;
        // The time limit for an until that names none. An expect gets the same value but accepts
        // no limit of its own.
        c.seconds = 30;
        const std::size_t allowed = verb == "until" ? 2 : 1;
        if (args < 1 || args > allowed || !SplitComparison(w[1], c.key, c.compare, c.value))
            return fail(verb + (verb == "until" ? " takes KEY=VALUE [SECONDS]" : " takes KEY=VALUE") +
                        " (or !=, <, <=, >, >= in place of =)");
        // Only until can get here with two arguments. ParseSpan lets 0 through, so it is refused
        // separately.
        if (args == 2 && (!ParseSpan(w[2], c.seconds) || c.seconds == 0))
            return fail("until's time limit must be seconds above 0, at most " +
                        std::to_string(static_cast<int>(kLongestSpan)));
    } else if (verb == "tap") {
        c.verb = ScriptVerb::Tap;
        if (args != 2 || !ParseFloat(w[1], c.x) || !ParseFloat(w[2], c.y)) return fail("tap takes X Y");
    } else if (verb == "touch") {
        c.verb = ScriptVerb::Touch;
        if (args != 4 || !ParseInt(w[1], c.count) || !ParseFloat(w[3], c.x) || !ParseFloat(w[4], c.y))
            return fail("touch takes ID down|move|up X Y");
        if (w[2] == "down") c.touch = TouchAction::Down;
        else if (w[2] == "move") c.touch = TouchAction::Move;
        else if (w[2] == "up") c.touch = TouchAction::Up;
        else return fail("touch takes ID down|move|up X Y");
    } else if (verb == "input") {
        // Feeds one input the way a recording wrote it, without running a frame.
        c.verb = ScriptVerb::Input;
        // All input forms share one verb, and c.touch tells them apart. Without arguments, what is
        // empty, matches no form and ends in the error below.
        const std::string what = args >= 1 ? w[1] : "";
        if (what == "touch" && args == 5 && ParseInt(w[2], c.count) && ParseFloat(w[4], c.x) && ParseFloat(w[5], c.y) &&
            (w[3] == "down" || w[3] == "move" || w[3] == "up" || w[3] == "cancel")) {
            c.touch = w[3] == "down" ? TouchAction::Down : w[3] == "move" ? TouchAction::Move
                    : w[3] == "up"   ? TouchAction::Up   : TouchAction::Cancel;
        } else if (what == "back" && args == 1) {
            c.touch = TouchAction::BackKey;
        } else if (what == "keys" && args == 3 && ParseFloat(w[2], c.x) && ParseFloat(w[3], c.y)) {
            c.touch = TouchAction::StickKeys;
        } else if (what == "pad" && args == 2 && Input::PadButtonNamed(w[2], c.pad)) {
            c.touch = TouchAction::PadButton;
        } else {
            return fail("input takes touch ID down|move|up|cancel X Y, back, keys DX DY, or pad BUTTON");
        }
    } else if (verb == "click") {
        c.verb = ScriptVerb::Click;
        if (args != 1) return fail("click takes one object NAME");
        // Words are split at white space and quotes mean nothing, so only a one-word name can be
        // given.
        c.key = w[1];
    } else if (verb == "key") {
        c.verb = ScriptVerb::Key;
        if (args != 1 || w[1] != "back") return fail("the only key is: key back");
    } else if (verb == "stick") {
        c.verb = ScriptVerb::Stick;
        if (args != 3 || !ParseFloat(w[1], c.x) || !ParseFloat(w[2], c.y) || !ParseSpan(w[3], c.seconds))
            return fail("stick takes DX DY SECONDS, the seconds from " + kSpanRange);
    } else if (verb == "pad") {
        c.verb = ScriptVerb::Pad;
        c.key = args == 1 ? w[1] : "";
        // B is accepted by its name alone, without a lookup that would fill c.pad; c.key carries
        // the name for every button.
        if (args != 1 || (c.key != "B" && !Input::PadButtonNamed(c.key, c.pad)))
            return fail("pad takes a BUTTON: A B X Y START UP DOWN LEFT RIGHT LB RB LT RT");
    } else if (verb == "padstick") {
        c.verb = ScriptVerb::PadStick;
        // Each axis is checked on its own, so "1 1" passes although its length is about 1.41. The
        // stick command above sets no such range.
        if (args != 3 || !ParseFloat(w[1], c.x) || !ParseFloat(w[2], c.y) || std::abs(c.x) > 1 || std::abs(c.y) > 1 ||
            !ParseSpan(w[3], c.seconds))
            return fail("padstick takes DX DY SECONDS, each of DX and DY from -1 to 1, the seconds from " + kSpanRange);
    } else if (verb == "shot") {
        c.verb = ScriptVerb::Shot;
        if (args != 1) return fail("shot takes one FILE");
        c.key = w[1];
    } else if (verb == "days") {
        // The calendar moves on (or, negative, is set back) by whole days, as a night or a hand on the clock would.
        c.verb = ScriptVerb::Days;
        if (args != 1 || !ParseInt(w[1], c.count)) return fail("days takes a whole number of days N (negative: back)");
    } else if (verb == "dump" || verb == "quit") {
        c.verb = verb == "dump" ? ScriptVerb::Dump : ScriptVerb::Quit;
        if (args != 0) return fail(verb + " takes nothing");
    } else {
        return fail("unknown command \"" + verb + "\"");
    }
    // Fields that the branch did not set keep the values a new ScriptCommand starts with.
    return c;
}

}  // namespace tw
