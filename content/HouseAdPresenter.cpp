/*
 * Puts an advertisement on screen and calls the caller back when it is over. A present call builds
 * the screen under the UI manager's popup parent and attaches a HouseAd, whose sequence starts on
 * its first frame, counts down in real time and ends through Skip. The skip button takes the same
 * exit, so closing is reported in one place. When no screen can be built the callbacks run at
 * once, and the caller is not left waiting.
 */
#include "content/HouseAdPresenter.h"

#include <cmath>
#include <string>

#include "content/ScreenDepth.h"
#include "content/UiKit.h"
#include "content/UiStyle.h"
#include "flow/UIManager.h"
#include "layout/CatalogueText.h"
#include "platform/scene/World.h"
#include "platform/script/StateDump.h"
#include "platform/ui/Button.h"

namespace tw {

namespace {

// The advertisement on screen, gone once it is skipped or has played.
Ref<HouseAd> showing;

// Returns the new screen's root, or null without a UI manager or popup parent; the callbacks are
// then left to the caller. The skip button starts hidden for both kinds, and Run reveals it for an
// interstitial.
SceneObject* MakeAdScreen(bool isVideo, std::function<void()> finished, std::function<void()> closed) {
    UIManager* manager = UIManager::UIManagerScript;
    if (!manager || !manager->PopUI) return nullptr;
    SceneObject& root = manager->world().CreateObject(isVideo ? "HouseVideo" : "HouseAd", manager->PopUI.get());
    UiKit::ScreenPanel(root, ScreenDepth::kHouseAd);
    UiKit::Dimmer(root, 0.92f);
    HouseAd& ad = root.Attach<HouseAd>();
    ad.isVideo = isVideo;
    ad.finished = std::move(finished);
    ad.closed = std::move(closed);
    UiKit::AddSprite(root, "tank", "tank", {0, 80}, {480, 280}, Color::White(), 2);
    Label& pitch = UiKit::AddLabel(root, "pitch", TextKey{isVideo ? "ad.video_pitch" : "ad.pitch"},
                                   {0, -110}, UiStyle::kHeadingSize, UiStyle::kAccentLight, 3);
    pitch.edge = TextEdge::Outline;
    UiKit::AddLabel(root, "brand", TextKey{"ad.brand"}, {0, 270}, UiStyle::kBodySize, UiStyle::kTextDim, 3);
    ad.countdown = Ref<Label>(UiKit::AddLabel(root, "countdown", "", {0, -200}, UiStyle::kBodySize, UiStyle::kText, 3));
    Button& skip = UiKit::AddButton(UiKit::Corner(root, "topRight", MyUIAnchor::Side::TopRight), "SkipAd", TextKey{"ad.skip"},
                                    {-130, -70}, {200, 76}, "button_grey", [&ad] { ad.Skip(); });
    skip.owner().SetActive(false);
    ad.skipButton = Ref<SceneObject>(skip.owner());
    showing = Ref<HouseAd>(ad);
    return &root;
}

}  // namespace

HouseAdPresenter& HouseAdPresenter::Instance() {
    static HouseAdPresenter presenter;
    return presenter;
}

void HouseAdPresenter::PresentInterstitial(std::function<void()> closed) {
    if (!MakeAdScreen(false, nullptr, closed) && closed) closed();
}

// The callbacks are handed on as copies, so they are still intact here if no screen was made. The
// fallback keeps the order of a played video: finished first, then closed.
void HouseAdPresenter::PresentVideo(std::function<void()> finished, std::function<void()> closed) {
    if (MakeAdScreen(true, finished, closed)) return;
    if (finished) finished();
    if (closed) closed();
}

const char* HouseAdPresenter::Showing() {
    const HouseAd* ad = showing.get();
    if (!ad || ad->owner().IsDestroyed()) return "none";
    return ad->isVideo ? "video" : "interstitial";
}

void HouseAdPresenter::AddDumpKey() {
    StateDump::Add("ad", [] { return StateDump::Quote(Showing()); });
}

void HouseAd::OnFirstFrame() { StartSequence(Run()); }

Sequence HouseAd::Run() {
    const float length = isVideo ? HouseAdPresenter::kVideoLength : HouseAdPresenter::kInterstitialLength;
    const double start = clock().realTime, end = start + length;
    int shown = -1;  // the whole seconds the countdown shows
    // With a 5 s length, 1.2 s after the start 3.8 s are left and the label reads 4; rounding up
    // keeps it from reading 0 while the loop runs.
    while (clock().realTime < end) {
        // The countdown changes once a second, not every frame.
        const int left = static_cast<int>(std::ceil(end - clock().realTime));
        if (Label* label = countdown.get(); label && left != shown)
            CatalogueText::Put(*label, isVideo ? "ad.reward_in" : "ad.closes_in", {std::to_string(left)});
        shown = left;
        // An interstitial may be skipped once it has been up a moment.
        if (!isVideo && clock().realTime >= start + HouseAdPresenter::kSkipAfter)
            if (SceneObject* skip = skipButton.get(); skip && !skip->activeFlag()) skip->SetActive(true);
        co_await NextFrame{};
    }
    if (isVideo && finished) finished();
    if (Label* label = countdown.get()) CatalogueText::Put(*label, isVideo ? "ad.reward_earned" : "ad.none");
    Skip();
}

// The callback is moved to a local and the member cleared before anything else, so a second call
// cannot report the closing twice and the last line does not read a member of a destroyed
// component.
void HouseAd::Skip() {
    const auto whenClosed = closed;
    closed = nullptr;
    world().Destroy(owner());
    if (whenClosed) whenClosed();
}

}  // namespace tw
