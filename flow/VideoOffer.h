#pragma once
// The level selection's rewarded-video button: "+1000" while a video may
// play, else how long until the next one (minutes and seconds of play, or
// "tomorrow" after the day's last), on a greyed face. A tap while it waits
// plays nothing.

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace tw {

class VideoOffer : public Component {
public:
    Ref<Label> caption;
    Ref<Sprite> face;

    void OnActivate() override { shownWait_.reset(); }
    void OnFrame() override;
    void OnMessage(std::string_view name, float value) override;
    // The caption for a wait of `seconds` (AdPacing::SecondsUntilVideo).
    static std::string CaptionFor(double seconds);

private:
    // The wait as the caption shows it: whole seconds, 0 while a video may play, −1 for tomorrow.
    static int ShownWait(double seconds);

    std::optional<int> shownWait_;  // what the caption shows; none before it is written
};

}  // namespace tw
