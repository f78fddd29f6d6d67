/*
 * Turns events into printed lines and folds those that belong together. Add counts an event, then
 * either prints it or holds it: a key press, sound options and removed HUD texts wait for what
 * follows in the same step. The next event decides whether a held one is merged, dropped or
 * printed as it is, and an event with another time flushes them all first. After the last event
 * Flush has to be called, or what is still held is never printed. Summary works from the counters
 * and the facts passed in.
 */
#include "Timeline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

namespace simhost {
namespace {

constexpr size_t kSummaryWidth = 100;  // the summary's lines wrap before this

// The fields after "t" and "type".
std::vector<EventField> FieldsOf(const host::Event& e) {
    std::vector<EventField> fields;
    // An event whose text cannot be parsed still gets its line, with the time and type alone.
    if (!ParseEventFields(e.Finish(), fields)) return {};
    std::erase_if(fields, [](const EventField& f) { return f.key == "t" || f.key == "type"; });
    return fields;
}

std::string Field(const EventField& f) {
    // The value is quoted but not escaped, so the line is for reading and not for parsing back.
    return f.key + "=" + (f.text ? "\"" + f.value + "\"" : f.value);
}

// The fields as key=value, but those named in skip.
std::string Body(const std::vector<EventField>& fields,
                 std::initializer_list<const char*> skip = {}) {
    std::string out;
    for (const EventField& f : fields) {
        if (std::any_of(skip.begin(), skip.end(), [&](const char* k) { return f.key == k; }))
            continue;
        if (!out.empty()) out += ' ';
        out += Field(f);
    }
    return out;
}

std::string Line(double t, const std::string& type, const std::string& body) {
    char head[48];
    // A time of 12.5 takes ten places, "    12.500", and a short type is padded to ten, so bodies
    // line up. A type too long for the buffer is cut.
    std::snprintf(head, sizeof head, "%10.3f  %-10s", t, type.c_str());
    std::string line = head;
    if (!body.empty()) line += " " + body;
    return line;
}

bool SameHudPlace(const std::vector<EventField>& a, const std::vector<EventField>& b) {
    // Values are compared as text, not as numbers.
    for (const char* k : {"vessel", "x", "y"})
        if (FieldValue(a, k) != FieldValue(b, k)) return false;
    return true;
}

}  // namespace

std::string TimelineLine(const host::Event& e) {
    return Line(e.Time(), e.Type(), Body(FieldsOf(e)));
}

void Timeline::Show(double t, const std::string& type, const std::string& body) {
    print_(Line(t, type, body));
}

void Timeline::ShowHeldKey() {
    if (!heldKey_) return;
    heldKey_ = false;
    // An empty mods says nothing to the reader, so it is left out.
    const bool noMods = FieldValue(key_.fields, "mods").empty();
    Show(key_.t, key_.type, noMods ? Body(key_.fields, {"mods"}) : Body(key_.fields));
}

void Timeline::ShowSoundOptions() {
    if (soundOptions_.empty()) return;
    const Held& first = soundOptions_.front();
    // Fields such as the vessel are taken from the first option only; Add starts a new line when
    // the vessel changes.
    std::string body = Body(first.fields, {"action", "option", "value", "status"}) + " options";
    bool allOk = true;
    for (const Held& o : soundOptions_) {
        body += " " + FieldValue(o.fields, "option") + "=" + FieldValue(o.fields, "value");
        const std::string status = FieldValue(o.fields, "status");
        // Only a failing option carries its own status: 3=1 and 5=0 with the second "bad" give
        // "3=1 5=0(bad)", while two good ones end with one shared status="ok".
        if (status != "ok") {
            body += "(" + status + ")";
            allOk = false;
        }
    }
    if (allOk) body += " status=\"ok\"";
    Show(first.t, "sound", body);
    soundOptions_.clear();
}

void Timeline::ShowClearedHud() {
    for (const Held& h : hudGone_) Show(h.t, "hud", Body(h.fields, {"text", "shown"}) + " cleared");
    hudGone_.clear();
}

void Timeline::Flush() {
    ShowHeldKey();
    ShowSoundOptions();
    ShowClearedHud();
}

void Timeline::Count(const std::string& type) {
    ++events_;
    ++byType_[type];
    // Vessels created before ScenarioLoaded count as the scenario's, later ones as made in the
    // run.
    if (type == "created") ++(loaded_ ? made_ : fromScenario_);
    if (type == "deleted") ++removed_;
    if (type == "not-flown") ++notFlown_;
}

void Timeline::Add(const host::Event& e) {
    Held h{e.Time(), e.Type(), FieldsOf(e)};
    // Counted before any folding, so three options that share one line are still three events in
    // the summary.
    Count(h.type);
    // Nothing folds across a step.
    const bool sameStep = [&] {
        // Whatever is held has one and the same time, so looking at one held event is enough.
        if (heldKey_) return key_.t == h.t;
        if (!soundOptions_.empty()) return soundOptions_.front().t == h.t;
        if (!hudGone_.empty()) return hudGone_.front().t == h.t;
        return true;
    }();
    if (!sameStep) Flush();

    const std::string action = FieldValue(h.fields, "action");
    // Only a key-passed that comes right after its key press merges with it; any other event in
    // between has already printed the press below.
    if (h.type == "key-passed" && heldKey_ &&
        FieldValue(h.fields, "key") == FieldValue(key_.fields, "key")) {
        heldKey_ = false;
        const bool noMods = FieldValue(key_.fields, "mods").empty();
        Show(key_.t, key_.type,
             (noMods ? Body(key_.fields, {"mods"}) : Body(key_.fields)) + " passed on");
        return;
    }
    ShowHeldKey();
    if (h.type == "sound" && action == "option") {
        if (!soundOptions_.empty() &&
            FieldValue(soundOptions_.front().fields, "vessel") != FieldValue(h.fields, "vessel"))
            ShowSoundOptions();
        soundOptions_.push_back(std::move(h));
        return;
    }
    ShowSoundOptions();
    // A key that names a receiver in "to" is not held but printed at once.
    if (h.type == "key" && FieldValue(h.fields, "to").empty()) {
        key_ = std::move(h);
        heldKey_ = true;
        return;
    }
    if (h.type == "hud") {
        // Held until the step is over, as a new text may still take its place; its "cleared" line
        // can therefore follow lines of later events of that step.
        if (FieldValue(h.fields, "shown") == "false") {
            hudGone_.push_back(std::move(h));
            return;
        }
        // A text in the place of one gone this step: only the new one shows.
        std::erase_if(hudGone_, [&](const Held& g) { return SameHudPlace(g.fields, h.fields); });
        Show(h.t, h.type, Body(h.fields, {"shown"}));
        return;
    }
    if (h.type == "note") {
        Show(h.t, h.type, FieldValue(h.fields, "text"));
        return;
    }
    Show(h.t, h.type, Body(h.fields));
}

// Held events are counted but not printed here, so call Flush first to have their lines above the
// summary.
std::vector<std::string> Timeline::Summary(const Facts& f) const {
    std::vector<std::string> lines;
    char text[256];
    lines.push_back("Summary of the run:");
    // A step of a whole fraction of a second reads as one: 1/60 s.
    const double perSecond = f.step_s > 0 ? 1.0 / f.step_s : 0.0;
    char step[32];
    // The tolerance absorbs the rounding of the division: 1/60 gives "1/60 s", while 0.03 gives
    // 33.33 a second and reads "0.03 s". A step of 1 s stays "1 s".
    if (perSecond >= 2 && std::fabs(perSecond - std::round(perSecond)) < 1e-6)
        std::snprintf(step, sizeof step, "1/%.0f s", perSecond);
    else
        std::snprintf(step, sizeof step, "%.4g s", f.step_s);
    std::snprintf(text, sizeof text,
                  "  simulated time  %.1f s in %lld steps of %s (%.2f s of real time)", f.simTime_s,
                  f.steps, step, f.real_s);
    lines.push_back(text);

    std::string vessels = "  vessels         " + std::to_string(fromScenario_) +
                          " from the scenario, " + std::to_string(made_) + " made in the run, " +
                          std::to_string(removed_) + " removed";
    if (notFlown_ > 0) vessels += ", " + std::to_string(notFlown_) + " kept but not flown";
    vessels += "; " + std::to_string(f.vesselsAtEnd.size()) + " at the end";
    for (size_t i = 0; i < f.vesselsAtEnd.size(); ++i)
        vessels += (i == 0 ? ": " : ", ") + f.vesselsAtEnd[i];
    lines.push_back(vessels);

    std::vector<std::pair<std::string, long long>> kinds(byType_.begin(), byType_.end());
    // The map hands over the types by name, and the stable sort keeps that order among equal
    // counts: 4 key, 2 hud, 2 note.
    std::stable_sort(kinds.begin(), kinds.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::string events = "  events          " + std::to_string(events_);
    for (size_t i = 0; i < kinds.size(); ++i) {
        const std::string kind = std::to_string(kinds[i].second) + " " + kinds[i].first;
        // The 2 is for the separator: a line of 90 characters takes a kind of 8, but one of 9
        // starts a new line.
        if (events.size() + kind.size() + 2 > kSummaryWidth) {
            lines.push_back(events + ",");
            events = "                  " + kind;
        } else {
            events += (i == 0 ? ": " : ", ") + kind;
        }
    }
    lines.push_back(events);

    if (f.files.empty()) {
        lines.push_back("  files written   none");
    } else {
        for (size_t i = 0; i < f.files.size(); ++i)
            lines.push_back((i == 0 ? "  files written   " : "                  ") + f.files[i]);
    }
    return lines;
}

}  // namespace simhost
