// make_icon TITLE_PICTURE OUTPUT.png: the desktop icon, cut from the title
// picture as the game shows it (the MORGLUB's head, 128x128 picture pixels in
// the picture mode's first palette on black).
#include <png.h>

#include <cstdint>
#include <exception>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "console/Screen.h"
#include "console/ScreenImage.h"
#include "frontends/terminal/PictureRaster.h"
#include "frontends/window/Frame.h"

namespace {

constexpr int kIconSize = 128;
// Where the head sits in the 320x200 picture.
constexpr int kHeadLeft = 22;
constexpr int kHeadTop = 70;
// The colours the game gives the picture mode when it switches to it.
constexpr int kTitleBackground = 0;
constexpr int kTitlePalette = 1;

std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
  using namespace morglub;
  if (argc != 3) {
    std::cerr << "usage: make_icon TITLE_PICTURE OUTPUT.png\n";
    return 2;
  }
  try {
    const auto bytes = ReadFile(argv[1]);
    const ScreenImage image = ParseScreenImage(bytes, argv[1]);
    Screen screen;
    screen.WritePictureMemory(image.offset, image.data);

    std::vector<std::uint8_t> rgb;
    rgb.reserve(kIconSize * kIconSize * 3);
    for (int y = kHeadTop; y < kHeadTop + kIconSize; ++y) {
      for (int x = kHeadLeft; x < kHeadLeft + kIconSize; ++x) {
        const std::uint32_t color =
            PcColorRgb(PictureColor(screen.PixelColor(x, y), kTitleBackground, kTitlePalette));
        rgb.push_back(static_cast<std::uint8_t>(color >> 16));
        rgb.push_back(static_cast<std::uint8_t>(color >> 8));
        rgb.push_back(static_cast<std::uint8_t>(color));
      }
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.format = PNG_FORMAT_RGB;
    png.width = kIconSize;
    png.height = kIconSize;
    if (!png_image_write_to_file(&png, argv[2], 0, rgb.data(), 0, nullptr)) {
      throw std::runtime_error(std::string("cannot write ") + argv[2] + ": " + png.message);
    }
  } catch (const std::exception& error) {
    std::cerr << "make_icon: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
