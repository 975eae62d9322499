#include "content/PadFocusLook.h"

#include "content/InterfaceAtlas.h"
#include "content/ScreenDepth.h"
#include "content/UiStyle.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"

namespace tw {

Template PadFocusLook::FocusTemplate() { return Template("PadFocus", Build); }

void PadFocusLook::Build(SceneObject& root) {
    // Over the button and its caption, in a panel of its own above the screen; the pad's focus sizes it to the button.
    root.Attach<Panel>().depth = ScreenDepth::kPadFocus;
    Sprite& frame = root.Attach<Sprite>(InterfaceAtlas::Get(), "focus_ring", SpriteFit::Sliced);
    frame.color = UiStyle::kAccentLight;
    frame.depth = 8;
}

}  // namespace tw
