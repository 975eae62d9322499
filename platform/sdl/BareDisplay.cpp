/*
 * Finds out whether an X11 display has a window manager, and can lay a window over its display
 * without one. HasWindowManager answers true whenever it cannot tell. Cover saves the window's
 * place and size before changing them and Uncover puts them back, with covering_ marking that the
 * saved values are in force.
 */
#include "platform/sdl/BareDisplay.h"

#include <SDL.h>
#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
#include <dlfcn.h>
#endif

namespace tw {

// A window manager that follows the common desktop conventions names itself
// on the root window (_NET_SUPPORTING_WM_CHECK). SDL has already loaded the
// X library, so its functions are looked up there rather than linked anew.
bool BareDisplay::HasWindowManager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && !defined(__EMSCRIPTEN__)
    SDL_SysWMinfo info;
    // SDL reads this version to learn which layout of the struct the caller has, so it is set
    // before the query.
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
    // RTLD_NOLOAD yields a handle only if the library is already loaded; it still adds a
    // reference, which dlclose gives back.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return true;
    using InternAtom = Atom (*)(Display*, const char*, Bool);
    using GetProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*, unsigned long*,
                                unsigned long*, unsigned char**);
    using Free = int (*)(void*);
    const auto intern = reinterpret_cast<InternAtom>(dlsym(x11, "XInternAtom"));
    const auto property = reinterpret_cast<GetProperty>(dlsym(x11, "XGetWindowProperty"));
    const auto free = reinterpret_cast<Free>(dlsym(x11, "XFree"));
    bool managed = true;
    if (intern && property && free) {
        Display* display = info.info.x11.display;
        // True asks for an existing atom only; None means that no program on this display has ever
        // used the name.
        const Atom check = intern(display, "_NET_SUPPORTING_WM_CHECK", True);
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        // Reads a single window ID. A missing property also returns Success, so the type and item
        // count decide.
        managed = check != None &&
                  property(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &items, &after,
                           &data) == Success &&
                  type == XA_WINDOW && items == 1;
        if (data) free(data);
    }
    dlclose(x11);
    return managed;
#else
    (void)window;
    return true;
#endif
}

bool BareDisplay::Cover(SDL_Window* window) {
    SDL_Rect bounds;
    if (!window || SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) return false;
    // A second Cover keeps the first saved values; otherwise a 1280x720 window covering a
    // 1920x1080 display would be restored at 1920x1080.
    if (!covering_) {
        SDL_GetWindowPosition(window, &x_, &y_);
        SDL_GetWindowSize(window, &width_, &height_);
    }
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, bounds.x, bounds.y);
    SDL_SetWindowSize(window, bounds.w, bounds.h);
    covering_ = true;
    return true;
}

void BareDisplay::Uncover(SDL_Window* window) {
    // Without a Cover before it, the saved size would still be 0 by 0.
    if (!window || !covering_) return;
    SDL_SetWindowBordered(window, SDL_TRUE);
    SDL_SetWindowSize(window, width_, height_);
    SDL_SetWindowPosition(window, x_, y_);
    covering_ = false;
}

}  // namespace tw
