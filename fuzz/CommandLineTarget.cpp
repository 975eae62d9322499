// The game's command line: the input is split at zero bytes into arguments.
// Options are parsed or refused with a reason; parsed values are in range.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/tankwaves/LaunchOptions.h"
#include "fuzz/FuzzScratch.h"
#include "platform/script/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args;
    std::string_view rest = tw::fuzz::AsText(data, size);
    while (!rest.empty()) {
        const std::size_t end = rest.find('\0');
        args.emplace_back(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    std::string error;
    const auto options = tw::LaunchOptions::Parse(args, error);
    if (!options) {
        tw::fuzz::Require(!error.empty(), "a refused command line says why");
        return 0;
    }
    tw::fuzz::Require(options->frameTime >= tw::ScriptRunner::kShortestFrameTime &&
                          options->frameTime <= tw::ScriptRunner::kLongestFrameTime,
                      "the frame time is in the runner's range");
    tw::fuzz::Require(options->width >= 64 && options->width <= 8192 && options->height >= 64 &&
                          options->height <= 8192,
                      "the screen size is in range");
    return 0;
}
