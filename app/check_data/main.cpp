// tankwaves-check-data [ASSETS_DIR]: checks the balance tables under
// ASSETS_DIR (default: the game's own assets). Exit 0 with one summary line
// when they are sound, else 1 with one "FILE:LINE: fault" line each. Warnings
// ("FILE:LINE: warning: ...") are printed too but do not refuse the tables.

#include <cstdio>

#include "data/DataChecker.h"
#include "platform/storage/TextAssets.h"

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [ASSETS_DIR]\n", argv[0]);
        return 2;
    }
    if (argc == 2) tw::TextAssets::SetRoot(argv[1]);
    const auto faults = tw::DataChecker::Check();
    for (const auto& fault : faults) std::printf("%s\n", fault.ToString().c_str());
    if (tw::DataChecker::Refuses(faults)) return 1;
    std::printf("%s\n", tw::DataChecker::Summary().c_str());
    return 0;
}
