#pragma once
// The two shop screens: upgrades (six tank attributes with level pips) and
// props (six bundles of consumables), each a window of six cards.

#include "platform/scene/Template.h"

namespace tw {

class SceneObject;

class ShopScreens {
public:
    static Template GoldShopTemplate();
    static Template MoneyShopTemplate();

private:
    static void BuildGoldShop(SceneObject& root);
    static void BuildMoneyShop(SceneObject& root);
};

}  // namespace tw
