/*
 * Builds each event as two texts at once, a JSON object and a plain key=value form, and appends
 * the JSON to a log file a line at a time. The Event constructor starts the object, Str, Num, Int
 * and Bool add members through Key, and EventLog::Emit calls Finish on the event and writes the
 * result. A flag remembers whether lines were written since the last flush, so EndStep flushes
 * just the steps that logged something.
 */
#include "core/EventLog.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace host {

std::string FormatNumber(double value) {
    // JSON has no way to write nan or an infinity as a number, so they become null.
    if (!std::isfinite(value)) return "null";
    if (value == 0.0) return "0";  // no "-0"
    // Shortest text that reads back exactly; plain digits for everyday sizes
    // (100000, not 1e+05), exponents only for the very small and very large.
    char buf[64];
    const double a = std::fabs(value);
    // 100000 gives "100000" and 0.00001 still gives "0.00001", while 2.5e-7 goes to the plain
    // overload and gives "2.5e-07".
    auto [end, ec] = (a >= 1e-5 && a < 1e15)
                         ? std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed)
                         : std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "null";
    return std::string(buf, end);
}

void AppendJsonString(std::string& out, std::string_view text) {
    out.push_back('"');
    for (unsigned char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (c < 0x20 || c >= 0x7f) {
                    // Bytes outside printable ASCII are escaped one by one, so
                    // any text, valid UTF-8 or not, gives valid JSON.
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\u%04x", c);
                    out += esc;
                } else {
                    out.push_back(static_cast<char>(c));
                }
        }
    }
    out.push_back('"');
}

Event::Event(double t, std::string_view type) : type_(type), t_(t) {
    json_ = "{\"t\":" + FormatNumber(t) + ",\"type\":";
    AppendJsonString(json_, type);
}

void Event::Key(std::string_view key) {
    // The comma needs no test for a first member, since the constructor has already written t and
    // type.
    json_.push_back(',');
    AppendJsonString(json_, key);
    json_.push_back(':');
    text_.push_back(' ');
    text_.append(key);
    text_.push_back('=');
}

Event& Event::Str(std::string_view key, std::string_view value) {
    Key(key);
    AppendJsonString(json_, value);
    AppendJsonString(text_, value);
    return *this;
}

Event& Event::Num(std::string_view key, double value) {
    Key(key);
    const std::string number = FormatNumber(value);
    json_ += number;
    text_ += number;
    return *this;
}

Event& Event::Int(std::string_view key, long long value) {
    Key(key);
    const std::string number = std::to_string(value);
    json_ += number;
    text_ += number;
    return *this;
}

Event& Event::Bool(std::string_view key, bool value) {
    Key(key);
    const char* word = value ? "true" : "false";
    json_ += word;
    text_ += word;
    return *this;
}

bool EventLog::Open(const std::string& path, std::string& why) {
    platform::AtomicFile::Options o;
    o.text = true;
    o.followable = true;
    unflushed_ = false;
    return file_.Open(path, o, why);
}

bool EventLog::EndStep() {
    if (!file_.IsOpen()) return !file_.Failed();
    if (unflushed_) {
        unflushed_ = false;
        return file_.Flush();
    }
    return !file_.Failed();
}

bool EventLog::Close(std::string& why) {
    // With no log open there is nothing to commit, which counts as success.
    if (!file_.IsOpen()) return true;
    return file_.Commit(why);
}

void EventLog::Abandon() {
    file_.Abandon();
}

void EventLog::Emit(const Event& e) {
    if (file_.IsOpen()) {
        std::string line = e.Finish();
        line.push_back('\n');
        file_.Write(line);
        unflushed_ = true;
    }
    // The listener runs whether or not a log is open, after the line has gone to the file.
    if (listener_) listener_(e);
}

}  // namespace host
