/*
 * Turns the wait that AdPacing reports into the button's caption and colour, writing the text only
 * when its whole-second value changes.
 */
#include "flow/VideoOffer.h"

#include <cmath>
#include <cstdio>

#include "bridges/AdPacing.h"
#include "data/Texts.h"
#include "shared/Message.h"

namespace tw {

namespace {
const Color kWaiting(0.55f, 0.55f, 0.6f, 1);
}  // namespace

int VideoOffer::ShownWait(double seconds) {
    if (seconds == AdPacing::kNeverToday) return -1;
    // Rounding up keeps a last fraction a wait: 0.2 shows as 1, and "+1000" appears only at 0.
    return seconds <= 0 ? 0 : static_cast<int>(std::ceil(seconds));
}

std::string VideoOffer::CaptionFor(double seconds) {
    const int whole = ShownWait(seconds);
    if (whole < 0) return Texts::Get("video.tomorrow");
    if (whole == 0) return "+1000";
    char twoDigits[4];
    // 65 seconds gives "1" and "05".
    std::snprintf(twoDigits, sizeof twoDigits, "%02d", whole % 60);
    return Texts::Format("video.wait", {std::to_string(whole / 60), twoDigits});
}

void VideoOffer::OnFrame() {
    const double wait = AdPacing::Instance().SecondsUntilVideo();
    // The caption changes once a second at most, not every frame.
    const int shown = ShownWait(wait);
    if (Label* label = caption.get(); label && shownWait_ != shown) {
        label->SetText(CaptionFor(wait));
        shownWait_ = shown;
    }
    if (Sprite* sprite = face.get()) sprite->color = wait == 0 ? Color::White() : kWaiting;
}

void VideoOffer::OnMessage(std::string_view name, float) {
    // Forgetting the shown value forces a rewrite in the new language even if the wait is
    // unchanged.
    if (name == Message::LanguageChanged) shownWait_.reset();
}

}  // namespace tw
