// The engine's core drawing on SDL: refused.
#include <SDL.h>
#include "platform/core/Log.h"
