/*
 * Draws chosen columns of a trace against time as stacked panels, into a PNG or an SVG file.
 * DrawChart groups the columns by unit, one panel for each unit, and fixes the page height from
 * the number of panels. It then works out the time range and each panel's value range and place,
 * which must be set before Painter can turn samples into pixels. Painter draws the panels first
 * and the event marks over them, all through one cairo context whose font, colour and line
 * settings carry over from call to call. The file is complete only once the surface is finished.
 */
#include "plot/Chart.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "render/CairoHandles.h"

namespace simhost::plot {
namespace {

// Sizes are pixels in a PNG; cairo takes the same numbers as points for an SVG.
constexpr double kWidth_px = 900;
constexpr double kPanelHeight_px = 220;
constexpr double kTop_px = 64;     // title and mark labels
constexpr double kBottom_px = 48;  // time axis
// The left margin has to hold the turned unit label at x = 18 and the tick labels, which end 6
// short of the frame.
constexpr double kLeft_px = 78, kRight_px = 24;
constexpr double kGap_px = 18;  // between panels
constexpr const char* kFont = "DejaVu Sans";

// Units decide which columns share a panel, so a spelling here matters beyond the label: two
// spellings of one unit would give two panels. Columns not listed have an empty unit and share one
// panel with no label.
const struct {
    const char* column;
    const char* unit;
} kUnits[] = {
    {"alt", "m"},         {"lng", "deg"},         {"lat", "deg"},   {"heading", "deg"},
    {"pitch", "deg"},     {"bank", "deg"},        {"speed", "m/s"}, {"vspeed", "m/s"},
    {"airspeed", "m/s"},  {"groundspeed", "m/s"}, {"mass", "kg"},   {"empty_mass", "kg"},
    {"propellant", "kg"},
};

// Line and Legend both take entry k % 6 for a panel's k-th column, so they must change together; a
// seventh column gets the first colour again.
const double kColours[][3] = {{0.00, 0.35, 0.75}, {0.85, 0.33, 0.10}, {0.10, 0.60, 0.25},
                              {0.55, 0.20, 0.65}, {0.80, 0.60, 0.00}, {0.30, 0.30, 0.30}};
const double kMarkColour[3] = {0.75, 0.10, 0.10};

// DrawChart builds a panel from the first two fields in this order, and sets the range and the
// pixel edges later, before drawing.
struct Panel {
    std::string unit;
    std::vector<int> columns;  // indices into the trace
    double lo = 0, hi = 1;
    double y0 = 0, y1 = 0;  // top and bottom [pixel]
};

struct Range {
    double lo, hi;
};

// Tick spacing of 1, 2 or 5 times a power of ten, about `count` ticks over the range.
double TickStep(double span, int count) {
    // span must be above zero for the logarithm. The step is rounded up, never down: a span of 110
    // with count 5 gives raw 22 and power 10, so 10 and 20 are too small and 50 is taken.
    const double raw = span / count;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) return m * power;
    }
    // For raw values above 5 times the power: a span of 60 with count 8 gives raw 7.5 and power 1,
    // hence a step of 10.
    return 10 * power;
}

// A value axis: the data's range and a twentieth of it either way, so that a
// line does not run along the frame; a flat line gets room round it. The
// ticks fall inside wherever their round values are.
Range ValueRange(double lo, double hi) {
    // A flat line at 1000 gets 900 to 1100, one at 0 gets -1 to 1. The result is wider than zero,
    // which Y and TickStep need, as they divide by the span or take its logarithm.
    if (!(hi > lo)) {
        const double pad = std::max(1.0, std::fabs(lo) * 0.1);
        return {lo - pad, hi + pad};
    }
    // Data from 0 to 100 gets an axis from -5 to 105, with ticks at 0, 50 and 100.
    const double margin = (hi - lo) / 20;
    return {lo - margin, hi + margin};
}

// The first tick at or after lo.
double FirstTick(double lo, double step) {
    // The small allowance keeps a tick that rounding has put just below lo: lo / step of
    // 3.0000000001 gives tick 3, not 4.
    return std::ceil(lo / step - 1e-9) * step;
}

std::string Format(double v, double step) {
    char text[32];
    // Just enough decimals to tell neighbouring ticks apart: a step of 0.5 gets one, 0.02 gets
    // two, 1 and above none.
    const int decimals = step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(step)));
    // Repeated adding can leave a tick a hair off zero, and FirstTick can return a negative zero;
    // both would print as "-0" or the like, so they are set to plain 0.
    std::snprintf(text, sizeof text, "%.*f", decimals, std::fabs(v) < step * 1e-9 ? 0.0 : v);
    return text;
}

// Outside texts (column and vessel names) may be in any encoding; cairo takes
// UTF-8 only, so what is not plain ASCII shows as '?'.
std::string Printable(const std::string& s) {
    std::string out = s;
    for (char& c : out) {
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7e) c = '?';
    }
    return out;
}

// Maps time and values to pixels and draws with them. It borrows the context and the trace, which
// must outlive it. It sets font sizes but no font face, so the caller selects one first.
class Painter {
  public:
    Painter(cairo_t* cr, const TraceTable& t, double x0, double x1, Range time)
        : cr_(cr), trace_(t), x0_(x0), x1_(x1), time_(time) {}

    // Needs time_.hi above time_.lo, which DrawChart sees to. With x from 78 to 876 and time from
    // 0 to 10, t = 5 falls at 477.
    double X(double t) const { return x0_ + (t - time_.lo) / (time_.hi - time_.lo) * (x1_ - x0_); }
    // Pixels count downwards, so the value is taken off the bottom edge: in a panel from y = 64 to
    // 284 with values -5 to 105, 50 falls at 174.
    static double Y(const Panel& p, double v) {
        return p.y1 - (v - p.lo) / (p.hi - p.lo) * (p.y1 - p.y0);
    }

    // alignX is the share of the text's width that lies left of x: 0 starts at x, 0.5 centres on
    // it, 1 ends at it. y is the baseline, not the top.
    void Text(double x, double y, const std::string& text, double size, double alignX) {
        const std::string s = Printable(text);
        cairo_set_font_size(cr_, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr_, s.c_str(), &e);
        cairo_move_to(cr_, x - alignX * e.x_advance, y);
        cairo_show_text(cr_, s.c_str());
    }
    double TextWidth(const std::string& text, double size) {
        // Measures the same replaced text that Text draws; the raw bytes could have another width.
        const std::string s = Printable(text);
        cairo_set_font_size(cr_, size);
        cairo_text_extents_t e;
        cairo_text_extents(cr_, s.c_str(), &e);
        return e.x_advance;
    }

    void DrawPanel(const Panel& p, bool timeLabels) {
        cairo_set_source_rgb(cr_, 1, 1, 1);
        cairo_rectangle(cr_, x0_, p.y0, x1_ - x0_, p.y1 - p.y0);
        cairo_fill(cr_);
        Grid(p, timeLabels);
        // The clip holds for the data lines only. Without the restore it would cut off the unit
        // label and the next panel.
        cairo_save(cr_);
        cairo_rectangle(cr_, x0_, p.y0, x1_ - x0_, p.y1 - p.y0);
        cairo_clip(cr_);
        for (size_t k = 0; k < p.columns.size(); ++k) Line(p, p.columns[k], kColours[k % 6]);
        cairo_restore(cr_);
        // The frame comes after the lines, so that they do not paint over it.
        cairo_set_source_rgb(cr_, 0, 0, 0);
        cairo_set_line_width(cr_, 1);
        cairo_rectangle(cr_, x0_, p.y0, x1_ - x0_, p.y1 - p.y0);
        cairo_stroke(cr_);
        UnitLabel(p);
        Legend(p);
    }

    // marks should come in time order, since a label's row is chosen by comparing it with the
    // labels placed before it.
    void DrawMarks(const std::vector<EventMark>& marks, double top, double bottom) {
        double lastRight[2] = {-1e9, -1e9};  // two rows of labels, so close marks stay legible
        for (const EventMark& m : marks) {
            if (m.t < time_.lo || m.t > time_.hi) continue;
            const double x = X(m.t);
            cairo_set_source_rgb(cr_, kMarkColour[0], kMarkColour[1], kMarkColour[2]);
            cairo_set_line_width(cr_, 1.2);
            const double dash[] = {5, 3};
            cairo_set_dash(cr_, dash, 2, 0);
            cairo_move_to(cr_, x, top);
            cairo_line_to(cr_, x, bottom);
            cairo_stroke(cr_);
            // The dash pattern stays in the context until reset, and later strokes are meant to be
            // solid.
            cairo_set_dash(cr_, nullptr, 0, 0);
            const double w = TextWidth(m.label, 12);
            // Row 0 is the upper one and is preferred. A label 40 wide at x = 200 ends at 220, so
            // an equal one at x = 230, starting at 210, goes to row 1.
            const int row = x - w / 2 > lastRight[0] + 4 ? 0 : 1;
            lastRight[row] = x + w / 2;
            Text(x, top - 6 - 15 * (1 - row), m.label, 12, 0.5);
        }
    }

  private:
    void Grid(const Panel& p, bool timeLabels) {
        cairo_set_line_width(cr_, 0.6);
        const double ys = TickStep(p.hi - p.lo, 5);
        // The tolerance keeps a tick that falls on the upper edge when the repeated adding has
        // carried v slightly past it.
        for (double v = FirstTick(p.lo, ys); v <= p.hi + ys * 1e-6; v += ys) {
            cairo_set_source_rgb(cr_, 0.85, 0.85, 0.85);
            cairo_move_to(cr_, x0_, Y(p, v));
            cairo_line_to(cr_, x1_, Y(p, v));
            cairo_stroke(cr_);
            cairo_set_source_rgb(cr_, 0, 0, 0);
            Text(x0_ - 6, Y(p, v) + 4, Format(v, ys), 11, 1.0);
        }
        const double ts = TickStep(time_.hi - time_.lo, 8);
        for (double t = FirstTick(time_.lo, ts); t <= time_.hi + ts * 1e-6; t += ts) {
            cairo_set_source_rgb(cr_, 0.85, 0.85, 0.85);
            cairo_move_to(cr_, X(t), p.y0);
            cairo_line_to(cr_, X(t), p.y1);
            cairo_stroke(cr_);
            // Every panel gets the vertical lines, but the panels share one time axis, so only the
            // last is labelled.
            if (!timeLabels) continue;
            cairo_set_source_rgb(cr_, 0, 0, 0);
            Text(X(t), p.y1 + 16, Format(t, ts), 11, 0.5);
        }
    }

    // A column's line; a sample that is not a number breaks it.
    void Line(const Panel& p, int column, const double* rgb) {
        // Column 0 holds the times. The loop reads both columns at the same index, so the time
        // column must be at least as long as the other.
        const std::vector<double>& t = trace_.values[0];
        const std::vector<double>& v = trace_.values[static_cast<size_t>(column)];
        cairo_set_source_rgb(cr_, rgb[0], rgb[1], rgb[2]);
        cairo_set_line_width(cr_, 1.6);
        bool drawing = false;
        for (size_t i = 0; i < v.size(); ++i) {
            if (!std::isfinite(v[i]) || !std::isfinite(t[i])) {
                // The next good sample then starts with a move instead of a line: 1, 2, nan, 4, 5
                // draws 1 to 2 and 4 to 5 with a gap between.
                drawing = false;
                continue;
            }
            if (drawing)
                cairo_line_to(cr_, X(t[i]), Y(p, v[i]));
            else
                cairo_move_to(cr_, X(t[i]), Y(p, v[i]));
            drawing = true;
        }
        cairo_stroke(cr_);
    }

    void UnitLabel(const Panel& p) {
        if (p.unit.empty()) return;
        cairo_save(cr_);
        cairo_set_source_rgb(cr_, 0, 0, 0);
        // The origin moves to the panel's middle before the turn, so the text centred on 0, 0
        // reads upwards there.
        cairo_translate(cr_, 18, (p.y0 + p.y1) / 2);
        cairo_rotate(cr_, -M_PI / 2);
        Text(0, 0, "[" + p.unit + "]", 12, 0.5);
        cairo_restore(cr_);
    }

    void Legend(const Panel& p) {
        double widest = 0;
        for (int c : p.columns) widest = std::max(widest, TextWidth(trace_.columns[c], 12));
        // The 40 is the 34 before the text, where the colour sample sits, and 6 after it. Two
        // columns make a box 42 high.
        const double w = widest + 40, h = 18.0 * p.columns.size() + 6;
        const double lx = x1_ - w - 8, ly = p.y0 + 8;
        cairo_set_source_rgba(cr_, 1, 1, 1, 0.85);
        cairo_rectangle(cr_, lx, ly, w, h);
        // Keeps the rectangle as the current path, so that the stroke below can outline it.
        cairo_fill_preserve(cr_);
        cairo_set_source_rgb(cr_, 0.6, 0.6, 0.6);
        cairo_set_line_width(cr_, 0.8);
        cairo_stroke(cr_);
        for (size_t k = 0; k < p.columns.size(); ++k) {
            const double* rgb = kColours[k % 6];
            const double y = ly + 15 + 18.0 * k;
            cairo_set_source_rgb(cr_, rgb[0], rgb[1], rgb[2]);
            cairo_set_line_width(cr_, 2);
            cairo_move_to(cr_, lx + 6, y - 4);
            cairo_line_to(cr_, lx + 28, y - 4);
            cairo_stroke(cr_);
            cairo_set_source_rgb(cr_, 0, 0, 0);
            Text(lx + 34, y, trace_.columns[static_cast<size_t>(p.columns[k])], 12, 0);
        }
    }

    cairo_t* cr_;
    const TraceTable& trace_;
    double x0_, x1_;
    Range time_;
};

Range Extent(const std::vector<double>& v) {
    // The limits start the wrong way round, so the first finite sample replaces both. If none
    // comes they are still crossed, and the range becomes 0 to 1.
    Range r{1e300, -1e300};
    for (double x : v) {
        if (!std::isfinite(x)) continue;
        r.lo = std::min(r.lo, x);
        r.hi = std::max(r.hi, x);
    }
    if (r.lo > r.hi) r = {0, 1};
    return r;
}

bool EndsWith(std::string s, const char* suffix) {
    // Only s is put in lower case, so suffix must be given that way; "PLOT.PNG" then matches
    // ".png".
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::string x = suffix;
    return s.size() >= x.size() && s.compare(s.size() - x.size(), x.size(), x) == 0;
}

}  // namespace

bool ChartPathKnown(const std::string& path) {
    return EndsWith(path, ".png") || EndsWith(path, ".svg");
}

std::string UnitOf(const std::string& column) {
    for (const auto& u : kUnits) {
        if (column == u.column) return u.unit;
    }
    return "";
}

bool DrawChart(const TraceTable& trace, const std::vector<std::string>& columns,
               const std::vector<EventMark>& marks, const std::string& title,
               const std::string& path, std::string& error) {
    std::vector<Panel> panels;
    for (const std::string& name : columns) {
        const int c = trace.Column(name);
        // Index 0 is the time axis itself; it and index 1 are refused with the same message as an
        // unknown name.
        if (c < 2) {
            error = "the trace has no column '" + name + "'";
            return false;
        }
        const std::string unit = UnitOf(name);
        // Panels stand in the order in which their units first appear: alt, pitch, bank gives a
        // panel for m, then one for deg with two lines.
        auto it = std::find_if(panels.begin(), panels.end(),
                               [&](const Panel& p) { return p.unit == unit; });
        // insert returns the new element's place, which holds even if the vector has moved its
        // storage.
        if (it == panels.end()) it = panels.insert(panels.end(), Panel{unit, {}});
        it->columns.push_back(c);
    }
    if (panels.empty()) {
        error = "no columns to plot";
        return false;
    }
    const bool svg = EndsWith(path, ".svg");
    if (!ChartPathKnown(path)) {
        error = path + ": the plot is written as .png or .svg";
        return false;
    }
    // One panel makes 332, two make 570. panels is not empty here, so the subtraction cannot wrap
    // round.
    const double height =
        kTop_px + kBottom_px + panels.size() * kPanelHeight_px + (panels.size() - 1) * kGap_px;
    render::CairoSurface surface(svg ? cairo_svg_surface_create(path.c_str(), kWidth_px, height)
                                     : cairo_image_surface_create(CAIRO_FORMAT_RGB24,
                                                                  static_cast<int>(kWidth_px),
                                                                  static_cast<int>(height)));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " +
                cairo_status_to_string(cairo_surface_status(surface.get()));
        return false;
    }
    {
        // The block ends the context's life before the surface is written and finished below.
        render::Cairo cr(cairo_create(surface.get()));
        cairo_select_font_face(cr.get(), kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_source_rgb(cr.get(), 0.96, 0.96, 0.96);
        cairo_paint(cr.get());
        // Time runs from the start of the run (or the first sample before it) to the last sample.
        const Range samples = Extent(trace.values[0]);
        Range time{std::min(0.0, samples.lo), samples.hi};
        // With a single sample at 0 the range would be empty and X would divide by zero.
        if (!(time.hi > time.lo)) time.hi = time.lo + 1;
        Painter paint(cr.get(), trace, kLeft_px, kWidth_px - kRight_px, time);
        double y = kTop_px;
        for (Panel& p : panels) {
            Range r{1e300, -1e300};
            for (int c : p.columns) {
                Range e = Extent(trace.values[static_cast<size_t>(c)]);
                r = {std::min(r.lo, e.lo), std::max(r.hi, e.hi)};
            }
            r = ValueRange(r.lo, r.hi);
            p.lo = r.lo, p.hi = r.hi, p.y0 = y, p.y1 = y + kPanelHeight_px;
            y = p.y1 + kGap_px;
        }
        for (size_t i = 0; i < panels.size(); ++i)
            paint.DrawPanel(panels[i], i + 1 == panels.size());
        // The marks run through all panels and the gaps between, so they follow the panels, whose
        // white backgrounds would cover them.
        paint.DrawMarks(marks, kTop_px, panels.back().y1);
        cairo_set_source_rgb(cr.get(), 0, 0, 0);
        paint.Text(kWidth_px / 2, panels.back().y1 + 38, "t [s]", 12, 0.5);
        cairo_select_font_face(cr.get(), kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        paint.Text(kLeft_px, 20, title, 14, 0);
    }
    cairo_status_t status =
        svg ? CAIRO_STATUS_SUCCESS : cairo_surface_write_to_png(surface.get(), path.c_str());
    // An SVG may still be unwritten until this call, so its status is read only afterwards. A PNG
    // error from above is kept and not overwritten.
    cairo_surface_finish(surface.get());
    if (status == CAIRO_STATUS_SUCCESS) status = cairo_surface_status(surface.get());
    if (status != CAIRO_STATUS_SUCCESS) {
        error = "cannot write " + path + ": " + cairo_status_to_string(status);
        return false;
    }
    return true;
}

}  // namespace simhost::plot
