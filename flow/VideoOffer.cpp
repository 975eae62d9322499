#include "flow/VideoOffer.h"

#include <cmath>
#include <cstdio>

#include "bridges/AdPacing.h"
#include "data/Texts.h"

namespace tw {

namespace {
const Color kWaiting(0.55f, 0.55f, 0.6f, 1);
}  // namespace

std::string VideoOffer::CaptionFor(double seconds) {
    if (seconds == AdPacing::kNeverToday) return Texts::Get("video.tomorrow");
    if (seconds <= 0) return "+1000";
    const int whole = static_cast<int>(std::ceil(seconds));
    char twoDigits[4];
    std::snprintf(twoDigits, sizeof twoDigits, "%02d", whole % 60);
    return Texts::Format("video.wait", {std::to_string(whole / 60), twoDigits});
}

void VideoOffer::OnFrame() {
    const double wait = AdPacing::Instance().SecondsUntilVideo();
    if (Label* label = caption.get()) label->SetText(CaptionFor(wait));
    if (Sprite* sprite = face.get()) sprite->color = wait == 0 ? Color::White() : kWaiting;
}

}  // namespace tw
