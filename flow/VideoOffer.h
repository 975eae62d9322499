#pragma once
// The level selection's rewarded-video button: "+1000" while a video may
// play, else how long until the next one (minutes and seconds of play, or
// "tomorrow" after the day's last), on a greyed face. A tap while it waits
// plays nothing.

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace tw {

class VideoOffer : public Component {
public:
    Ref<Label> caption;
    Ref<Sprite> face;

    void OnFrame() override;
    // The caption for a wait of `seconds` (AdPacing::SecondsUntilVideo).
    static std::string CaptionFor(double seconds);
};

}  // namespace tw
