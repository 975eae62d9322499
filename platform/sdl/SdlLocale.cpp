/*
 * Copies SDL's list of locales into strings and frees it; if SDL returns no list, the loop is
 * skipped and the result is empty.
 */
#include "platform/sdl/SdlLocale.h"

#include <SDL.h>

namespace tw {

std::vector<std::string> SdlLocale::Preferred() {
    std::vector<std::string> locales;
    SDL_Locale* list = SDL_GetPreferredLocales();
    for (const SDL_Locale* at = list; at && at->language; ++at)
        locales.push_back(at->country ? std::string(at->language) + "_" + at->country : std::string(at->language));
    SDL_free(list);
    return locales;
}

}  // namespace tw
