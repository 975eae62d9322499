/*
 * Turns the age of an effect into a sheet cell and a size. OnActivate starts again from zero, so a
 * pooled object replays from its first cell.
 */
#include "battle/SpriteFlipbook.h"

#include <algorithm>

#include "battle/ObjectBuffer.h"
#include "platform/render/SpriteDrawable.h"
#include "platform/scene/World.h"

namespace tw {

void SpriteFlipbook::OnCreate() { look_ = Ref<SpriteDrawable>(owner().FindComponent<SpriteDrawable>()); }

void SpriteFlipbook::OnActivate() {
    age_ = 0;
    Show(0);
}

void SpriteFlipbook::OnFrame() {
    age_ += clock().frameTime;
    if (age_ >= duration) {
        if (pooled) ObjectBuffer::DestroyBufferObject(owner());
        else world().Destroy(owner());
        // The object has been given up, so nothing more is drawn on it.
        return;
    }
    Show(age_ / duration);
}

void SpriteFlipbook::Show(float progress) {
    SpriteDrawable* look = look_.get();
    if (!look) return;
    constexpr int cells = kSheetSide * kSheetSide;
    // Progress 0.5 gives 4.5, cut to cell 4: column 1, row 1, offset (1/3, 1/3).
    const int cell = std::min(cells - 1, static_cast<int>(progress * cells));
    constexpr float side = 1.f / kSheetSide;
    Material& m = look->OwnMaterial();
    m.SetMainTextureScale({side, side});
    m.SetMainTextureOffset({side * static_cast<float>(cell % kSheetSide), 1 - side - side * static_cast<float>(cell / kSheetSide)});
    const float size = startSize + (endSize - startSize) * progress;
    look->size = {size, size};
}

}  // namespace tw
