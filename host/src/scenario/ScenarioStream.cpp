// The scenario functions of the API: reading a vessel's block line by line and
// writing its items.
#include "scenario/ScenarioStream.h"

#include <cstdio>

#include "OrbiterAPI.h"
#include "core/Numbers.h"
#include "core/World.h"

namespace {

// Hands out a vessel's block lines through a reader and collects written items in a writer, both
// passed around as an opaque FILEHANDLE. Each stream carries its kind, which is checked before the
// downcast, so a null or wrong-kind handle reads nothing and writes nothing. Typed items are
// turned into text first, and the const string overload alone appends the line. Living readers
// form a chain, whose newest member supplies the position for messages.
host::ScenarioBlockWriter* Writer(FILEHANDLE scn) {
    auto* s = static_cast<host::ScenarioStream*>(scn);
    if (!s || s->kind != host::ScenarioStream::Kind::Writer) return nullptr;
    return static_cast<host::ScenarioBlockWriter*>(s);
}

}  // namespace

host::ScenarioBlockReader* host::ScenarioBlockReader::current_ = nullptr;

// Readers nest: each remembers the one it displaces and its destructor restores it, so they must
// end in reverse order of creation. The vessel is held by pointer and must outlive the reader.
host::ScenarioBlockReader::ScenarioBlockReader(const ScenarioVessel& v, std::string file)
    : ScenarioStream(Kind::Reader), vessel(&v), fileName(std::move(file)), outer_(current_) {
    current_ = this;
}

host::ScenarioBlockReader::~ScenarioBlockReader() {
    current_ = outer_;
}

std::string host::ScenarioBlockReader::Place() {
    if (!current_ || current_->currentLine == 0) return {};
    return current_->fileName + ":" + std::to_string(current_->currentLine) + ": ";
}

bool oapiReadScenario_nextline(FILEHANDLE scn, char*& line) {
    auto* s = static_cast<host::ScenarioStream*>(scn);
    if (!s || s->kind != host::ScenarioStream::Kind::Reader) return false;
    auto* r = static_cast<host::ScenarioBlockReader*>(s);
    if (r->next >= r->vessel->lines.size()) return false;
    const host::ScenarioLine& l = r->vessel->lines[r->next++];
    // The buffer needs one byte for the terminator: 255 characters fit, 256 lose the last.
    if (l.text.size() >= sizeof r->buffer && host::World::Current()) {
        host::World::Current()->Warn(r->fileName + ":" + std::to_string(l.line) +
                                     ": line longer than 255 characters, cut");
    }
    std::snprintf(r->buffer, sizeof r->buffer, "%s", l.text.c_str());
    r->currentLine = l.line;
    // The caller may alter this text without touching the vessel's lines, but the next call
    // overwrites it.
    line = r->buffer;
    return true;
}

void oapiWriteScenario_string(FILEHANDLE scn, char* item, char* string) {
    // The casts select the const overload; without them this function would call itself endlessly.
    oapiWriteScenario_string(scn, static_cast<const char*>(item), static_cast<const char*>(string));
}
void oapiWriteScenario_int(FILEHANDLE scn, char* item, int i) {
    oapiWriteScenario_int(scn, static_cast<const char*>(item), i);
}
void oapiWriteScenario_float(FILEHANDLE scn, char* item, double d) {
    oapiWriteScenario_float(scn, static_cast<const char*>(item), d);
}
void oapiWriteScenario_vec(FILEHANDLE scn, char* item, const VECTOR3& vec) {
    oapiWriteScenario_vec(scn, static_cast<const char*>(item), vec);
}

void oapiWriteScenario_string(FILEHANDLE scn, const char* item, const char* string) {
    host::ScenarioBlockWriter* w = Writer(scn);
    if (!w || !item) return;
    std::string line = "  ";
    line += item;
    line += ' ';
    // A null string still writes the item, followed by a blank.
    if (string) line += string;
    w->lines.push_back(std::move(line));
}

void oapiWriteScenario_int(FILEHANDLE scn, const char* item, int i) {
    // The temporary text lives until the call returns, long enough to be copied.
    oapiWriteScenario_string(scn, item, std::to_string(i).c_str());
}

void oapiWriteScenario_float(FILEHANDLE scn, const char* item, double d) {
    oapiWriteScenario_string(scn, item, host::FormatFixed(d, 4).c_str());
}

void oapiWriteScenario_vec(FILEHANDLE scn, const char* item, const VECTOR3& vec) {
    const std::string value = host::FormatFixed(vec.x, 3) + " " + host::FormatFixed(vec.y, 3) +
                              " " + host::FormatFixed(vec.z, 3);
    oapiWriteScenario_string(scn, item, value.c_str());
}
