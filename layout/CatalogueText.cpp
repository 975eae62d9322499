/*
 * Stores a catalogue key and its values on the label's own object, so activation and a language
 * change can format the text afresh.
 */
#include "layout/CatalogueText.h"

#include "data/Texts.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "shared/Message.h"

namespace tw {

void CatalogueText::Put(Label& label, std::string key, std::vector<std::string> values) {
    CatalogueText* text = label.owner().FindComponent<CatalogueText>();
    if (!text) text = &label.owner().Attach<CatalogueText>();
    // Putting the text a label shows already costs nothing.
    if (text->key == key && text->values == values && !label.text.empty()) return;
    text->key = std::move(key);
    text->values = std::move(values);
    text->Show();
}

void CatalogueText::OnMessage(std::string_view name, float /*value*/) {
    if (name == Message::LanguageChanged) Show();
}

void CatalogueText::Show() {
    // Without a key the label keeps the text it has, as when the object is activated before Put
    // has filled one in.
    if (key.empty()) return;
    if (Label* label = owner().FindComponent<Label>()) label->SetText(Texts::Format(key, values));
}

}  // namespace tw
