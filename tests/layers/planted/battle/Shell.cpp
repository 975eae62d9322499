// A shot that reaches up into the screens: refused.
#include "data/Table.h"
#include "flow/UIManager.h"
#include "shared/SharedState.h"
