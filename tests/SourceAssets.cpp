// Linked into every test and benchmark program: they read the source tree's
// assets, wherever they are started from.

#include "platform/storage/TextAssets.h"

namespace {
const bool kReadsTheSourceAssets = (tw::TextAssets::SetRoot(TW_ASSETS_DIR), true);
}  // namespace
