/*
 * Closes the help screen on request; isInClose_, set before the wait, keeps further requests in
 * that time from starting a second close.
 */
#include "flow/GameHelp.h"

#include "flow/UIManager.h"
#include "platform/scene/World.h"

namespace tw {

void GameHelp::OnFrame() {
    if (UIManager::TakeBackKey(owner())) Close();
}

void GameHelp::Close() {
    if (!isInClose_) StartSequence(CloseSoon());
}

Sequence GameHelp::CloseSoon() {
    isInClose_ = true;
    co_await WaitGameSeconds{kCloseDelay};
    world().Destroy(owner());
    isInClose_ = false;
}

}  // namespace tw
