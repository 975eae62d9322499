/*
 * Asks AdPacing for the remaining wait each frame and turns it into the caption and the face
 * colour.
 */
#include "flow/VideoOffer.h"

#include <cmath>
#include <cstdio>

#include "bridges/AdPacing.h"

namespace tw {

namespace {
const Color kWaiting(0.55f, 0.55f, 0.6f, 1);
}  // namespace

std::string VideoOffer::CaptionFor(double seconds) {
    if (seconds == AdPacing::kNeverToday) return "tomorrow";
    if (seconds <= 0) return "+1000";
    // Rounds up so a wait never reads 0:00: 0.2 gives 0:01, and 64.3 becomes 65, shown as 1:05.
    const int whole = static_cast<int>(std::ceil(seconds));
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", whole / 60, whole % 60);
    return text;
}

void VideoOffer::OnFrame() {
    const double wait = AdPacing::Instance().SecondsUntilVideo();
    if (Label* label = caption.get()) label->SetText(CaptionFor(wait));
    if (Sprite* sprite = face.get()) sprite->color = wait == 0 ? Color::White() : kWaiting;
}

}  // namespace tw
