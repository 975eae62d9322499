/*
 * Shows one cell of a sheet and lowers its alpha by elapsed time until the object returns to its
 * pool.
 */
#include "battle/TexAnima.h"

#include "battle/ObjectBuffer.h"
#include "battle/EffectRandom.h"
#include "platform/render/Drawable.h"
#include "platform/scene/SceneObject.h"

namespace tw {

void TexAnima::OnFirstFrame() {
    _currentIndex = EffectRandom::Int(0, kSheetSide * kSheetSide);
    look_ = Ref<Drawable>(owner().FindComponent<Drawable>());
    if (Drawable* look = look_.get()) {
        Material& m = look->OwnMaterial();
        constexpr float cell = 0.33f;
        m.SetMainTextureScale({cell, cell});
        // Cell 5 is column 2, row 1, so the offset is (0.66, 0.34).
        m.SetMainTextureOffset({cell * static_cast<float>(_currentIndex % kSheetSide),
                                1 - cell - cell * static_cast<float>(_currentIndex / kSheetSide)});
    }
}

// Only alpha starts over; the cell is set in OnFirstFrame.
void TexAnima::OnActivate() { a = 1; }

void TexAnima::OnFrame() {
    a -= kFadePerSecond * clock().frameTime;
    if (a <= 0) {
        // Held at 0 so the colour set below never gets a negative alpha.
        a = 0;
        ObjectBuffer::DestroyBufferObject(owner());
    }
    if (Drawable* look = look_.get()) look->OwnMaterial().SetColor("_Color", Color{1, 1, 1, a});
}

}  // namespace tw
