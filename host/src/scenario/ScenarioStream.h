// What a scenario FILEHANDLE points to while a vessel reads or writes its block:
// a reader over the block's lines (each handed out in a writable 256-byte buffer),
// or a writer that collects the block's lines.
#pragma once

#include <string>
#include <vector>

#include "OrbiterAPI.h"
#include "scenario/ScenarioFile.h"

namespace host {

struct ScenarioStream {
    enum class Kind { Reader, Writer };
    explicit ScenarioStream(Kind k) : kind(k) {}
    Kind kind;
};

struct ScenarioBlockReader : ScenarioStream {
    // While a reader lives, it is the block being read: messages about its
    // lines name their file and line.
    ScenarioBlockReader(const ScenarioVessel& v, std::string file);
    ~ScenarioBlockReader();
    ScenarioBlockReader(const ScenarioBlockReader&) = delete;
    ScenarioBlockReader& operator=(const ScenarioBlockReader&) = delete;

    // "file:line: " of the line handed out last by the block being read; empty
    // when no block is being read or no line was handed out yet.
    static std::string Place();

    const ScenarioVessel* vessel;
    std::string fileName;
    size_t next = 0;
    int currentLine = 0;  // file line of the line handed out last
    char buffer[256] = {};

  private:
    // Defined in the host library alone: an inline variable would be one per
    // program and DLL on Windows, and the host would not see a test's reader.
    static ScenarioBlockReader* current_;
    ScenarioBlockReader* outer_;
};

struct ScenarioBlockWriter : ScenarioStream {
    ScenarioBlockWriter() : ScenarioStream(Kind::Writer) {}
    std::vector<std::string> lines;  // each "  ITEM value"
};

}  // namespace host
