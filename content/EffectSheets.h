#pragma once
// The battle's effect pictures, drawn in code once and shared: the shell
// sheet (4 × 8 cells), the explosion and scorch sheets (3 × 3 cells each),
// a soft halo, the low-health edge glow and the floating widgets' atlas (death marks, the gold coin, the off-screen arrow).

#include "platform/render/SpriteAtlas.h"
#include "platform/render/Texture.h"

namespace tw {

class EffectSheets {
public:
    // Cells of the shell sheet.
    static constexpr int kTracerCell = 0;      // player, gun set 0
    static constexpr int kHeavyCell = 1;       // player, gun set 1
    static constexpr int kPlasmaCell = 2;      // player, gun set 3
    static constexpr int kMissileCell = 3;     // the homing missile
    static constexpr int kLightningCell = 4;
    static constexpr int kSkillCell = 5;       // the skill missile seen from above
    static constexpr int kEnemyFirstCell = 8;  // enemy looks 0 … 8 follow in order

    static const TexturePtr& Shells();
    static const TexturePtr& Explosion();
    static const TexturePtr& Scorch();
    static const TexturePtr& Halo();
    // The low-health warning along one side of the screen: red at that edge
    // of the picture, fading to clear across it. Sides: 0 top, 1 bottom, 2 left, 3 right.
    static const TexturePtr& EdgeGlow(int side);
    static const SpriteAtlasPtr& Widgets();

private:
    static TexturePtr DrawShells();
    static TexturePtr DrawExplosion();
    static TexturePtr DrawScorch();
    static TexturePtr DrawHalo();
    static TexturePtr DrawEdgeGlow(int side);
    static SpriteAtlasPtr DrawWidgets();
};

}  // namespace tw
