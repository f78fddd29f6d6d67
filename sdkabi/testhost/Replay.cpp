/*
 * Plays a recorded exchange between host and module against a live module, and ends the process at
 * the first disagreement. Run reads the record from the top and turns each '>' line into a call
 * into the module. When the module calls the host, a CallOut takes the ':' line, checks the
 * arguments, plays any nested '>' lines, and answers from the '.' line. A CallIn closes on its '<'
 * line, and the outermost one then checks the '~' lines. The reading position, handle map, kept
 * texts and registered functions are shared by the whole process, and OpenRecord must come before
 * Run.
 */
#include "Replay.h"

#include <windows.h>

#include <cmath>
#include <cstdarg>
#include <cstdlib>

namespace replay {
namespace {

// Reads one line ahead, so PeekLine can show what comes next without using it up.
struct RecordFile {
    std::FILE* in = nullptr;
    std::FILE* log = nullptr;
    std::vector<char> next;  // the line after the one taken, or empty at the end
    bool atEnd = false;
    std::vector<char> taken;
    // Lines taken so far, which makes it the number of the line in "taken", counted from 1.
    int number = 0;
};

RecordFile& File() {
    static RecordFile f;
    return f;
}

// Drops carriage returns and adds a terminator. An empty line is still a line, holding the
// terminator alone, and a last line without a line break counts too; false means that nothing was
// left to read.
bool ReadLine(std::FILE* in, std::vector<char>& line) {
    line.clear();
    int c;
    while ((c = std::fgetc(in)) != EOF && c != '\n') {
        if (c != '\r') line.push_back(static_cast<char>(c));
    }
    if (c == EOF && line.empty()) return false;
    line.push_back('\0');
    return true;
}

void Advance() {
    RecordFile& f = File();
    f.atEnd = !ReadLine(f.in, f.next);
}

// The one-to-one map of the record's handles and this run's.
struct HandleMap {
    // The first pair ties null to null, so a null on one side against a real handle on the other
    // is a mismatch.
    std::vector<std::pair<uint64_t, uint64_t>> pairs{{0, 0}};  // recorded, live
    uint64_t nextToken = 0x80000000;

    const std::pair<uint64_t, uint64_t>* ByRecorded(uint64_t r) const {
        for (const auto& p : pairs) {
            if (p.first == r) return &p;
        }
        return nullptr;
    }
    const std::pair<uint64_t, uint64_t>* ByLive(uint64_t l) const {
        for (const auto& p : pairs) {
            if (p.second == l) return &p;
        }
        return nullptr;
    }
};

HandleMap& Handles() {
    static HandleMap map;
    return map;
}

// Below this, values are the host's object serials, never a place in memory.
constexpr uint64_t kSerialLimit = 0x10000;

// A count and not a flag, so that tolerant stretches can nest.
int gTolerant = 0;
int gDepth = 0;  // calls into the module in progress

// A text buffer handed to the module under the record's id, kept so that CheckHostTexts can
// compare what the module left in it.
struct KeptText {
    uint64_t id;
    char* buffer;
    size_t size;
};

std::vector<KeptText>& Texts() {
    static std::vector<KeptText> texts;
    return texts;
}

struct Registered {
    uint64_t recorded;
    void* live;
    Invoke invoke;
    bool tolerant;
};

std::vector<Registered>& Functions() {
    static std::vector<Registered> functions;
    return functions;
}

// The call's name token "NAME(KINDS)" of a line.
void CheckName(LineReader& r, const char* name, const char* kinds, const char* mark) {
    const Token t = r.Next();
    char expected[200];
    std::snprintf(expected, sizeof expected, "%s(%s)", name, kinds);
    // The lengths must be equal first: comparing t.length characters alone would accept a token
    // that is just the beginning of the expected name.
    if (t.length != std::strlen(expected) || std::strncmp(t.text, expected, t.length) != 0) {
        Fail("the module calls %s %s, the record has %.*s there", mark, expected,
             static_cast<int>(t.length), t.text);
    }
}

void DispatchCallIn();

}  // namespace

bool OpenRecord(const char* recordPath, const char* logPath) {
    RecordFile& f = File();
    f.in = std::fopen(recordPath, "rb");
    if (!f.in) return false;
    f.log = logPath ? std::fopen(logPath, "wb") : nullptr;
    // Loads the first line; PeekLine and TakeLine have nothing to give before this.
    Advance();
    return true;
}

const char* PeekLine() {
    RecordFile& f = File();
    return f.atEnd ? nullptr : f.next.data();
}

// The pointer is good until the next TakeLine, which overwrites the buffer. CallOut and CallIn
// therefore copy the line, since nested calls take further lines while they are in progress.
const char* TakeLine() {
    RecordFile& f = File();
    if (f.atEnd) return nullptr;
    f.taken = f.next;
    ++f.number;
    Advance();
    return f.taken.data();
}

int LineNumber() {
    return File().number;
}

void Log(const char* line) {
    if (std::FILE* log = File().log) {
        std::fputs(line, log);
        std::fputc('\n', log);
    }
}

// Does not return: it exits with status 1, and callers rely on that, using a pointer right after
// the test that failed on null. The log is flushed first, so it shows how far the replay agreed.
void Fail(const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    RecordFile& f = File();
    std::fprintf(stderr, "replay: line %d of the record: %s\n", f.number, text);
    if (!f.taken.empty())
        std::fprintf(stderr, "replay: the record's line: %.400s\n", f.taken.data());
    if (f.log) std::fflush(f.log);
    std::fflush(stderr);
    std::exit(1);
}

// Keeps the map one-to-one. If the record's 5 was paired with live 0x100, then 5 with 0x200 fails,
// and so does 6 with 0x100. When neither side is known yet, the two become a pair.
void CheckHandle(uint64_t recorded, uint64_t live, const char* what) {
    HandleMap& m = Handles();
    const auto* byRecorded = m.ByRecorded(recorded);
    const auto* byLive = m.ByLive(live);
    ++Counts().exact;
    if (byRecorded && byRecorded->second == live) return;
    if (byRecorded || byLive) {
        Fail("%s: the record's %llx was %llx here before, the module gives %llx", what,
             static_cast<unsigned long long>(recorded),
             static_cast<unsigned long long>(byRecorded ? byRecorded->second : 0),
             static_cast<unsigned long long>(live));
    }
    m.pairs.push_back({recorded, live});
}

// Chooses the value the module is given for a recorded handle. A small serial stays as it is
// unless another handle already uses it; anything larger gets a made-up token. Thus 0x12 stays
// 0x12, while the first large one becomes 0x80000000 and the second 0x80000010. A handle seen
// before keeps its value.
uint64_t LiveHandle(uint64_t recorded) {
    HandleMap& m = Handles();
    if (const auto* p = m.ByRecorded(recorded)) return p->second;
    uint64_t live = recorded;
    if (recorded >= kSerialLimit || m.ByLive(recorded)) {
        live = m.nextToken;
        m.nextToken += 16;
    }
    m.pairs.push_back({recorded, live});
    return live;
}

Tally& Counts() {
    static Tally tally;
    return tally;
}

bool Tolerant() {
    return gTolerant > 0;
}

void EnterTolerant() {
    ++gTolerant;
}

void LeaveTolerant() {
    --gTolerant;
}

// 9 significant digits: the rule of tools/eventlog/compare_events.py.
bool NumbersAgree(double recorded, double live, bool tolerant) {
    // Equal bits settle it first, so identical NaNs and infinities agree although the arithmetic
    // below could not show it.
    if (boundary::DoubleBits(recorded) == boundary::DoubleBits(live)) return true;
    if (!tolerant) return false;
    if (!std::isfinite(recorded) || !std::isfinite(live)) return false;
    const double scale = std::fmax(std::fabs(recorded), std::fabs(live));
    // The margin scales with the larger value: against 1.0, 1.000000004 agrees and 1.000000006
    // does not. Two zeros of opposite sign agree here, but a nonzero value never agrees with zero.
    return std::fabs(recorded - live) <= 0.5e-8 * scale;
}

char* HostText(uint64_t recorded, const char* text, bool writable) {
    const size_t length = std::strlen(text);
    for (KeptText& k : Texts()) {
        // The size must exceed the length to leave room for the terminator: 512 bytes take at most
        // 511 characters. Reuse keeps the address the module already has for this id.
        if (k.id == recorded && k.size > length) {
            std::memcpy(k.buffer, text, length + 1);
            return k.buffer;
        }
    }
    // A buffer the module may write holds the debug line's 256 bytes at least.
    const size_t size = length + 1 > 512 ? length + 1 : 512;
    KeptText k{recorded, new char[size](), size};
    std::memcpy(k.buffer, text, length + 1);
    if (writable) Texts().push_back(k);
    return k.buffer;
}

// Takes the run of '~' lines that follows an outermost call. Each holds an id and the text
// expected in that buffer, compared up to the terminator.
void CheckHostTexts() {
    while (const char* next = PeekLine()) {
        if (next[0] != '~') break;
        LineReader r(TakeLine() + 1);
        const uint64_t id = boundary::HexValue(r.Next());
        const Token t = r.Next();
        std::vector<char> expected;
        boundary::TextValue(t, expected);
        const KeptText* kept = nullptr;
        for (const KeptText& k : Texts()) {
            if (k.id == id) kept = &k;
        }
        if (!kept) Fail("a host text the module was never handed");
        ++Counts().exact;
        if (std::strcmp(kept->buffer, expected.data()) != 0)
            Fail("the host text the module left: record \"%s\", module \"%s\"", expected.data(),
                 kept->buffer);
        boundary::LineWriter w;
        w.Mark('~');
        w.Handle(id);
        w.Text(kept->buffer);
        Log(w.Line());
    }
}

void RegisterFunction(uint64_t recorded, void* live, Invoke invoke, bool tolerant) {
    for (const Registered& r : Functions()) {
        // The first registration of an id stands; later ones are ignored.
        if (r.recorded == recorded) return;
    }
    Functions().push_back({recorded, live, invoke, tolerant});
}

// Takes the call's ':' line and matches its name. The order from here is fixed: arguments, Begin,
// results, End.
CallOut::CallOut(const char* name, const char* kinds)
    : check_(reader_, line_), fill_(reader_, line_) {
    ++Counts().calls;
    const char* line = TakeLine();
    if (!line) Fail("the module calls %s(%s) after the record's end", name, kinds);
    // The reader points into this copy, so it has to be set anew whenever text_ is replaced, as
    // Begin does.
    text_.assign(line, line + std::strlen(line) + 1);
    reader_ = LineReader(text_.data() + 1);
    if (text_[0] != ':') {
        Fail("the module calls %s(%s) where the record has a '%c' line", name, kinds, text_[0]);
    }
    CheckName(reader_, name, kinds, "the host's");
    line_.Mark(':');
    char head[200];
    std::snprintf(head, sizeof head, "%s(%s)", name, kinds);
    line_.Word(head);
    name_.assign(head, head + std::strlen(head) + 1);
}

// Ends the arguments and moves on to the return line. Calls the host made into the module
// meanwhile must be played first, because their lines stand between the ':' and the '.' line.
void CallOut::Begin() {
    if (!reader_.AtEnd()) Fail("the module passes fewer values than the record holds");
    Log(line_.Line());
    // Calls into the module while the host's call runs.
    while (const char* next = PeekLine()) {
        if (next[0] != '>') break;
        DispatchCallIn();
    }
    const char* line = TakeLine();
    if (!line || line[0] != '.') Fail("the record's call does not return here");
    text_.assign(line, line + std::strlen(line) + 1);
    reader_ = LineReader(text_.data() + 1);
    line_.Mark('.');
}

bool CallOut::ResultFollows() {
    // Looks ahead with a copy of the reader, so nothing is used up when no '=' follows.
    LineReader ahead = reader_;
    if (ahead.Next().kind != '=') return false;
    reader_ = ahead;
    line_.Word("=");
    return true;
}

// A call whose result one of the two declarations has and the other lacks:
// the module, built against both, never uses it. Counted and named once.
void CallOut::NoteDifference(const char* what) {
    ++Counts().differences;
    static std::vector<std::vector<char>> named;
    for (const auto& n : named) {
        if (std::strcmp(n.data(), name_.data()) == 0) return;
    }
    named.push_back(name_);
    std::printf("replay: %s: %s\n", name_.data(), what);
}

void CallOut::End() {
    // A repeated End does nothing; without this the line would be checked and logged twice.
    if (ended_) return;
    ended_ = true;
    if (ResultFollows()) {
        // The SDK's declaration returns nothing where the project's does.
        NoteDifference("a result only the project's header declares");
        // Kind 0 marks the end of the line and stops the loop.
        while (reader_.Next().kind) {
        }
    }
    if (!reader_.AtEnd()) Fail("the record's call returns more than the module takes");
    Log(line_.Line());
}

// Whether this call is outermost is settled before the depth is raised below; read afterwards, the
// depth would never be zero.
CallIn::CallIn(const char* line)
    : reader_(""), check_(reader_, line_), fill_(reader_, line_), outermost_(gDepth == 0) {
    text_.assign(line, line + std::strlen(line) + 1);
    reader_ = LineReader(text_.data() + 1);
    line_.Mark('>');
    const Token name = reader_.Next();
    name_.assign(name.text, name.text + name.length);
    name_.push_back('\0');
    line_.Word(name_.data());
    ++gDepth;
    ++Counts().calls;
}

void* CallIn::Vessel() {
    const uint64_t recorded = boundary::HexValue(fill_.Next('h', "the vessel called"));
    // Only looks the vessel up and never invents a token as LiveHandle does, because the live
    // value is used as an address.
    const auto* p = Handles().ByRecorded(recorded);
    if (!p) Fail("a call into a vessel the module never made");
    line_.Handle(p->second);
    return reinterpret_cast<void*>(static_cast<uintptr_t>(p->second));
}

uint64_t CallIn::FunctionId() {
    const uint64_t id = boundary::HexValue(fill_.Next('h', "the function called"));
    // The record's own id goes into the log, not the live address.
    line_.Handle(id);
    return id;
}

void CallIn::Begin() {
    if (!reader_.AtEnd()) Fail("the call into the module has more values than its parameters");
    Log(line_.Line());
}

void CallIn::Returned() {
    // Host calls the module made have already used up their lines, so the next one has to be this
    // call's '<' line.
    const char* line = TakeLine();
    if (!line || line[0] != '<')
        Fail("the module returned where the record has %s", line ? "another call" : "its end");
    text_.assign(line, line + std::strlen(line) + 1);
    reader_ = LineReader(text_.data() + 1);
    line_.Mark('<');
}

void CallIn::End() {
    if (!reader_.AtEnd()) Fail("the module returns less than the record holds");
    Log(line_.Line());
    --gDepth;
    // Host texts are compared once no call into the module is in progress, after the depth has
    // been lowered.
    if (outermost_) CheckHostTexts();
}

namespace {

// The module's four exports, called as the record says.
struct EntryPoints {
    VESSEL* (*ovcInit)(OBJHANDLE, int) = nullptr;
    void (*ovcExit)(VESSEL*) = nullptr;
    int (*GetModuleVersion)() = nullptr;
    const char* (*ModuleDate)() = nullptr;
};

EntryPoints gEntries;

template <class F>
bool RunEntry(const char* name, const char* kinds, const char* called, F function, CallIn& c) {
    char full[160];
    std::snprintf(full, sizeof full, "%s(%s)", name, kinds);
    // False means another name, so the caller can try the next entry; a missing export is fatal
    // only when the record calls it.
    if (std::strcmp(full, called) != 0) return false;
    if (!function) Fail("the module does not export %s", name);
    Invoker<F>::Run(reinterpret_cast<void*>(function), c);
    return true;
}

// Sorts a '>' line by name: "fn(" means a function the module registered, then come the exports,
// then the table of callbacks. The caller must have peeked the line, since TakeLine's result is
// used unchecked.
void DispatchCallIn() {
    CallIn c(TakeLine());
    const char* name = c.Name();
    if (std::strncmp(name, "fn(", 3) == 0) {
        const uint64_t id = c.FunctionId();
        for (const Registered& r : Functions()) {
            if (r.recorded != id) continue;
            if (r.tolerant) EnterTolerant();
            r.invoke(r.live, c);
            if (r.tolerant) LeaveTolerant();
            return;
        }
        Fail("a call through a function the module never handed over");
    }
    if (RunEntry("ovcInit", boundary::Kinds<OBJHANDLE, int>::text, name, gEntries.ovcInit, c) ||
        RunEntry("ovcExit", boundary::Kinds<VESSEL*>::text, name, gEntries.ovcExit, c) ||
        RunEntry("GetModuleVersion", "", name, gEntries.GetModuleVersion, c) ||
        RunEntry("ModuleDate", "", name, gEntries.ModuleDate, c))
        return;
    int count = 0;
    const Callback* callbacks = Callbacks(count);
    for (int i = 0; i < count; ++i) {
        char full[160];
        std::snprintf(full, sizeof full, "%s(%s)", callbacks[i].name, callbacks[i].kinds);
        if (std::strcmp(full, name) == 0) {
            callbacks[i].run(c);
            return;
        }
    }
    Fail("the record calls %s, which the SDK's VESSEL2 does not have", name);
}

}  // namespace

// Looks up the exports, then plays the record to its end. Zero is the sole result, because a
// disagreement leaves through Fail.
int Run(void* module, const char* modulePath) {
    HMODULE m = static_cast<HMODULE>(module);
    gEntries.ovcInit = reinterpret_cast<VESSEL* (*)(OBJHANDLE, int)>(
        reinterpret_cast<uintptr_t>(GetProcAddress(m, "ovcInit")));
    gEntries.ovcExit = reinterpret_cast<void (*)(VESSEL*)>(
        reinterpret_cast<uintptr_t>(GetProcAddress(m, "ovcExit")));
    gEntries.GetModuleVersion = reinterpret_cast<int (*)()>(
        reinterpret_cast<uintptr_t>(GetProcAddress(m, "GetModuleVersion")));
    gEntries.ModuleDate = reinterpret_cast<const char* (*)()>(
        reinterpret_cast<uintptr_t>(GetProcAddress(m, "ModuleDate")));
    while (const char* next = PeekLine()) {
        if (next[0] != '>') {
            // Taken first so that Fail reports this line and its number instead of the previous
            // one.
            TakeLine();
            Fail("the record has the module call the host outside any call into it");
        }
        DispatchCallIn();
    }
    (void)modulePath;
    return 0;
}

}  // namespace replay
