/*
 * Queues text for the overlay; staying registered as a frame-start system for its whole life gets
 * the queue cleared.
 */
#include "platform/ui/ImmediateGui.h"

namespace tw {

ImmediateGui::ImmediateGui(World& world) : world_(world) { world_.AddFrameStartSystem(*this); }

ImmediateGui::~ImmediateGui() { world_.RemoveFrameStartSystem(*this); }

void ImmediateGui::Label(const Rect& rect, std::string text, int pixelSize, Color color) {
    items_.push_back({rect, std::move(text), pixelSize, color});
}

}  // namespace tw
