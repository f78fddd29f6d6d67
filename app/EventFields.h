// The fields of one event as the event log writes it: a flat JSON object on
// one line. Strings come back as they were written (escapes undone, a byte
// escaped as \u00XX is that byte again), numbers and booleans as their text,
// nested values as their text; the fields keep their order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace simhost {

struct EventField {
    std::string key;
    std::string value;
    bool text = false;  // a JSON string
};

// False when the line is not a flat JSON object.
bool ParseEventFields(std::string_view line, std::vector<EventField>& fields);
// The value of a field; empty when the event has none.
std::string FieldValue(const std::vector<EventField>& fields, std::string_view key);

}  // namespace simhost
