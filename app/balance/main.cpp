// tankwaves-balance [--seeds N] [--jobs J] [--out DIR] [--until L-S] [--profile skilled|novice]:
// plays the campaign with the autopilot from a fresh save, once per seed, in
// parallel processes of the game, and writes what the runs add up to:
// balance.md, balance.csv and balance.png in DIR. The novice plays to 3-3
// unless told otherwise and gives up after kNoviceBattles battles. Exit 0 when
// every seed passed the campaign (or L-S), 1 when one did not, 2 for a wrong option.

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "autopilot/Autopilot.h"
#include "autopilot/BalanceReport.h"
#include "data/LevelConfig.h"

// Passed to posix_spawn, so the games run with this program's own environment. POSIX leaves it to
// the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kUsage =
    "usage: tankwaves-balance [OPTION]...\n"
    "  --seeds N      play the campaign once for each seed 1 to N (default 8)\n"
    "  --jobs J       games played at once (default: one a core)\n"
    "  --out DIR      write balance.md, balance.csv, balance.png and the runs there (default balance)\n"
    "  --until L-S    each run stops once sub-level L-S is passed (default 8-3; the novice 3-3)\n"
    "  --profile P    the autopilot's profile: skilled (default) or novice, who gives up after 60 battles\n"
    "  --version      print the name and version\n"
    "  --help         print this";

struct Options {
    bool help = false;
    bool version = false;
    int seeds = 8;
    // hardware_concurrency may answer 0 when the number of cores is not known; max turns that into
    // 1, since with no job allowed main's loop would start no game.
    int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    fs::path out = "balance";
    std::string until;  // empty: the profile's own end
    std::string profile = "skilled";
};

constexpr const char* kSkilledUntil = "8-3";
constexpr const char* kNoviceUntil = "3-3";
constexpr int kNoviceBattles = 60;

// Reads a whole number from 1 up that fills the text: "8" passes, while "8x" stops before the end
// and "0" fails the last test. `out` may already be changed when the answer is false, so callers
// must not use it then.
bool ParseCount(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && out >= 1;
}

// Goes through the line to its end even after --help or --version, so a wrong option beside them
// still refuses it. The numeric and profile branches look at the value first and step over it once
// it is accepted.
bool Parse(int argc, char** argv, Options& o, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--seeds" && hasValue && ParseCount(argv[i + 1], o.seeds)) ++i;
        else if (a == "--jobs" && hasValue && ParseCount(argv[i + 1], o.jobs)) ++i;
        else if (a == "--out" && hasValue) o.out = argv[++i];
        else if (a == "--until" && hasValue) o.until = argv[++i];
        else if (a == "--profile" && hasValue && tw::Autopilot::ProfileNamed(argv[i + 1])) o.profile = argv[++i];
        else {
            // An option lands here when its value is missing or refused as well as when it is
            // unknown, and this picks the wording: "--seeds 0" gives "cannot read the option
            // --seeds".
            const bool known = a == "--seeds" || a == "--jobs" || a == "--out" || a == "--until" || a == "--profile";
            error = (known ? "cannot read the option " : "unknown option ") + a;
            return false;
        }
    }
    return true;
}

// What makes the options unplayable before any seed runs; empty when they are sound.
std::string Refused(const Options& o) {
    // "8-3" is cut at its first dash into level 8 and sub-level 3. Without a dash `read` is false
    // and both stay 0.
    int level = 0, subLevel = 0;
    const auto dash = o.until.find('-');
    const bool read = dash != std::string::npos && ParseCount(o.until.substr(0, dash), level) &&
                      ParseCount(o.until.substr(dash + 1), subLevel);
    try {
        tw::LevelConfig& levels = tw::LevelConfig::Instance();
        levels.Load();
        // `read` is tested first, so the table is asked only about numbers from 1 up.
        if (!read || !levels.getSubLevel(level, subLevel))
            return "--until " + o.until + " names no sub-level of the level table (" + std::to_string(levels.levels.size()) +
                   " levels of " + std::to_string(levels.max_sub_level_num) + ")";
    } catch (const std::exception& e) {
        return std::string("the level table cannot be read: ") + e.what();
    }
    // With an error code the failure comes back as text for the caller to print instead of being
    // thrown.
    std::error_code ec;
    fs::create_directories(o.out / "runs", ec);
    if (ec) return "cannot make the folder " + (o.out / "runs").string() + ": " + ec.message();
    // Opening for append tries out whether the folder can be written before hours of play go into
    // it, and keeps the report of an earlier run as it was.
    if (!std::ofstream(o.out / "balance.md", std::ios::app)) return "cannot write in the folder " + o.out.string();
    return {};
}

// The game beside this program.
fs::path GameProgram() {
    // The kernel's link names the running program, so the game is found whatever the working
    // folder is. If the link cannot be read, the path becomes ./tankwaves; it needs a slash either
    // way, as posix_spawn does not search PATH.
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return (ec ? fs::path(".") : self.parent_path()) / "tankwaves";
}

// Starts one game and returns its process id without waiting for it, or -1 when it could not be
// started. The seed's folder is emptied first: the game appends to its report, so battles of an
// earlier run would otherwise be counted again, and an old save would be played on.
pid_t StartRun(const fs::path& game, const Options& o, int seed) {
    const fs::path folder = o.out / "runs" / std::to_string(seed);
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    std::vector<std::string> args = {game.string(), "--headless", "--autopilot", o.profile, "--seed", std::to_string(seed),
                                     "--data-dir", (folder / "data").string(), "--until-passed", o.until,
                                     "--report", (folder / "battles.csv").string()};
    if (o.profile == "novice") args.insert(args.end(), {"--battles", std::to_string(kNoviceBattles)});
    // The pointers lead into the strings of `args`, which must not change from here until the
    // spawn. The list ends with a null pointer, as a program's argv must.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The order matters: standard output goes to run.log first, then standard error becomes a copy
    // of it. The other way round, errors would go to this program's own output.
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, (folder / "run.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = -1;
    // posix_spawn returns an error number and leaves the pid unspecified on failure, so it is set
    // to -1 again for main's test.
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string error;
    if (!Parse(argc, argv, o, error)) {
        std::cerr << "tankwaves-balance: " << error << "\n" << kUsage << std::endl;
        return 2;
    }
    if (o.help) {
        std::cout << kUsage << std::endl;
        return 0;
    }
    if (o.version) {
        std::cout << "tankwaves-balance " << TW_VERSION << std::endl;
        return 0;
    }
    // Settled after parsing, because --profile may stand anywhere on the line and decides the
    // default.
    if (o.until.empty()) o.until = o.profile == "novice" ? kNoviceUntil : kSkilledUntil;
    if (const std::string refused = Refused(o); !refused.empty()) {
        std::cerr << "tankwaves-balance: " << refused << std::endl;
        return 2;
    }
    const fs::path game = GameProgram();
    // Process id to seed. Games end in no fixed order, so this tells whose result waitpid brought.
    std::map<pid_t, int> running;
    int next = 1, failed = 0;
    // Runs until the last seed is started and its game has ended. With 3 seeds and 2 jobs, seeds 1
    // and 2 start, the first to end makes room for seed 3, and the two left are then waited for.
    while (next <= o.seeds || !running.empty()) {
        while (next <= o.seeds && static_cast<int>(running.size()) < o.jobs) {
            const pid_t pid = StartRun(game, o, next);
            if (pid < 0) {
                std::cerr << "tankwaves-balance: cannot start " << game << std::endl;
                return 2;
            }
            running[pid] = next++;
        }
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0) break;
        const int seed = running[done];
        running.erase(done);
        // A game ended by a signal has no exit status and counts as not passed.
        const bool passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!passed) ++failed;
        std::cout << "seed " << seed << (passed ? ": passed " + o.until : ": did not pass " + o.until) << std::endl;
    }
    // Parse lets in only names that ProfileNamed knows. The default in Options is not checked
    // there, so it must stay one of them.
    tw::BalanceReport report(*tw::Autopilot::ProfileNamed(o.profile));
    // Reads the results by seed and not in the order the games ended, so the number of jobs does
    // not change the order in the report. Seeds that did not pass are included.
    for (int seed = 1; seed <= o.seeds; ++seed)
        report.AddSeed(tw::BalanceReport::ReadRuns(ReadWhole(o.out / "runs" / std::to_string(seed) / "battles.csv")));
    std::ofstream(o.out / "balance.md") << report.Markdown();
    std::ofstream(o.out / "balance.csv") << report.Csv();
    if (!report.Chart((o.out / "balance.png").string())) std::cerr << "tankwaves-balance: the chart was not written" << std::endl;
    std::cout << report.Markdown();
    return failed ? 1 : 0;
}
