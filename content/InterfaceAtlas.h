#pragma once
// The interface's sprites, drawn in code once into one atlas: panels and
// buttons (sliced), cells, the lock, coins, arrows and icons.

#include "platform/render/SpriteAtlas.h"

namespace tw {

class InterfaceAtlas {
public:
    static const SpriteAtlasPtr& Get();

private:
    static SpriteAtlasPtr Build();
    static void AddPanels(SpriteAtlas& atlas);
    static void AddButtons(SpriteAtlas& atlas);
    static void AddIcons(SpriteAtlas& atlas);
    static void AddStick(SpriteAtlas& atlas);
    static void AddBattleIcons(SpriteAtlas& atlas);
    static void AddPropIcons(SpriteAtlas& atlas);
    static void AddUpgradeIcons(SpriteAtlas& atlas);
};

}  // namespace tw
