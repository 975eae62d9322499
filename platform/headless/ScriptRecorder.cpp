/*
 * Turns observed input into a text script of input lines and frame counts. The observer only
 * queues input; BeforeFrame, meant to run once ahead of each frame, writes the queue out, and
 * Finish ends the script with the last count and a dump line.
 */
#include "platform/headless/ScriptRecorder.h"

#include <cstdio>

namespace tw {

namespace {

// Pixels with every digit a float holds, so the replay feeds exactly the same.
std::string Pixel(Vec2 p) {
    // Nine digits with point, sign and exponent take at most 15 characters, so two numbers, the
    // space and the end fit.
    char text[48];
    std::snprintf(text, sizeof text, "%.9g %.9g", p.x, p.y);
    return text;
}

}  // namespace

ScriptRecorder::ScriptRecorder(const std::string& path, const std::string& args) : out_(path) {
    out_ << "#! args " << args << "\n# A game recorded in the window; run it headless with the options above.\n";
    Input::SetFeedObserver([this](const FedInput& input) { pending_.push_back(input); });
}

ScriptRecorder::~ScriptRecorder() {
    // The observer holds a pointer to this object, so it must go first.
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
        case FedInput::Kind::PadButton: return std::string("input pad ") + Input::PadButtonName(static_cast<PadButton>(input.touchId));
    }
    return "";
}

void ScriptRecorder::WriteFrames() {
    if (framesSinceInput_ > 0) out_ << "frames " << framesSinceInput_ << "\n";
    framesSinceInput_ = 0;
}

// Input takes its place after the frames already run: fed after three quiet frames, it follows
// "frames 3", and the coming frame starts the next count.
void ScriptRecorder::BeforeFrame() {
    if (!pending_.empty()) {
        WriteFrames();
        for (const FedInput& input : pending_) out_ << Line(input) << "\n";
        pending_.clear();
    }
    ++framesSinceInput_;
}

void ScriptRecorder::Finish() {
    if (finished_) return;
    finished_ = true;
    WriteFrames();
    out_ << "dump\n";
    out_.flush();
}

}  // namespace tw
