/*
 * Joins the game to the page's script in both directions. Outward calls go through EM_ASM to
 * functions the page may define on Module, and to the browser's vibration. Inward calls arrive at
 * the tw_web functions at the end, which pass them on to WebPage, Application or Screen. Start
 * must run before saves or haptic pulses can reach the page, since it installs both hooks.
 */
#include "platform/web/WebPage.h"

#include <SDL.h>
#include <emscripten.h>

#include <string>

#include "platform/app/Application.h"
#include "platform/input/Haptics.h"
#include "platform/render/Screen.h"
#include "platform/scene/World.h"
#include "platform/script/StateDump.h"
#include "platform/storage/SafeFile.h"
#include "platform/ui/WidgetTree.h"

namespace tw {

void WebPage::Start() {
    SafeFile::SetStoredHook(Persist);
    Haptics::Install(Vibrate);
}

// The phone's own vibration, where the browser has one.
void WebPage::Vibrate(Haptics::Pulse pulse) {
    const Haptics::Vibration steps = Haptics::VibrationFor(pulse);
    // EM_ASM takes plain numbers, so the three steps go over one by one and slice drops the unused
    // tail: a count of 1 leaves [ $0 ].
    EM_ASM({
        if (navigator.vibrate) navigator.vibrate([ $0, $1, $2 ].slice(0, $3));
    }, steps.steps[0], steps.steps[1], steps.steps[2], steps.count);
}

// A static inside the function is built on first use, so the query can be set from any start-up
// code whatever the order of initialisation.
std::function<WebPage::Battle()>& WebPage::Query() {
    static std::function<Battle()> query;
    return query;
}

void WebPage::SetBattleQuery(std::function<Battle()> query) { Query() = std::move(query); }

// Until a query is set the answer is None.
WebPage::Battle WebPage::battle() { return Query() ? Query()() : Battle::None; }

void WebPage::Persist() {
    // The page's script copies the folder into the browser's storage (and once
    // more, if a copy is already under way, when it ends).
    EM_ASM({
        if (Module.persistSaves) Module.persistSaves();
    });
}

void WebPage::Leave() {
    EM_ASM({
        if (Module.leaveGame) Module.leaveGame();
    });
}

void WebPage::PressBack() {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        // The braces zero the fields not set below. SDL copies the event into its queue, so a
        // local is enough.
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        event.key.keysym.sym = SDLK_ESCAPE;
        SDL_PushEvent(&event);
    }
}

// The static string owns the characters: the pointer holds until the next Dump, so the caller must
// copy the text before then.
const char* WebPage::Dump() {
    static std::string text;
    text = StateDump::Json();
    return text.c_str();
}

// As with Dump, the result lasts until the next call. It has its own buffer, so a Dump in between
// leaves it intact.
const char* WebPage::FindWidget(const char* name) {
    static std::string text;
    text.clear();
    if (World* world = World::Current()) {
        if (const auto centre = world->Service<WidgetTree>().FindWidgetCentre(name)) {
            text = std::to_string(centre->x) + "," + std::to_string(centre->y) + "," +
                   std::to_string(Screen::width()) + "," + std::to_string(Screen::height()) + "," +
                   std::to_string(world->clock().frameCount);
        }
    }
    return text.c_str();
}

}  // namespace tw

// Called by the page's script.
extern "C" {
// C linkage keeps these names unmangled, and EMSCRIPTEN_KEEPALIVE stops the linker from dropping
// functions that no C++ code calls.
EMSCRIPTEN_KEEPALIVE void tw_web_back() { tw::WebPage::PressBack(); }
EMSCRIPTEN_KEEPALIVE int tw_web_battle() { return static_cast<int>(tw::WebPage::battle()); }
// The page is out of play (the phone turned upright): as going to the background.
EMSCRIPTEN_KEEPALIVE void tw_web_pause() { tw::Application::NotifyPaused(true); }
EMSCRIPTEN_KEEPALIVE void tw_web_safe_area(int left, int top, int right, int bottom) {
    tw::Screen::SetSafeArea(left, top, right, bottom);
}
EMSCRIPTEN_KEEPALIVE const char* tw_web_dump() { return tw::WebPage::Dump(); }
EMSCRIPTEN_KEEPALIVE const char* tw_web_find(const char* name) { return tw::WebPage::FindWidget(name); }
}
