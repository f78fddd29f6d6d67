// Records a world's events for a test, as the event log would write them.
#pragma once

#include <string>
#include <vector>

#include "core/EventLog.h"
#include "core/World.h"

// Attaches its own log to a world and keeps each event's finished text in order; the world must
// outlive it, since the destructor detaches the log.
class EventRecorder {
  public:
    explicit EventRecorder(host::World& w) : world(w) {
        log.SetListener([this](const host::Event& e) { lines.push_back(e.Finish()); });
        w.SetEventLog(&log);
    }
    ~EventRecorder() { world.SetEventLog(nullptr); }
    // The listener captures this object's address, which a copy would not update.
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    std::vector<std::string> OfType(const std::string& type) const {
        std::vector<std::string> out;
        for (const auto& l : lines) {
            // The closing quote is part of the match, so "land" does not find "landed".
            if (l.find("\"type\":\"" + type + "\"") != std::string::npos) out.push_back(l);
        }
        return out;
    }

    host::EventLog log;
    std::vector<std::string> lines;
    host::World& world;
};
