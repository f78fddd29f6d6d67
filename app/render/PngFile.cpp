// libpng's simplified interface does the encoding and reports its own errors
// in the image record, so no longjmp crosses our code.
#include "render/PngFile.h"

#include <png.h>

#include <cstring>

namespace simhost::render {

bool WritePng(const std::string& path, const Image& image, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGBA;
    // The first 0 asks for no reduction to 8 bits, as the samples have that size already; the
    // second lets libpng take rows as tightly packed, which is how Image stores them.
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        error = "cannot write " + path + ": " + png.message;
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, Image& image, std::string& error) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) {
        error = "cannot read " + path + ": " + png.message;
        return false;
    }
    // Set between the two read calls: the first puts the file's own format here, and the second
    // converts to this one, so grey or palette files also fill four bytes a pixel.
    png.format = PNG_FORMAT_RGBA;
    Image read(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, read.rgba.data(), 0, nullptr)) {
        error = "cannot read " + path + ": " + png.message;
        png_image_free(&png);
        return false;
    }
    // Replaced only after a complete decode, so a failed read leaves the caller's image untouched.
    image = std::move(read);
    return true;
}

}  // namespace simhost::render
