// The record of a module's run at its boundary with the host: one event a line,
// in the order the events happened. simhost's recorder writes it on Linux; the
// test host of the module's Windows form reads it back and answers the module
// from it. Both sides share this file, so it uses the C library and header-only
// parts of the C++ library alone.
//
// A line starts with its mark:
//   > NAME(KINDS) tokens...   the host calls into the module (an entry point,
//                             a callback through the vessel's vtable, a
//                             function the module handed the host)
//   < tokens...               ... that call returns: what the module wrote, the result
//   : NAME(KINDS) tokens...   the module calls the host, with what it passes in
//   . tokens...               ... that call returns: what the host wrote, the result
//   ~ h:ID s:TEXT             after a call into the module: a host text buffer
//                             the module was handed, as the module left it
// Calls nest: the lines of a call made from inside another come between the
// outer call's two lines. NAME is the qualified name; KINDS spells the
// parameters one letter each (i integer, f float, d double, s text, p pointer
// or reference), which tells overloads apart without the spelling of a type
// that differs between the simulator's headers and the project's.
//
// Tokens, separated by one blank:
//   i:-12        an integer or enum, as its value
//   b:1          a bool
//   d:3ff0000000000000   a double, its bits in hex (compared exactly)
//   f:3f800000   a float, its bits
//   h:55d0c0     a handle or object pointer, as the host or the module saw it
//   s:text       a text, with '%', blanks and other bytes outside '!'..'~' as %XX;
//   s!           a null text
//   x:0a1b...    bytes, in hex
//   n  / *       a null or a present pointer to a value (its fields follow)
//   =            the result follows (after what was written through parameters)
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace boundary {

inline uint64_t DoubleBits(double d) {
    uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    return u;
}

inline double BitsDouble(uint64_t u) {
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
}

inline uint32_t FloatBits(float f) {
    uint32_t u;
    std::memcpy(&u, &f, sizeof u);
    return u;
}

inline float BitsFloat(uint32_t u) {
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

// One line being written.
class LineWriter {
  public:
    void Mark(char mark) {
        text_.clear();
        text_.push_back(mark);
    }
    void Word(const char* word) {
        Blank();
        Append(word);
    }
    void Int(int64_t v) {
        char b[32];
        std::snprintf(b, sizeof b, "i:%lld", static_cast<long long>(v));
        Word(b);
    }
    void UInt(uint64_t v) {
        char b[32];
        std::snprintf(b, sizeof b, "i:%llu", static_cast<unsigned long long>(v));
        Word(b);
    }
    void Bool(bool v) { Word(v ? "b:1" : "b:0"); }
    void Double(double v) { Hex('d', DoubleBits(v)); }
    void Float(float v) { Hex('f', FloatBits(v)); }
    void Handle(uint64_t v) { Hex('h', v); }
    void Null() { Word("n"); }
    void Present() { Word("*"); }
    void Text(const char* s) {
        Blank();
        if (!s) {
            Append("s!");
            return;
        }
        Append("s:");
        for (const unsigned char* p = reinterpret_cast<const unsigned char*>(s); *p; ++p) {
            if (*p > ' ' && *p <= '~' && *p != '%') {
                text_.push_back(static_cast<char>(*p));
            } else {
                char b[4];
                std::snprintf(b, sizeof b, "%%%02X", *p);
                Append(b);
            }
        }
    }
    void Bytes(const void* data, size_t n) {
        Blank();
        Append("x:");
        const unsigned char* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) {
            char b[3];
            std::snprintf(b, sizeof b, "%02x", p[i]);
            Append(b);
        }
    }
    // The finished line, without its line end.
    const char* Line() {
        text_.push_back('\0');
        text_.pop_back();
        return text_.data();
    }

  private:
    void Hex(char kind, uint64_t v) {
        char b[32];
        std::snprintf(b, sizeof b, "%c:%llx", kind, static_cast<unsigned long long>(v));
        Word(b);
    }
    void Blank() {
        if (!text_.empty()) text_.push_back(' ');
    }
    void Append(const char* s) { text_.insert(text_.end(), s, s + std::strlen(s)); }

    std::vector<char> text_;
};

// One token of a line being read: its kind letter and its text after "k:".
struct Token {
    char kind = 0;  // 0 when the line has no more tokens
    const char* text = nullptr;
    size_t length = 0;

    bool Is(char k) const { return kind == k; }
};

// Reads the tokens of one line in order.
class LineReader {
  public:
    explicit LineReader(const char* line = "") : p_(line) {}

    char Mark() const { return *p_; }

    Token Next() {
        while (*p_ == ' ') ++p_;
        Token t;
        if (!*p_ || *p_ == '\n' || *p_ == '\r') return t;
        const char* start = p_;
        while (*p_ && *p_ != ' ' && *p_ != '\n' && *p_ != '\r') ++p_;
        t.kind = start[0];
        t.text = start;
        t.length = static_cast<size_t>(p_ - start);
        if (t.length >= 2 && start[1] == ':') {
            t.text = start + 2;
            t.length -= 2;
        } else if (t.length >= 2 && start[0] == 's' && start[1] == '!') {
            t.kind = '!';  // the null text
        }
        return t;
    }

    bool AtEnd() {
        while (*p_ == ' ') ++p_;
        return !*p_ || *p_ == '\n' || *p_ == '\r';
    }

  private:
    const char* p_;
};

// What a token holds.
inline uint64_t HexValue(const Token& t) {
    uint64_t v = 0;
    for (size_t i = 0; i < t.length; ++i) {
        const char c = t.text[i];
        v <<= 4;
        if (c >= '0' && c <= '9')
            v |= static_cast<uint64_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= static_cast<uint64_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= static_cast<uint64_t>(c - 'A' + 10);
    }
    return v;
}

inline int64_t IntValue(const Token& t) {
    char b[32];
    const size_t n = t.length < sizeof b - 1 ? t.length : sizeof b - 1;
    std::memcpy(b, t.text, n);
    b[n] = '\0';
    if (b[0] == '-') return static_cast<int64_t>(std::strtoll(b, nullptr, 10));
    return static_cast<int64_t>(std::strtoull(b, nullptr, 10));
}

// The text of an s: token, unescaped, appended to out (terminated).
inline void TextValue(const Token& t, std::vector<char>& out) {
    out.clear();
    for (size_t i = 0; i < t.length; ++i) {
        if (t.text[i] == '%' && i + 2 < t.length) {
            Token hex{'x', t.text + i + 1, 2};
            out.push_back(static_cast<char>(HexValue(hex)));
            i += 2;
        } else {
            out.push_back(t.text[i]);
        }
    }
    out.push_back('\0');
}

// The bytes of an x: token.
inline void BytesValue(const Token& t, std::vector<unsigned char>& out) {
    out.clear();
    for (size_t i = 0; i + 1 < t.length; i += 2) {
        Token hex{'x', t.text + i, 2};
        out.push_back(static_cast<unsigned char>(HexValue(hex)));
    }
}

}  // namespace boundary
