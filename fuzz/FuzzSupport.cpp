/*
 * Gives the fuzz targets a throwaway simulator directory and passes their input through the host's
 * own scenario code. EnterTempSimRoot has to run first, because WriteFile and BringBuiltFolder
 * build their paths on the root it sets. ReadBlock turns text into one vessel's block, and
 * ForEachBlockLine then hands out that block's lines.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "OrbiterAPI.h"
#include "scenario/ScenarioStream.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

fs::path& RootDir() {
    static fs::path dir;
    return dir;
}

// The error code keeps a failed removal from throwing out of an exit handler, which would
// terminate the process.
void RemoveRoot() {
    std::error_code ec;
    if (!RootDir().empty()) fs::remove_all(RootDir(), ec);
}

}  // namespace

void EnterTempSimRoot() {
    // A writable array, since mkdtemp replaces the X's in place.
    char tmpl[] = "/tmp/vexa-fuzz-XXXXXX";
    if (!::mkdtemp(tmpl)) Fail("cannot make a temporary simulator directory");
    RootDir() = tmpl;
    fs::current_path(RootDir());
    std::atexit(RemoveRoot);
}

void WriteFile(const std::string& rel, std::string_view text) {
    fs::path p = RootDir() / rel;
    fs::create_directories(p.parent_path());
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!out) Fail("cannot write %s", p.c_str());
}

void BringBuiltFolder(const std::string& folder) {
    const fs::path from = fs::path(VEXA_SIMROOT) / folder;
    // Hard links for the modules, which nothing writes (copies across file systems).
    std::error_code ec;
    const auto how =
        folder == "Modules" ? fs::copy_options::create_hard_links : fs::copy_options::none;
    fs::copy(from, RootDir() / folder, fs::copy_options::recursive | how, ec);
    // The first copy may have stopped partway, so this one overwrites what is already there; a
    // second failure throws.
    if (ec)
        fs::copy(from, RootDir() / folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

bool ReadBlock(std::string_view lines, host::ScenarioVessel& out) {
    std::string text = "BEGIN_SHIPS\nFuzz:Fuzz\n";
    text += lines;
    text += "\nEND\nEND_SHIPS\n";
    host::Scenario scenario;
    std::string error;
    if (!host::ParseScenario(text, "Fuzz.scn", scenario, error) || scenario.vessels.empty())
        return false;
    // Input can bring further vessels of its own; only the first one counts.
    out = std::move(scenario.vessels.front());
    return !out.lines.empty();
}

void ForEachBlockLine(const host::ScenarioVessel& block, const std::function<void(char*)>& fn) {
    host::ScenarioBlockReader reader(block, "Fuzz.scn");
    char* line = nullptr;
    while (oapiReadScenario_nextline(&reader, line)) fn(line);
}

void Fail(const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::fputs("fuzz: broken rule: ", stderr);
    std::vfprintf(stderr, format, args);
    std::fputc('\n', stderr);
    va_end(args);
    // Aborting skips the atexit handlers, so the temporary folder stays on disk.
    std::abort();
}

}  // namespace fuzz
