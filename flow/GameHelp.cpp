#include "flow/GameHelp.h"

#include "flow/UIManager.h"
#include "platform/scene/World.h"

namespace tw {

void GameHelp::Update() {
    if (UIManager::TakeBackKey(gameObject())) Close();
}

void GameHelp::Close() {
    if (!isInClose_) StartSequence(CloseSoon());
}

Sequence GameHelp::CloseSoon() {
    isInClose_ = true;
    co_await WaitForSeconds{kCloseDelay};
    world().Destroy(gameObject());
    isInClose_ = false;
}

}  // namespace tw
