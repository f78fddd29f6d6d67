// simhost: a headless simulator host that loads vessel modules and flies them.
#include <cstdio>
#include <cstring>
#include <string>

#include "CommandTable.h"
#include "FlyMode.h"
#include "Runner.h"
#include "platform/HugePageHeap.h"
#ifdef VEXA_HAVE_PICTURES
#include "PictureLibrary.h"
#endif

namespace {

const char* const kUsage = R"(usage: simhost run SCENARIO [options]
       simhost fly SCENARIO [options]
       simhost --scenario=SCENARIO [options]
       simhost render SCENARIO --vessel NAME --out FILE.png [options]  (render --help)
       simhost plot TRACE.csv --out FILE.png|FILE.svg [options]        (plot --help)

"fly" shows the world in the terminal in real time: the focus vessel's panel,
its HUD lines, the debug line, the vessels nearby and the events. Every key goes
first to the focus vessel (a capital is Shift+letter, Ctrl+letter is Ctrl); what
it passes on goes to the host's keys: keypad 0 / . hover throttle, keypad 2 8 4 6
1 3 attitude, T / R time acceleration, Ctrl+P pause, F3 next vessel. Without a
keypad: Page Up/Down, the arrows, Home/End, Tab. ? shows every key, Ctrl+Q quits.

Loads SCENARIO (a path, or a name under the simulator directory's Scenarios
folder; the script is found the same way, with or without .script or .txt), steps the world with a fixed step and runs the script's commands at
their times. The simulator directory is build/simroot beside the program unless
--root says otherwise.

options:
  --script FILE       script of "at T COMMAND ARGS..." lines ('#' comments)
  --dt S              step length in seconds (default 0.016666..., 1/60 s)
  --until T           stop at simulated time T (default: last script time + 1 s, or 10 s)
  --maxframes N       stop after N steps
  --seed N            seed of the random generator (default 1)
  --events FILE       event log, JSON Lines (one object a line: t, type, ...)
  --trace FILE        trace, CSV, one row per vessel every --trace-every steps
  --trace-every N     trace sampling (default 1)
  --save FILE         save the world as a scenario at the end
  --out DIR           where the script's "save" lines write (default: the folder of
                      --save, --events or --trace, the first given; else here)
  --root DIR          simulator directory
  --audio FILE.wav    mix the played sounds into a WAV track
  --no-sound          do not load the sound service
  --quiet             no timeline on standard output
  --mjd N             the run's date as a modified Julian date, over the scenario's
                      (a scenario whose Date has no number takes 51544.5, and
                      today's date in "fly")
  --strict            a vessel class whose module is not here is an error
                      (otherwise the vessel is a plain one from its configuration)
  -h, --help          this text
The simulator's own spellings work too: --scenario=FILE, --fixedstep=S,
--maxsimtime=T, --maxframes=N. Every option also takes the form --name=VALUE.

script commands:
)";

bool ParseArgs(int argc, char** argv, simhost::RunOptions& o, bool& help, bool& fly,
               std::string& error) {
    int i = 1;
    if (i < argc && std::strcmp(argv[i], "run") == 0) {
        ++i;
    } else if (i < argc && std::strcmp(argv[i], "fly") == 0) {
        fly = true;
        ++i;
    }
    for (; i < argc; ++i) {
        std::string arg = argv[i];
        std::string value;
        bool hasValue = false;
        if (arg == "-h") {
            help = true;
            continue;
        }
        if (arg.rfind("--", 0) == 0) {
            size_t eq = arg.find('=');
            if (eq != std::string::npos) {
                value = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
                hasValue = true;
            }
        } else {
            if (!o.scenario.empty()) {
                error = "more than one scenario given: " + arg;
                return false;
            }
            o.scenario = arg;
            continue;
        }
        auto next = [&](std::string& out) {
            if (hasValue) {
                out = value;
                return true;
            }
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        auto number = [&](double& out) {
            std::string text;
            return next(text) && simhost::ParseDouble(text, out, error);
        };
        auto whole = [&](long& out) {
            std::string text;
            return next(text) && simhost::ParseInt(text, out, error);
        };
        long n = 0;
        if (arg == "--help") {
            help = true;
        } else if (arg == "--script") {
            if (!next(o.script)) return false;
        } else if (arg == "--scenario") {
            if (!next(o.scenario)) return false;
        } else if (arg == "--dt" || arg == "--fixedstep") {
            if (!number(o.dt)) return false;
            if (o.dt <= 0) return error = "the step must be positive", false;
            if (o.dt < simhost::kShortestStep_s || o.dt > simhost::kLongestRun_s)
                return error = arg + " takes a step from 1e-06 to 1e+09 s", false;
        } else if (arg == "--until" || arg == "--maxsimtime") {
            if (!number(o.until)) return false;
            if (o.until > simhost::kLongestRun_s)
                return error = arg + " takes a time up to 1e+09 s", false;
        } else if (arg == "--maxframes") {
            if (!whole(o.maxFrames)) return false;
        } else if (arg == "--seed") {
            if (!whole(n)) return false;
            o.seed = static_cast<uint64_t>(n);
        } else if (arg == "--events") {
            if (!next(o.events)) return false;
        } else if (arg == "--trace") {
            if (!next(o.trace)) return false;
        } else if (arg == "--trace-every") {
            if (!whole(n)) return false;
            if (n < 1) return error = "--trace-every takes a whole number from 1", false;
            o.traceEvery = static_cast<int>(n);
        } else if (arg == "--save") {
            if (!next(o.save)) return false;
        } else if (arg == "--out") {
            if (!next(o.out)) return false;
        } else if (arg == "--root") {
            if (!next(o.root)) return false;
        } else if (arg == "--audio") {
            if (!next(o.audio)) return false;
        } else if (arg == "--no-sound") {
            o.noSound = true;
        } else if (arg == "--quiet") {
            o.quiet = true;
        } else if (arg == "--mjd") {
            double mjd = 0;
            if (!number(mjd)) return false;
            // Beyond some 27000 years either way a number cannot mean a date.
            if (mjd < -1e7 || mjd > 1e7) return error = "--mjd takes a date within 1e7 days", false;
            o.mjd = mjd;
        } else if (arg == "--strict") {
            o.strict = true;
        } else {
            error = "unknown option " + arg + " (see --help)";
            return false;
        }
    }
    return true;
}

}  // namespace

// The picture commands exist where the build found their libraries; they run
// in the picture library, loaded only for them.
static int PictureCommand(int argc, char** argv) {
#ifdef VEXA_HAVE_PICTURES
    return simhost::RunPictureCommand(
        argc, argv, [](int n, char** v, simhost::RunOptions& o, std::string& error) {
            bool help = false, fly = false;
            return ParseArgs(n, v, o, help, fly, error);
        });
#else
    (void)argc;
    std::fprintf(stderr, "simhost: %s: this simhost was built without OSMesa, cairo and libpng\n",
                 argv[1]);
    return 2;
#endif
}

int main(int argc, char** argv) {
    platform::PreferHugePageHeap(argv);
    if (argc > 1 && (std::strcmp(argv[1], "render") == 0 || std::strcmp(argv[1], "plot") == 0))
        return PictureCommand(argc, argv);
    simhost::RunOptions options;
    bool help = false, fly = false;
    std::string error;
    if (!ParseArgs(argc, argv, options, help, fly, error)) {
        std::fprintf(stderr, "simhost: %s\n", error.c_str());
        return 2;
    }
    if (help || options.scenario.empty()) {
        std::fputs(kUsage, help ? stdout : stderr);
        const simhost::CommandTable commands = simhost::StandardCommands();
        for (const simhost::CommandSpec& c : commands.All())
            std::fprintf(help ? stdout : stderr, "  at T %s\n", c.usage);
        return help ? 0 : 2;
    }
    if (fly) {
        options.quiet = true;  // the terminal shows the world, not the timeline
        options.today = true;  // a scenario without a date starts now
    }
    simhost::Runner runner(options);
    return fly ? simhost::Fly(runner) : runner.Run();
}
