// What a scenario FILEHANDLE points to while a vessel reads or writes its block:
// a reader over the block's lines (each handed out in a writable 256-byte buffer),
// or a writer that collects the block's lines.
#pragma once

#include <string>
#include <vector>

#include "scenario/ScenarioFile.h"

namespace host {

struct ScenarioStream {
    enum class Kind { Reader, Writer };
    explicit ScenarioStream(Kind k) : kind(k) {}
    Kind kind;
};

struct ScenarioBlockReader : ScenarioStream {
    ScenarioBlockReader(const ScenarioVessel& v, std::string file)
        : ScenarioStream(Kind::Reader), vessel(&v), fileName(std::move(file)) {}
    const ScenarioVessel* vessel;
    std::string fileName;
    size_t next = 0;
    int currentLine = 0;  // file line of the line handed out last
    char buffer[256] = {};
};

struct ScenarioBlockWriter : ScenarioStream {
    ScenarioBlockWriter() : ScenarioStream(Kind::Writer) {}
    std::vector<std::string> lines;  // each "  ITEM value"
};

}  // namespace host
