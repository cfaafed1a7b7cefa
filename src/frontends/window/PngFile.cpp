/*
 * Converts Frames to and from PNG through libpng's simplified API, unpacking each 0x00RRGGBB pixel
 * into three bytes to write and packing them back after reading. Screenshots are written
 * atomically under the first unused numbered name.
 */
#include "frontends/window/PngFile.h"

#include <png.h>

#include <cstdio>
#include <vector>

#include "console/RunTimeFailure.h"
#include "platform/AtomicFile.h"

namespace morglub {
namespace {

constexpr int kBytesPerPixel = 3;
constexpr int kMaxScreenshots = 999;

png_image BlankImage() {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.format = PNG_FORMAT_RGB;
  image.width = Frame::kWidth;
  image.height = Frame::kHeight;
  return image;
}

}  // namespace

std::string EncodePng(const Frame& frame) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(frame.pixels.size() * kBytesPerPixel);
  for (const std::uint32_t pixel : frame.pixels) {
    // The top byte of each pixel is dropped; red, green and blue go out in that order.
    rgb.push_back(static_cast<std::uint8_t>(pixel >> 16));
    rgb.push_back(static_cast<std::uint8_t>(pixel >> 8));
    rgb.push_back(static_cast<std::uint8_t>(pixel));
  }
  png_image image = BlankImage();
  png_alloc_size_t size = 0;
  // The first call asks for the size, the second writes.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
    throw RunTimeFailure(std::string("cannot encode a PNG: ") + image.message);
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgb.data(), 0, nullptr)) {
    throw RunTimeFailure(std::string("cannot encode a PNG: ") + image.message);
  }
  // Trims the string to the byte count the writing call reports.
  bytes.resize(size);
  return bytes;
}

void WritePngFile(const std::filesystem::path& file, const Frame& frame) { WriteFileAtomically(file, EncodePng(frame)); }

std::optional<Frame> ReadPngFile(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  if (image.width != Frame::kWidth || image.height != Frame::kHeight) {
    png_image_free(&image);
    return std::nullopt;
  }
  // Set only after the header is read, this asks libpng for three bytes per pixel whatever the
  // file stores.
  image.format = PNG_FORMAT_RGB;
  // 640 * 400 * 3 = 768000 bytes.
  std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  Frame frame;
  for (std::size_t i = 0; i < frame.pixels.size(); ++i) {
    const std::size_t at = i * kBytesPerPixel;
    frame.pixels[i] = (static_cast<std::uint32_t>(rgb[at]) << 16) | (static_cast<std::uint32_t>(rgb[at + 1]) << 8) |
                      rgb[at + 2];
  }
  return frame;
}

std::filesystem::path NextScreenshotName(const std::filesystem::path& folder) {
  // Tries numbers 1..998 in order and returns the first path that does not exist or cannot be
  // checked; when all are taken, the 999 name is returned without a check.
  for (int number = 1; number < kMaxScreenshots; ++number) {
    char name[32];
    std::snprintf(name, sizeof name, "morglub-%03d.png", number);
    const auto path = folder / name;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return path;
  }
  return folder / "morglub-999.png";
}

}  // namespace morglub
