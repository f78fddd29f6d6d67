// The reading of text files that every reader goes through: each input is a
// file. What is read is the file without its UTF-8 byte-order mark, the same
// by a simulator path as by a path of this system; a file that is refused is
// UTF-16 or UTF-32 text, and the reason says which.
#include <cstdio>
#include <string>

#include "FuzzSupport.h"
#include "platform/FileRead.h"
#include "platform/SimPath.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::EnterTempSimRoot();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(fuzz::Text(data, size));
    fuzz::WriteFile("Config/Fuzz.cfg", bytes);
    std::string text, why;
    const platform::ReadResult read = platform::ReadTextFile("Config/Fuzz.cfg", text, why);
    std::string bySimPath, whyBySimPath;
    const platform::ReadResult sim =
        platform::ReadSimTextFile("config\\fuzz.cfg", bySimPath, whyBySimPath);
    FUZZ_CHECK(read == sim && text == bySimPath && why == whyBySimPath,
               "a simulator path reads otherwise: %s / %s", why.c_str(), whyBySimPath.c_str());
    const bool marked = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0;
    if (read == platform::ReadResult::Read) {
        FUZZ_CHECK(text == bytes.substr(marked ? 3 : 0), "the text read is not the file's");
        FUZZ_CHECK(!(size >= 2 && ((data[0] == 0) != (data[1] == 0))),
                   "text that begins as UTF-16 was read");
        // The module's readers (text mode) see the same.
        std::FILE* f = platform::OpenSimFile("Config\\Fuzz.cfg", "r");
        FUZZ_CHECK(f, "a file read as text does not open for the module");
        std::string seen;
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) seen.append(buf, n);
        std::fclose(f);
        FUZZ_CHECK(seen == text, "the module reads other text");
    } else {
        FUZZ_CHECK(read == platform::ReadResult::Refused && !marked,
                   "a file was missing or a marked UTF-8 text refused: %s", why.c_str());
        FUZZ_CHECK(why.rfind("UTF-16 text", 0) == 0 || why.rfind("UTF-32 text", 0) == 0,
                   "a refusal that does not say why: %s", why.c_str());
    }
    return 0;
}
