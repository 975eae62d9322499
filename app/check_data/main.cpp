// tankwaves-check-data [ASSETS_DIR]: checks the balance tables under
// ASSETS_DIR (default: the game's own assets). Exit 0 with one summary line
// when they are sound, else 1 with one "FILE:LINE: fault" line each. Warnings
// ("FILE:LINE: warning: ...") are printed too but do not refuse the tables.
// A wrong option gets the usage and exit 2.

#include <cstdio>
#include <string>

#include "data/DataChecker.h"
#include "platform/storage/TextAssets.h"

namespace {

constexpr const char* kUsage =
    "usage: tankwaves-check-data [OPTION] [ASSETS_DIR]\n"
    "  ASSETS_DIR   the folder holding Config/ (default: the game's own assets)\n"
    "  --version    print the name and version\n"
    "  --help       print this";

int Refuse(const std::string& why) {
    std::fprintf(stderr, "tankwaves-check-data: %s\n%s\n", why.c_str(), kUsage);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s\n", kUsage);
            return 0;
        }
        if (arg == "--version") {
            std::printf("tankwaves-check-data %s\n", TW_VERSION);
            return 0;
        }
        if (arg.starts_with("-")) return Refuse("unknown option " + arg);
        if (!folder.empty()) return Refuse("one assets folder at most");
        folder = arg;
    }
    if (!folder.empty()) tw::TextAssets::SetRoot(folder);
    const auto faults = tw::DataChecker::Check();
    for (const auto& fault : faults) std::printf("%s\n", fault.ToString().c_str());
    if (tw::DataChecker::Refuses(faults)) return 1;
    std::printf("%s\n", tw::DataChecker::Summary().c_str());
    return 0;
}
