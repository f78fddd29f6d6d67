/*
 * Reads one JSON object from left to right into a list of fields, with a single index that the
 * helpers move past what they take. Parse loops over key, colon and value; Value chooses between a
 * string, a nested piece and a bare word by the first character. Bare words are kept without a
 * check that they are JSON, and when a line fails, the fields read up to then stay in the list.
 */
#include "EventFields.h"

#include <cstdlib>
#include <cstring>

namespace simhost {
namespace {

class FlatObject {
  public:
    explicit FlatObject(std::string_view s) : s_(s) {}

    bool Parse(std::vector<EventField>& fields) {
        Space();
        if (!Eat('{')) return false;
        Space();
        if (Eat('}')) return End();
        do {
            EventField f;
            Space();
            if (!String(f.key)) return false;
            Space();
            if (!Eat(':')) return false;
            Space();
            if (!Value(f)) return false;
            fields.push_back(std::move(f));
            Space();
        } while (Eat(','));
        return Eat('}') && End();
    }

  private:
    bool End() {
        // Space does not skip a newline, so the line must come without its own.
        Space();
        return i_ == s_.size();
    }
    void Space() {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\t' || s_[i_] == '\r')) ++i_;
    }
    bool Eat(char c) {
        if (i_ < s_.size() && s_[i_] == c) return ++i_, true;
        return false;
    }
    bool String(std::string& out) {
        if (!Eat('"')) return false;
        while (i_ < s_.size() && s_[i_] != '"') {
            char c = s_[i_++];
            if (c != '\\') {
                out.push_back(c);
                continue;
            }
            if (i_ >= s_.size()) return false;
            char e = s_[i_++];
            const char* plain = "\"\\/bfnrt";
            const char* meant = "\"\\/\b\f\n\r\t";
            // The two strings match by position: 'n' is at index 5 of plain, and index 5 of meant
            // is the newline. e is tested as well because strchr also finds the terminating zero.
            if (const char* p = std::strchr(plain, e); p && e) {
                out.push_back(meant[p - plain]);
            } else if (e == 'u' && i_ + 4 <= s_.size()) {
                long code = std::strtol(std::string(s_.substr(i_, 4)).c_str(), nullptr, 16);
                i_ += 4;
                // The log escapes bytes one by one: one below 0x100 is that byte.
                out.push_back(code < 0x100 ? static_cast<char>(code) : '?');
            } else {
                return false;
            }
        }
        return Eat('"');
    }
    // A nested object or array, kept as its text.
    bool Nested(std::string& out) {
        const size_t start = i_;
        int depth = 0;
        std::string ignored;
        while (i_ < s_.size()) {
            char c = s_[i_];
            // Strings are skipped whole, so a bracket inside one does not count: in {"a":"}"} only
            // the last brace brings depth back to 0.
            if (c == '"') {
                if (!String(ignored)) return false;
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if (c == '}' || c == ']') --depth;
            ++i_;
            if (depth == 0) break;
        }
        out = std::string(s_.substr(start, i_ - start));
        return depth == 0;
    }
    bool Value(EventField& f) {
        if (i_ >= s_.size()) return false;
        if (s_[i_] == '"') return f.text = true, String(f.value);
        if (s_[i_] == '{' || s_[i_] == '[') return Nested(f.value);
        const size_t start = i_;
        while (i_ < s_.size() && s_[i_] != ',' && s_[i_] != '}' && s_[i_] != ' ') ++i_;
        f.value = std::string(s_.substr(start, i_ - start));
        // Empty when nothing stands before the comma or brace, as in {"a":}.
        return !f.value.empty();
    }

    std::string_view s_;
    size_t i_ = 0;
};

}  // namespace

bool ParseEventFields(std::string_view line, std::vector<EventField>& fields) {
    fields.clear();
    return FlatObject(line).Parse(fields);
}

std::string FieldValue(const std::vector<EventField>& fields, std::string_view key) {
    // With a repeated key the first field wins.
    for (const EventField& f : fields)
        if (f.key == key) return f.value;
    return "";
}

}  // namespace simhost
