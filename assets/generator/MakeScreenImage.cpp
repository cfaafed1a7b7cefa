// make_screen_image SOURCE OUTPUT: compiles one screen or picture source into
// the screen-image file the game loads. A mistake in the source stops the
// build with the file and line to fix.
#include <fstream>
#include <iostream>
#include <sstream>

#include "ScreenSource.h"

int main(int argc, char** argv) {
  using namespace morglub;
  if (argc != 3) {
    std::cerr << "usage: make_screen_image SOURCE OUTPUT\n";
    return 2;
  }
  const std::string sourcePath = argv[1];
  const std::string outputPath = argv[2];
  std::ifstream in(sourcePath, std::ios::binary);
  if (!in) {
    std::cerr << "make_screen_image: cannot read " << sourcePath << '\n';
    return 1;
  }
  std::ostringstream contents;
  contents << in.rdbuf();

  std::vector<std::uint8_t> bytes;
  try {
    bytes = EncodeScreenImage(CompileScreenSource(sourcePath, contents.str()));
  } catch (const SourceError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
  std::ofstream out(outputPath, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out.flush()) {
    std::cerr << "make_screen_image: cannot write " << outputPath << '\n';
    return 1;
  }
  return 0;
}
