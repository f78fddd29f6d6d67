// simhost in a real terminal: tmux runs "simhost fly" on a server of the test's
// own (-L, never the user's), the test types keys and reads the screen. Every wait
// is for screen contents with a generous timeout, so a loaded machine only
// makes it slower.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <regex>
#include <string>
#include <thread>

namespace {

constexpr double kTimeout_s = 90.0;
constexpr int kPoll_ms = 100;

std::string Output(const std::string& command) {
    std::string out;
    if (std::FILE* p = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
        ::pclose(p);
    }
    return out;
}

class TmuxFly {
  public:
    TmuxFly() : tmux_("tmux -L vexa-fly-" + std::to_string(::getpid()) + " -f /dev/null ") {}
    ~TmuxFly() { std::system((tmux_ + "kill-server 2>/dev/null").c_str()); }

    // Runs "simhost ARGS" in the simulator directory, then the shell line after.
    bool Start(const std::string& args, const std::string& after = "") {
        const std::string cmd = tmux_ + "new-session -d -x 100 -y 40 -c '" VEXA_SIMROOT "' '" +
                                VEXA_BIN_DIR "/simhost " + args + after + "'";
        return std::system(cmd.c_str()) == 0;
    }
    void Keys(const std::string& keys) { std::system((tmux_ + "send-keys " + keys).c_str()); }
    // A tmux command line on the test's own server.
    std::string Command(const std::string& args) const { return tmux_ + args; }
    std::string Screen() { return screen_ = Output(tmux_ + "capture-pane -p 2>/dev/null"); }
    const std::string& LastScreen() const { return screen_; }

    // Waits until the screen satisfies the test; false after the timeout.
    bool WaitFor(const std::function<bool(const std::string&)>& test) {
        const auto end =
            std::chrono::steady_clock::now() + std::chrono::duration<double>(kTimeout_s);
        while (std::chrono::steady_clock::now() < end) {
            if (test(Screen())) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(kPoll_ms));
        }
        return false;
    }
    bool WaitForText(const std::string& text) {
        return WaitFor([&](const std::string& s) { return s.find(text) != std::string::npos; });
    }

  private:
    std::string tmux_;
    std::string screen_;
};

// The panel's altitude [m]; NaN when the screen shows none.
double Altitude(const std::string& screen) {
    std::smatch m;
    static const std::regex altitude(R"(altitude +(-?[0-9.]+) m)");
    return std::regex_search(screen, m, altitude) ? std::stod(m[1]) : std::nan("");
}

TEST(FlyInTmux, KStartsTheRotorAndTheHoverThrottleLiftsTheHelicopter) {
    ASSERT_EQ(std::system("command -v tmux >/dev/null"), 0) << "tmux is missing (scripts/setup.sh)";
    TmuxFly fly;
    ASSERT_TRUE(fly.Start("fly FlightPad"));
    ASSERT_TRUE(fly.WaitForText("rotor stopped")) << fly.LastScreen();
    // The helicopter's two HUD lines, as it draws them on its first frame.
    EXPECT_TRUE(fly.WaitForText("Welcome aboard !")) << fly.LastScreen();
    EXPECT_NE(fly.LastScreen().find("Cargo key: C/SHF+C"), std::string::npos);
    EXPECT_NE(fly.LastScreen().find("on the ground"), std::string::npos);
    const double ground = Altitude(fly.LastScreen());
    ASSERT_FALSE(std::isnan(ground)) << fly.LastScreen();

    fly.Keys("k");
    EXPECT_TRUE(fly.WaitForText("engine   running")) << fly.LastScreen();
    // The rotor waits 200 steps, then spins up for 6 s before it shows as a disc.
    EXPECT_TRUE(fly.WaitForText("rotor starting")) << fly.LastScreen();
    EXPECT_TRUE(fly.WaitForText("rotor spinning")) << fly.LastScreen();
    fly.Keys("t");  // ten times faster: the rest of the spin-up in well under a second
    ASSERT_TRUE(fly.WaitForText("rotor disc shown")) << fly.LastScreen();

    // Twelve presses of Page Up (keypad 0) take the hover throttle from 10 % to 70 %.
    fly.Keys("PPage PPage PPage PPage PPage PPage PPage PPage PPage PPage PPage PPage");
    EXPECT_TRUE(fly.WaitForText("hover     70.0 %")) << fly.LastScreen();
    EXPECT_TRUE(fly.WaitFor([&](const std::string& s) { return Altitude(s) > ground + 10.0; }))
        << fly.LastScreen();
    EXPECT_NE(fly.LastScreen().find("flying"), std::string::npos) << fly.LastScreen();

    fly.Keys("C-q");
    EXPECT_TRUE(fly.WaitFor([](const std::string& s) {
        return s.find("simhost fly") == std::string::npos;
    })) << fly.LastScreen();
}

TEST(FlyInTmux, AScriptPlaysItsLinesWhileThePilotFlies) {
    ASSERT_EQ(std::system("command -v tmux >/dev/null"), 0) << "tmux is missing (scripts/setup.sh)";
    TmuxFly fly;
    ASSERT_TRUE(fly.Start("fly FlightPad --script FlightPad"));
    // The script presses K at 1 s; nobody touches the keyboard.
    EXPECT_TRUE(fly.WaitForText("engine   running")) << fly.LastScreen();
    EXPECT_NE(fly.LastScreen().find("key=\"K\""), std::string::npos) << fly.LastScreen();
    fly.Keys("C-q");
}

TEST(FlyInTmux, TheInputBoxTakesTheTypedLineAndEscCloses) {
    ASSERT_EQ(std::system("command -v tmux >/dev/null"), 0) << "tmux is missing (scripts/setup.sh)";
    TmuxFly fly;
    ASSERT_TRUE(fly.Start("fly Mission1Crew"));
    // The loading of the scenario is among the events too.
    ASSERT_TRUE(fly.WaitForText("created    vessel=\"VEXA-1\"")) << fly.LastScreen();
    fly.Keys("m");  // the add-crew dialog
    ASSERT_TRUE(fly.WaitForText("Enter new crew's name (or escape) > _")) << fly.LastScreen();
    fly.Keys("'John Smith' Enter");
    EXPECT_TRUE(fly.WaitForText("text=\"John Smith\" accepted=true")) << fly.LastScreen();
    ASSERT_TRUE(fly.WaitForText("Enter crew's age > _")) << fly.LastScreen();
    fly.Keys("Escape");
    EXPECT_TRUE(fly.WaitForText("escape=true")) << fly.LastScreen();
    EXPECT_TRUE(fly.WaitFor([](const std::string& s) {
        return s.find("age > _") == std::string::npos;
    })) << fly.LastScreen();
    fly.Keys("C-q");
}

// SIGTERM ends a flight as Ctrl+Q would: the save written, the status 143,
// and the terminal as it was before (canonical input and echo back on).
TEST(FlyInTmux, SigtermEndsTheFlightAndLeavesTheTerminalAsItWas) {
    ASSERT_EQ(std::system("command -v tmux >/dev/null"), 0) << "tmux is missing (scripts/setup.sh)";
    char tmpl[] = "/tmp/vexa-flysave-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    TmuxFly fly;
    ASSERT_TRUE(fly.Start("fly FlightPad --save " + dir + "/end.scn",
                          "; echo status=$?; stty -a | tr \" \" \"\\n\" | "
                          "grep -x -e -*icanon -e -*echo | tr \"\\n\" _; sleep 60"));
    ASSERT_TRUE(fly.WaitForText("rotor stopped")) << fly.LastScreen();
    // The pane's shell runs simhost as its child.
    const std::string shell = Output(fly.Command("list-panes -F '#{pane_pid}'"));
    ASSERT_EQ(std::system(("pkill -TERM -P " + shell).c_str()), 0) << shell;
    EXPECT_TRUE(fly.WaitForText("status=143")) << fly.LastScreen();
    EXPECT_TRUE(fly.WaitForText("icanon_echo_")) << fly.LastScreen();
    std::ifstream saved(dir + "/end.scn");
    EXPECT_TRUE(saved.good());
    std::filesystem::remove_all(dir);
}

// The progress line, recorded byte for byte from a terminal of its own (script
// gives the run a pseudo-terminal and keeps all it wrote), so that nothing here
// depends on how fast the machine flies: SIMHOST_PROGRESS_AFTER_S=0 shows the line
// from the first steps, and the run ends whether or not a line came.
TEST(ProgressOnATerminal, ALongRunShowsItsProgressOnATerminalAndNowhereElse) {
    ASSERT_EQ(std::system("command -v script >/dev/null"), 0) << "script is missing (bsdutils)";
    char tmpl[] = "/tmp/vexa-progress-XXXXXX";
    const std::string dir = ::mkdtemp(tmpl);
    const std::string run =
        "SIMHOST_PROGRESS_AFTER_S=0 " VEXA_BIN_DIR "/simhost run FlightPad --until 600 --quiet";
    const std::string onTerminal = "cd '" VEXA_SIMROOT "' && script -q -e -c '" + run + "' " + dir +
                                   "/terminal.txt >/dev/null </dev/null";
    ASSERT_EQ(std::system(onTerminal.c_str()), 0);
    const std::string notTerminal =
        "cd '" VEXA_SIMROOT "' && " + run + " 2>" + dir + "/err.txt >/dev/null </dev/null";
    ASSERT_EQ(std::system(notTerminal.c_str()), 0);

    std::ifstream terminal(dir + "/terminal.txt", std::ios::binary);
    const std::string bytes(std::istreambuf_iterator<char>(terminal), {});
    EXPECT_TRUE(std::regex_search(
        bytes, std::regex(R"(\r  simulated [0-9.]+ s of 600.0 s \([0-9]+ %\), x[0-9]+ real time)")))
        << bytes;
    // Cleared at the end: what the run wrote last takes the line away again.
    const size_t lastLine = bytes.rfind("real time");
    ASSERT_NE(lastLine, std::string::npos);
    EXPECT_NE(bytes.find("\r\x1b[K", lastLine), std::string::npos) << bytes;
    std::ifstream err(dir + "/err.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(err), {}), "");
    std::filesystem::remove_all(dir);
}

}  // namespace
