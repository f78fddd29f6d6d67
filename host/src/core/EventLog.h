// The run's event log: JSON Lines, one object a line, each with the simulated
// time "t" and a "type" (the Event of HostEvents.h). Numbers are written in their
// shortest exact form, so two runs of the same scenario give byte-identical logs.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "HostEvents.h"

namespace host {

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
