#include "battle/MaterialFlash.h"

namespace tw {

void MaterialFlash::Flash() {}

void MaterialFlash::ChangeColor(int) {}

}  // namespace tw
