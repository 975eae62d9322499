#include "player/TankMoveController.h"

namespace tw {

void TankMoveController::OnCreate() {
    if (!Instance) Instance = this;
}

void TankMoveController::OnRemove() {
    if (Instance == this) Instance = nullptr;
}

bool TankMoveController::IsMoving() const { return false; }

}  // namespace tw
