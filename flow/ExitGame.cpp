/*
 * Closing destroys the dialog's object, while exiting quits the whole application.
 */
#include "flow/ExitGame.h"

#include "platform/app/Application.h"
#include "platform/scene/World.h"

namespace tw {

void ExitGame::Close() {
    IsOpen = false;
    world().Destroy(owner());
}

void ExitGame::OnExit() { Application::Quit(); }

}  // namespace tw
