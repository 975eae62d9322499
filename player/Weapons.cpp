#include "player/Weapons.h"

#include "battle/MaterialFlash.h"

namespace tw {

void Weapons::OnFirstFrame() { _flash = Ref<MaterialFlash>(owner().FindComponent<MaterialFlash>()); }

void Weapons::Skill() {}

}  // namespace tw
