// Every reader of text takes UTF-8 (or ASCII) with or without its byte-order
// mark, and refuses UTF-16 and UTF-32, which no reader here could make sense
// of, with a message that says so, instead of reading a world of nothing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "CommandTable.h"
#include "Script.h"
#include "core/ClassConfig.h"
#include "core/PlanetConfig.h"
#include "platform/FileRead.h"
#include "platform/SimPath.h"
#include "scenario/ScenarioFile.h"
#include "support/TempSimRoot.h"
#include "visual/MeshFile.h"

namespace {

const std::string kMark = "\xEF\xBB\xBF";

// The text in UTF-16 (little-endian when le), with its mark when marked.
std::string Utf16(const std::string& ascii, bool le, bool marked) {
    std::string out = marked ? (le ? "\xFF\xFE" : "\xFE\xFF") : "";
    for (char c : ascii) {
        if (!le) out.push_back('\0');
        out.push_back(c);
        if (le) out.push_back('\0');
    }
    return out;
}

std::string Utf32Le(const std::string& ascii) {
    std::string out("\xFF\xFE\0\0", 4);
    for (char c : ascii) out += std::string(1, c) + std::string(3, '\0');
    return out;
}

// One reader of the host or the module: the file it reads, a text whose first
// line matters, and whether it read that first line.
struct Reader {
    const char* name;
    const char* file;
    const char* text;
    // Reads the file; false with error when refused; seen: the first line was read.
    bool (*read)(std::string& error, bool& seen);
};

const Reader kReaders[] = {
    {"scenario", "s.scn", "BEGIN_SHIPS\nB1:Bare\nEND\nEND_SHIPS\n",
     [](std::string& error, bool& seen) {
         host::Scenario s;
         if (!host::ReadScenarioFile("s.scn", s, error)) return false;
         seen = s.vessels.size() == 1;  // the first block is the ships'
         return true;
     }},
    {"class configuration", "Config/Vessels/C.cfg", "Mass = 1234\nSize = 2\n",
     [](std::string& error, bool& seen) {
         host::ClassConfig c;
         if (!c.Load("C", error)) return false;
         seen = c.Number("Mass") == 1234.0;
         return true;
     }},
    {"mesh", "Meshes/M.msh", "MSHX1\nGROUPS 0\n",
     [](std::string& error, bool& seen) {
         host::Mesh m;
         seen = host::visual::ReadMeshFile("Meshes\\M.msh", m, error);
         return seen;
     }},
    {"script", "s.script", "at 1 focus B1\n",
     [](std::string& error, bool& seen) {
         std::vector<simhost::ScriptLine> lines;
         if (!simhost::ReadScript("s.script", simhost::StandardCommands(), lines, error))
             return false;
         seen = lines.size() == 1;
         return true;
     }},
    {"planet configuration", "Config/Earth.cfg", "Size = 6000000\n",
     [](std::string& error, bool& seen) {
         std::vector<std::string> warnings;
         host::physics::PlanetParams p = host::LoadPlanetParams(warnings, "Earth");
         if (!warnings.empty()) error = warnings.front();
         seen = p.radius_m == 6000000.0;
         return warnings.empty();
     }},
    {"a module's text file", "Config/Kvor/ver.dtf", "2.0\n",
     [](std::string& error, bool& seen) {
         std::FILE* f = platform::OpenSimFile("config\\kvor\\ver.dtf", "r", &error);
         if (!f) return false;
         char line[16] = {};
         seen = std::fgets(line, sizeof line, f) && std::string(line) == "2.0\n";
         std::fclose(f);
         return true;
     }},
};

TEST(TextEncoding, EveryReaderPassesOverAUtf8MarkAndRefusesUtf16AndUtf32) {
    for (const Reader& r : kReaders) {
        SCOPED_TRACE(r.name);
        struct Form {
            const char* name;
            std::string bytes;
            const char* refusal;  // null: read
        } forms[] = {
            {"UTF-8", r.text, nullptr},
            {"UTF-8 with its mark", kMark + r.text, nullptr},
            {"UTF-16LE with its mark", Utf16(r.text, true, true),
             "UTF-16 text (little-endian, with a byte-order mark): only UTF-8 or ASCII"},
            {"UTF-16BE with its mark", Utf16(r.text, false, true), "UTF-16 text (big-endian"},
            {"UTF-16LE", Utf16(r.text, true, false), "UTF-16 text (little-endian)"},
            {"UTF-32LE with its mark", Utf32Le(r.text), "UTF-32 text (little-endian, with"},
        };
        for (const Form& f : forms) {
            SCOPED_TRACE(f.name);
            TempSimRoot root;
            root.Write(r.file, f.bytes);
            std::string error;
            bool seen = false;
            const bool read = r.read(error, seen);
            if (!f.refusal) {
                EXPECT_TRUE(read) << error;
                EXPECT_TRUE(seen);
            } else {
                EXPECT_FALSE(read);
                EXPECT_NE(error.find(f.refusal), std::string::npos) << error;
            }
        }
    }
}

}  // namespace
