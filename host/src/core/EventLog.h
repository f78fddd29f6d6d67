// The run's event log: JSON Lines, one object a line, each with the simulated
// time "t" and a "type". Numbers are written in their shortest exact form, so
// two runs of the same scenario give byte-identical logs.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace host {

class Event {
  public:
    Event(double t, std::string_view type);
    Event& Str(std::string_view key, std::string_view value);
    Event& Num(std::string_view key, double value);
    Event& Int(std::string_view key, long long value);
    Event& Bool(std::string_view key, bool value);
    const std::string& Json() const { return json_; }
    // The fields as "key=value" pairs, for the readable timeline.
    const std::string& Text() const { return text_; }
    std::string Finish() const { return json_ + "}"; }
    const std::string& Type() const { return type_; }
    double Time() const { return t_; }

  private:
    void Key(std::string_view key);
    std::string json_;
    std::string text_;
    std::string type_;
    double t_ = 0.0;
};

// Appends a JSON string literal of text (quotes and escapes included).
void AppendJsonString(std::string& out, std::string_view text);
// Shortest text that reads back as the same double.
std::string FormatNumber(double value);

class EventLog {
  public:
    using Listener = std::function<void(const Event&)>;
    // Writes events to path (truncating it); false when it cannot be opened.
    bool Open(const std::string& path);
    void Close();
    void Emit(const Event& e);
    // A listener sees every event (the timeline printer, tests).
    void SetListener(Listener l) { listener_ = std::move(l); }
    ~EventLog() { Close(); }

  private:
    std::FILE* file_ = nullptr;
    Listener listener_;
};

}  // namespace host
