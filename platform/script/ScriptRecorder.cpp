/*
 * Turns the input events fed to the game into script lines and counts the frames that run between
 * them. The constructor opens a staging file and registers an observer that collects events in
 * pending_; BeforeFrame then writes the `frames` line still owed ahead of those events, which
 * keeps input and frames in their true order. Finish adds the closing `dump` and commits the
 * staged file over the target. RefusedTarget needs no recorder, so a path can be checked before
 * one is built.
 */
#include "platform/script/ScriptRecorder.h"

#include <cstdio>
#include <filesystem>

#include "platform/storage/SafeFile.h"

namespace tw {

namespace {

// Pixels with every digit a float holds, so the replay feeds exactly the same.
std::string Pixel(Vec2 p) {
    // Each number takes at most 15 characters (-1.23456789e-38), so two of them with the space and
    // terminator need 32 of the 48 bytes.
    char text[48];
    std::snprintf(text, sizeof text, "%.9g %.9g", p.x, p.y);
    return text;
}

}  // namespace

ScriptRecorder::ScriptRecorder(const std::string& path, const std::string& args)
    : path_(path), staged_(SafeFile::StagingPathFor(path)), out_(staged_) {
    out_ << kFirstWords << args << "\n# A game recorded in the window; run it headless with the options above.\n";
    Input::SetFeedObserver([this](const FedInput& input) { pending_.push_back(input); });
}

ScriptRecorder::~ScriptRecorder() {
    // The observer holds `this`, so it has to go before the members do.
    Input::SetFeedObserver(nullptr);
    Finish();
}

std::string ScriptRecorder::Line(const FedInput& input) {
    switch (input.kind) {
        case FedInput::Kind::TouchDown: return "input touch " + std::to_string(input.touchId) + " down " + Pixel(input.at);
        case FedInput::Kind::TouchMove: return "input touch " + std::to_string(input.touchId) + " move " + Pixel(input.at);
        case FedInput::Kind::TouchUp: return "input touch " + std::to_string(input.touchId) + " up " + Pixel(input.at);
        case FedInput::Kind::TouchCancel: return "input touch " + std::to_string(input.touchId) + " cancel 0 0";
        case FedInput::Kind::BackKey: return "input back";
        case FedInput::Kind::StickKeys: return "input keys " + Pixel(input.at);
        // For a pad button, touchId carries the button rather than a finger.
        case FedInput::Kind::PadButton: return std::string("input pad ") + Input::PadButtonName(static_cast<PadButton>(input.touchId));
    }
    return "";
}

void ScriptRecorder::WriteFrames() {
    if (framesSinceInput_ > 0) out_ << "frames " << framesSinceInput_ << "\n";
    framesSinceInput_ = 0;
}

void ScriptRecorder::BeforeFrame() {
    // Three frames without input leave the count at 3; a touch before the fourth writes `frames
    // 3`, then the touch, and the count starts again at 1 for the frame about to run.
    if (!pending_.empty()) {
        WriteFrames();
        for (const FedInput& input : pending_) out_ << Line(input) << "\n";
        pending_.clear();
    }
    ++framesSinceInput_;
}

bool ScriptRecorder::Finish(std::string* error) {
    // The destructor calls this again after an explicit Finish; the guard makes that second call
    // return the stored result without writing.
    if (!finished_) {
        finished_ = true;
        WriteFrames();
        out_ << "dump\n";
        // Closing flushes the last buffered text, so a write error at that point still shows in
        // fail() below.
        out_.close();
        // Only a whole recording takes the place of an earlier one.
        written_ = SafeFile::Commit(staged_, path_, !out_.fail());
    }
    if (!written_ && error) *error = "the recording " + path_ + " could not be written whole (is the disk full?)";
    return written_;
}

std::string ScriptRecorder::RefusedTarget(const std::string& path, const std::string& dataFolder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path target = fs::weakly_canonical(path, ec);
    const fs::path data = fs::weakly_canonical(dataFolder, ec);
    const fs::path inside = target.lexically_relative(data);
    // With data in /a/data, the target /a/data/x gives "x" and is refused, while /a/x gives "../x"
    // and passes.
    if (!inside.empty() && *inside.begin() != "..")
        return path + " is in the data folder " + dataFolder + "; a recording goes elsewhere";
    if (!fs::exists(target, ec)) return {};
    std::ifstream in(target);
    // Reads just as many bytes as kFirstWords has; a file shorter than that fails the read and is
    // refused too.
    std::string first(std::char_traits<char>::length(kFirstWords), '\0');
    if (!fs::is_regular_file(target, ec) || !in.read(first.data(), static_cast<std::streamsize>(first.size())) ||
        first != kFirstWords)
        return path + " is there and is no earlier recording; it is not written over";
    return {};
}

}  // namespace tw
