#pragma once
// A component that writes each step it receives into a shared log, so tests
// can check the order in which the world calls them.

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace tw::test {

class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string label) : log_(log), label_(std::move(label)) {}

    void OnCreate() override { Note("OnCreate"); }
    void OnActivate() override { Note("OnActivate"); }
    void OnFirstFrame() override { Note("OnFirstFrame"); }
    void OnFrame() override { Note("OnFrame"); }
    void OnFixedStep() override { Note("OnFixedStep"); }
    void OnLateFrame() override { Note("OnLateFrame"); }
    void OnDeactivate() override { Note("OnDeactivate"); }
    void OnRemove() override { Note("OnRemove"); }
    void OnMessage(std::string_view name, float value) override {
        Note("Message " + std::string(name) + " " + std::to_string(static_cast<int>(value)));
    }

private:
    void Note(const std::string& step) { log_.push_back(label_ + "." + step); }

    std::vector<std::string>& log_;
    std::string label_;
};

}  // namespace tw::test
