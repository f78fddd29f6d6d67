// PNG files of pictures, through libpng.
#pragma once

#include <string>

#include "render/Image.h"

namespace simhost::render {

bool WritePng(const std::string& path, const Image& image, std::string& error);
bool ReadPng(const std::string& path, Image& image, std::string& error);

}  // namespace simhost::render
