// simhost's own extension of the simulator API, for its stand-in services (the
// helicopter never uses it): events in the run's log. An event is one JSON
// object with the simulated time "t", a "type" and the fields in the order added.
#pragma once

#include <string>
#include <string_view>

#include "OrbiterAPI.h"

namespace host {

class OAPIFUNC Event {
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

// Adds an event to the running world's log; without a running world nothing.
OAPIFUNC void EmitEvent(const Event& e);
// The running world's simulated time [s]; 0 without a running world.
OAPIFUNC double EventTime();
// The name of a vessel of the running world; false when hVessel names none.
OAPIFUNC bool VesselNameOf(OBJHANDLE hVessel, std::string& name);

}  // namespace host
