// Frames as PNG files, through libpng's simplified interface.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "frontends/window/Frame.h"

namespace morglub {

// Encodes the frame as an RGB PNG.
std::string EncodePng(const Frame& frame);
// Writes the frame so that the file is either whole or absent. Throws
// RunTimeFailure when it cannot be written.
void WritePngFile(const std::filesystem::path& file, const Frame& frame);
// Reads a 640x400 PNG back; nothing when the file is missing, not a PNG or
// of another size.
std::optional<Frame> ReadPngFile(const std::filesystem::path& file);

// The first free "morglub-NNN.png" of `folder` (NNN from 001).
std::filesystem::path NextScreenshotName(const std::filesystem::path& folder);

}  // namespace morglub
