#pragma once
// Keeps a label showing a catalogue's text (with the figures the game fills
// in): set when the object is shown, and again when the language switches
// while it shows. A label that shows a catalogue's text is set through Put,
// never with a raw SetText, so a switch cannot bring back a stale text.

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace tw {

class Label;

class CatalogueText : public Component {
public:
    std::string key;
    std::vector<std::string> values;  // for {0}, {1}, ...

    // Shows the key's text on the label now and after every language switch.
    static void Put(Label& label, std::string key, std::vector<std::string> values = {});

    void OnActivate() override { Show(); }
    void OnMessage(std::string_view name, float value) override;

private:
    void Show();
};

}  // namespace tw
