// Each event is one flat JSON object a line. Only its string and number fields
// matter here; nested values are passed over.
#include "plot/EventMarks.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>

namespace simhost::plot {
namespace {

constexpr const char* kCargoClassPrefix = "HOLK\\Cargos\\";  // the cargo types' classes
constexpr const char* kCrewClass = "Kvor";                   // the crew service's walkers

class FlatObject {
  public:
    explicit FlatObject(const std::string& s) : s_(s) {}

    bool Parse(std::map<std::string, std::string>& fields) {
        Space();
        if (!Eat('{')) return false;
        Space();
        if (Eat('}')) return End();
        do {
            std::string key, value;
            Space();
            if (!String(key)) return false;
            Space();
            if (!Eat(':')) return false;
            Space();
            if (!Value(value)) return false;
            fields[key] = value;
            Space();
        } while (Eat(','));
        return Eat('}') && End();
    }

  private:
    bool End() {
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
            if (const char* p = std::strchr(plain, e); p && e) {
                out.push_back(meant[p - plain]);
            } else if (e == 'u' && i_ + 4 <= s_.size()) {
                long code = std::strtol(s_.substr(i_, 4).c_str(), nullptr, 16);
                i_ += 4;
                out.push_back(code < 0x80 ? static_cast<char>(code) : '?');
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
            if (c == '"') {
                if (!String(ignored)) return false;
                continue;
            }
            if (c == '{' || c == '[') ++depth;
            if (c == '}' || c == ']') --depth;
            ++i_;
            if (depth == 0) break;
        }
        out = s_.substr(start, i_ - start);
        return depth == 0;
    }
    bool Value(std::string& out) {
        if (i_ >= s_.size()) return false;
        if (s_[i_] == '"') return String(out);
        if (s_[i_] == '{' || s_[i_] == '[') return Nested(out);
        const size_t start = i_;
        while (i_ < s_.size() && s_[i_] != ',' && s_[i_] != '}' && s_[i_] != ' ') ++i_;
        out = s_.substr(start, i_ - start);
        return !out.empty();
    }

    const std::string& s_;
    size_t i_ = 0;
};

// The mark an event makes, or none.
const char* MarkOf(const std::map<std::string, std::string>& e, const std::string& vessel) {
    auto field = [&](const char* k) {
        auto it = e.find(k);
        return it == e.end() ? std::string() : it->second;
    };
    const std::string type = field("type");
    if (type == "liftoff" && field("vessel") == vessel) return "lift-off";
    if (type == "touchdown" && field("vessel") == vessel) return "touchdown";
    if (type == "deleted" && field("class").rfind(kCargoClassPrefix, 0) == 0) return "grapple";
    if (type == "created" && field("class") == kCrewClass) return "EVA";
    return nullptr;
}

}  // namespace

bool ReadEventMarks(const std::string& path, const std::string& vessel,
                    std::vector<EventMark>& marks, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read event log " + path;
        return false;
    }
    std::vector<EventMark> found;
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line == "\r") continue;
        std::map<std::string, std::string> fields;
        char* end = nullptr;
        const std::string where = path + ":" + std::to_string(n) + ": ";
        if (!FlatObject(line).Parse(fields)) {
            error = where + "not a JSON object";
            return false;
        }
        const char* mark = MarkOf(fields, vessel);
        if (!mark) continue;
        const std::string t = fields["t"];
        double time = std::strtod(t.c_str(), &end);
        if (t.empty() || end != t.c_str() + t.size()) {
            error = where + "an event without its time";
            return false;
        }
        found.push_back({time, mark});
    }
    marks = std::move(found);
    return true;
}

}  // namespace simhost::plot
