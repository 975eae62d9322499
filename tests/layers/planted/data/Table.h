// A table that stands on the engine only: in order.
#include "platform/storage/TextAssets.h"
