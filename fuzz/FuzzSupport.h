// What the fuzz targets share: the temporary simulator directory a target works
// in, the lines of a vessel's block as the host hands them to a module, and the
// way a target reports a broken rule (it aborts, so libFuzzer keeps the input).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "scenario/ScenarioFile.h"

namespace fuzz {

// Makes a fresh temporary folder the working directory for the life of the
// process (removed at exit): the simulator directory of the target.
void EnterTempSimRoot();
// Writes a file at a path relative to the simulator directory ('/' separated).
void WriteFile(const std::string& rel, std::string_view text);
// Brings a folder of the build's simulator directory here: a copy, since what
// is read must lie inside the simulator directory; Modules as hard links.
void BringBuiltFolder(const std::string& folder);

// The input as text.
inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The block of one vessel made of the text's lines, read by the host's
// scenario reader (comments cut, blanks trimmed); false when the host would
// give the vessel no lines at all.
bool ReadBlock(std::string_view lines, host::ScenarioVessel& out);
// Hands each line of the block to fn the way oapiReadScenario_nextline does:
// in the host's writable 256-byte line buffer.
void ForEachBlockLine(const host::ScenarioVessel& block, const std::function<void(char*)>& fn);

// Reports a broken rule with the input's context and aborts.
[[noreturn]] void Fail(const char* format, ...) __attribute__((format(printf, 1, 2)));
#define FUZZ_CHECK(cond, ...)                   \
    do {                                        \
        if (!(cond)) ::fuzz::Fail(__VA_ARGS__); \
    } while (0)

}  // namespace fuzz
