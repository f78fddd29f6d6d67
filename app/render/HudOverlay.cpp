// Text through cairo, in the HUD's green with a dark rim so that it reads on
// sky and ground alike. A text's position is its top left, as TextOut has it.
#include "render/HudOverlay.h"

#include <cairo.h>

#include <algorithm>
#include <memory>
#include <string>

#include "render/CairoHandles.h"

namespace simhost::render {
namespace {

constexpr const char* kFont = "DejaVu Sans Mono";
constexpr double kFontOfHud = 1.0 / 40.0;  // font size as a share of the picture's height
constexpr double kMinFont_px = 9.0;

// Cairo keeps native-endian premultiplied ARGB; the picture is opaque, so the
// premultiplication changes nothing.
void ToCairo(const Image& image, unsigned char* data, int stride) {
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const uint8_t* p = image.Pixel(x, y);
            row[x] = 0xff000000u | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        }
    }
}

void FromCairo(const unsigned char* data, int stride, Image& image) {
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            uint8_t* p = image.Pixel(x, y);
            p[0] = static_cast<uint8_t>(row[x] >> 16);
            p[1] = static_cast<uint8_t>(row[x] >> 8);
            p[2] = static_cast<uint8_t>(row[x]);
            p[3] = 255;
        }
    }
}

// TextOutA draws bytes of the Windows code page; cairo takes UTF-8. Latin-1
// stands in for the code page; control bytes show as '?'.
std::string Utf8Of(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            out.push_back('?');
        } else if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back(static_cast<char>(0xc0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        }
    }
    return out;
}

}  // namespace

void DrawHudTexts(const std::vector<host::HudText>& texts, int hudHeight_px, Image& image) {
    if (texts.empty() || image.width < 1 || image.height < 1) return;
    CairoSurface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, image.width, image.height));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return;
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    cairo_surface_flush(surface.get());
    ToCairo(image, data, stride);
    cairo_surface_mark_dirty(surface.get());
    {
        Cairo cr(cairo_create(surface.get()));
        const double scale = static_cast<double>(image.height) / std::max(1, hudHeight_px);
        const double size = std::max(kMinFont_px, image.height * kFontOfHud);
        cairo_select_font_face(cr.get(), kFont, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr.get(), size);
        cairo_font_extents_t fe;
        cairo_font_extents(cr.get(), &fe);
        for (const host::HudText& t : texts) {
            cairo_move_to(cr.get(), t.x * scale, t.y * scale + fe.ascent);
            cairo_text_path(cr.get(), Utf8Of(t.text).c_str());
            cairo_set_source_rgb(cr.get(), 0.0, 0.12, 0.0);
            cairo_set_line_width(cr.get(), std::max(1.5, size / 6));
            cairo_stroke_preserve(cr.get());
            cairo_set_source_rgb(cr.get(), 0.35, 1.0, 0.35);
            cairo_fill(cr.get());
        }
    }
    cairo_surface_flush(surface.get());
    FromCairo(data, stride, image);
}

}  // namespace simhost::render
