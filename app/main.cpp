// simhost: a headless simulator host that loads vessel modules and flies them.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "CommandLine.h"
#include "CommandTable.h"
#include "FlyMode.h"
#include "Runner.h"
#include "StopSignals.h"
#include "platform/HugePageHeap.h"
#ifdef VEXA_HAVE_PICTURES
#include "PictureLibrary.h"
#endif

namespace {

// The text stops at "script commands:" on purpose: main prints one line per entry of the command
// table right after it. It is a raw string, so line breaks and indents reach the terminal just as
// they are typed here.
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
  --dt S              step length in seconds, from 1e-06 to 10 (default 0.016666...,
                      1/60 s); the integrator holds no longer step: a low orbit keeps
                      its path to some 30 km a day at 10 s, and leaves it at 1000 s
  --until T           stop at simulated time T, from 0 to 1e+09 s (default: last
                      script time + 1 s, or 10 s)
  --maxframes N       stop after N steps (alone: the run lasts N steps)
  --seed N            seed of the random generator, 0 to 2^64-1 (default 1)
  --events FILE       event log, JSON Lines (one object a line: t, type, ...)
  --trace FILE        trace, CSV, one row per vessel every --trace-every steps
  --trace-every N     trace sampling, 1 to 2147483647 (default 1)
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
Numbers are plain decimals; a file or folder name is never empty.

Every file simhost writes is written whole or not at all: the event log and the
trace grow in FILE.part while the run goes on (flushed at every step with
events: follow it with tail -f) and take FILE's place at its end; saves and
the audio track do the same under a hidden name, a save forced to the disk
first. A kill, a full disk or a failed write leaves the earlier FILE as it was.
An output that names an input of the run, or another output, is refused
before anything is written. Ctrl+C (SIGINT) or SIGTERM end the run as its end
would (save written, logs whole), with status 130 or 143.

exit status: 0 done; 1 an output could not be written; 2 a bad scenario,
script or option; 3 a vessel's state became nan or left what a scenario holds.

script commands:
)";

}  // namespace

// The picture commands exist where the build found their libraries; they run
// in the picture library, loaded only for them.
static int PictureCommand(int argc, char** argv) {
#ifdef VEXA_HAVE_PICTURES
    // The parser goes along as a callback, so the picture commands read run options through the
    // same ParseCommandLine as main does. The lambda captures nothing, which lets it convert to a
    // plain function pointer; a capture would take that away.
    return simhost::RunPictureCommand(
        argc, argv, [](int n, char** v, simhost::RunOptions& o, std::string& error) {
            simhost::CommandLine line;
            // v[0] is skipped as a program name would be, so a caller has to put the first real
            // option at v[1].
            if (!simhost::ParseCommandLine(std::vector<std::string>(v + 1, v + n), line, error,
                                           false))
                return false;
            // Reached only after a successful parse: on failure the caller's options stay as they
            // were and false tells it to look at error.
            o = line.options;
            return true;
        });
#else
    (void)argc;
    // argv[1] exists here, because main comes this way only after it has matched that argument.
    std::fprintf(stderr, "simhost: %s: this simhost was built without OSMesa, cairo and libpng\n",
                 argv[1]);
    // The same status that the usage text gives for a bad option.
    return 2;
#endif
}

int main(int argc, char** argv) {
    platform::PreferHugePageHeap(argv);
    // The picture commands are told by the first argument alone and leave before ParseCommandLine,
    // so "simhost plot --help" is answered by the plot command and not by the help below. The argc
    // test must come first: without arguments argv[1] is a null pointer, which strcmp must not
    // get.
    if (argc > 1 && (std::strcmp(argv[1], "render") == 0 || std::strcmp(argv[1], "plot") == 0))
        return PictureCommand(argc, argv);
    simhost::CommandLine line;
    std::string error;
    // The program's name is dropped, so the parser sees only what the user typed after it.
    if (!simhost::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), line, error)) {
        std::fprintf(stderr, "simhost: %s\n", error.c_str());
        return 2;
    }
    // Help goes to standard output with status 0, since it was asked for; a parse error above goes
    // to standard error with status 2. It returns before any signal handling or runner is set up.
    if (line.command == simhost::Command::Help) {
        std::fputs(kUsage, stdout);
        // Listing the table's own entries means that a command added there shows up in the help
        // with no change to kUsage.
        const simhost::CommandTable commands = simhost::StandardCommands();
        for (const simhost::CommandSpec& c : commands.All())
            std::fprintf(stdout, "  at T %s\n", c.usage);
        return 0;
    }
    // A reference into line, not a copy: the changes for "fly" below land in line.options. line is
    // declared before the runner and so outlives it.
    simhost::RunOptions& options = line.options;
    const bool fly = line.command == simhost::Command::Fly;
    // These settings override what the command line said, and they have to be made before the
    // runner is built from the options.
    if (fly) {
        options.quiet = true;  // the terminal shows the world, not the timeline
        options.today = true;  // a scenario without a date starts now
    }
    // Comes before the runner is built, so that a stop signal during a long construction does not
    // simply kill the process.
    simhost::CatchStopSignals();
    simhost::Runner runner(options);
    // Both modes work on the same runner, and what either returns becomes the exit status.
    return fly ? simhost::Fly(runner) : runner.Run();
}
