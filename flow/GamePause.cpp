#include "flow/GamePause.h"

namespace tw {

void GamePause::OnCreate() { IsGamePausePop = true; }

void GamePause::OnRemove() { IsGamePausePop = false; }

}  // namespace tw
