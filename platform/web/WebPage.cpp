#include "platform/web/WebPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/scene/World.h"
#include "platform/script/StateDump.h"
#include "platform/storage/SafeFile.h"
#include "platform/ui/WidgetTree.h"

namespace tw {

void WebPage::Start() {
    Application::SetCanLeave(false);
    SafeFile::SetStoredHook(Persist);
}

void WebPage::Persist() {
    // The page's script copies the folder into the browser's storage (and once
    // more, if a copy is already under way, when it ends).
    EM_ASM({
        if (Module.persistSaves) Module.persistSaves();
    });
}

void WebPage::Restart() {
    EM_ASM({
        if (Module.restartGame) Module.restartGame();
    });
}

void WebPage::PressBack() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
    }
}

const char* WebPage::Dump() {
    static std::string text;
    text = StateDump::Json();
    return text.c_str();
}

const char* WebPage::FindWidget(const char* name) {
    static std::string text;
    text.clear();
    if (World* world = World::Current()) {
        if (const auto centre = world->Service<WidgetTree>().FindWidgetCentre(name)) {
            text = std::to_string(centre->x) + "," + std::to_string(centre->y);
        }
    }
    return text.c_str();
}

}  // namespace tw

// Called by the page's script.
extern "C" {
EMSCRIPTEN_KEEPALIVE void tw_web_back() { tw::WebPage::PressBack(); }
EMSCRIPTEN_KEEPALIVE const char* tw_web_dump() { return tw::WebPage::Dump(); }
EMSCRIPTEN_KEEPALIVE const char* tw_web_find(const char* name) { return tw::WebPage::FindWidget(name); }
}
