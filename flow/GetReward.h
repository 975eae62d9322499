#pragma once
// The dialog that tells the player what they were given (the daily reward, a
// watched video's gold): the amount with its picture, and a line saying what
// it was and where it leaves them.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"

namespace tw {

class GetReward : public Component {
public:
    Ref<Label> amount, detail;
    Ref<Sprite> icon;

    // Opens the dialog above every screen: "+amount" beside the sprite ("coin"), and the line below
    // (a catalogue's text with its figures).
    static GetReward* Open(int amount, const std::string& sprite, std::string detailKey,
                           std::vector<std::string> values);
    void Close();
};

}  // namespace tw
