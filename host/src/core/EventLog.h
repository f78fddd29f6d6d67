// The run's event log: JSON Lines, one object a line, each with the simulated
// time "t" and a "type" (the Event of HostEvents.h). Numbers are written in their
// shortest exact form, so two runs of the same scenario give byte-identical logs.
//
// While the run goes on the log grows in FILE.part beside FILE (follow it with
// tail -f), flushed at every step that has events, so that a reader sees whole
// lines; at the end of the run it takes FILE's place. A run killed before its
// end leaves the earlier FILE as it was, and the part with the lines flushed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "HostEvents.h"
#include "platform/AtomicFile.h"

namespace host {

// Appends a JSON string literal of text (quotes and escapes included).
void AppendJsonString(std::string& out, std::string_view text);
// Shortest text that reads back as the same double.
std::string FormatNumber(double value);

class EventLog {
  public:
    using Listener = std::function<void(const Event&)>;
    // Starts the log for path; false with why when it cannot be written.
    bool Open(const std::string& path, std::string& why);
    // Flushes what the step wrote, if it wrote anything; false once a write failed.
    bool EndStep();
    // Ends the log: it takes its file's place; false with why when it could not be written whole.
    bool Close(std::string& why);
    // Ends it without a file: the earlier one stays.
    void Abandon();
    bool IsOpen() const { return file_.IsOpen(); }
    // A write that failed, and why (every write is checked).
    bool Failed() const { return file_.Failed(); }
    const std::string& Failure() const { return file_.Failure(); }
    void Emit(const Event& e);
    // A listener sees every event (the timeline printer, tests).
    void SetListener(Listener l) { listener_ = std::move(l); }

  private:
    platform::AtomicFile file_;
    bool unflushed_ = false;
    Listener listener_;
};

}  // namespace host
