// Start-up as a player meets it: the whole game process, from its launch to
// the first main-menu frame, headless and in a window: the real one when a
// display is there (an X server or a Wayland compositor, Xvfb too), else on
// SDL's dummy video driver, so it runs on any machine; the label says which.
// The sound goes to SDL's dummy driver either way. The target is 100 ms.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Clock = std::chrono::steady_clock;

struct Scratch {
    fs::path folder;
    Scratch() {
        char pattern[] = "/tmp/tw-bench-start-XXXXXX";
        folder = ::mkdtemp(pattern);
        std::ofstream(folder / "menu.tw") << "until screens=gameMenu 1\ndump\n";
    }
    ~Scratch() { fs::remove_all(folder); }
};

// A display the window can open on: Wayland's, a remote X display, or a local
// X display whose server is listening.
bool DisplayThere() {
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (wayland && *wayland) return true;
    const char* x11 = std::getenv("DISPLAY");
    if (!x11 || !*x11) return false;
    const std::string display(x11);
    if (display.front() != ':') return true;
    const std::string number = display.substr(1, display.find('.') - 1);
    return fs::exists("/tmp/.X11-unix/X" + number);
}

// Starts the game with `args`, its output on a pipe; returns its pid. Without
// `realDisplay` the window opens on SDL's dummy video driver.
pid_t Launch(const std::vector<std::string>& args, int& output, bool realDisplay = false) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(pipeEnds[1], STDOUT_FILENO);
        ::dup2(pipeEnds[1], STDERR_FILENO);
        ::close(pipeEnds[0]);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (!realDisplay) {
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("DISPLAY", ":bench", 1);  // a display is there; the dummy driver draws it
        }
        std::vector<char*> argv;
        std::string binary = TW_GAME_BINARY;
        argv.push_back(binary.data());
        std::vector<std::string> copies = args;
        for (std::string& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execv(binary.c_str(), argv.data());
        ::_exit(127);
    }
    ::close(pipeEnds[1]);
    output = pipeEnds[0];
    return pid;
}

// Reads the game's output until a line holds `marker`; false at its end.
bool WaitFor(int output, const std::string& marker) {
    std::string seen;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(output, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find(marker) != std::string::npos) return true;
    }
}

void Drain(int output) {
    char buffer[4096];
    while (::read(output, buffer, sizeof buffer) > 0) {}
    ::close(output);
}

// The headless game runs to its first main-menu frame, dumps it and ends. (A
// picture of it would add the PNG encoding, which is no part of starting.)
void BM_StartToMenuHeadless(benchmark::State& state) {
    const Scratch scratch;
    for (auto _ : state) {
        fs::remove_all(scratch.folder / "data");
        int output = -1;
        const pid_t pid = Launch({"--headless", "--data-dir", (scratch.folder / "data").string(), "--script",
                                  (scratch.folder / "menu.tw").string()},
                                 output);
        Drain(output);
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) state.SkipWithError("the game did not reach the menu");
    }
}
BENCHMARK(BM_StartToMenuHeadless)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window's game, timed until it says it has shown its first frame: the
// main menu. The way out after it is not part of the start.
void BM_StartToMenuWindow(benchmark::State& state) {
    const Scratch scratch;
    const bool realDisplay = DisplayThere();
    state.SetLabel(realDisplay ? "the display's own window" : "SDL's dummy video driver");
    for (auto _ : state) {
        fs::remove_all(scratch.folder / "data");
        int output = -1;
        const auto start = Clock::now();
        // The window says so in an info line, which only a verbose log prints.
        const pid_t pid = Launch({"--verbose", "--data-dir", (scratch.folder / "data").string()}, output, realDisplay);
        const bool shown = WaitFor(output, "first frame shown");
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        ::kill(pid, SIGTERM);
        Drain(output);
        ::waitpid(pid, nullptr, 0);
        if (!shown) state.SkipWithError("the window showed no frame");
    }
}
BENCHMARK(BM_StartToMenuWindow)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
