// Writes the lines of GNU Unifont's hex file that the page's font needs: the
// glyphs of the 256 characters of code page 437, in the file's own order, so
// that the page loads a few kilobytes instead of the whole font.
//   font-subset UNIFONT.hex OUT.hex
#include <cstdint>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "console/Cp437.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: font-subset UNIFONT.hex OUT.hex\n";
    return 2;
  }
  std::set<char32_t> wanted;
  for (int code = 0; code < 256; ++code) wanted.insert(morglub::Cp437ToUnicode(static_cast<std::uint8_t>(code)));
  std::ifstream in(argv[1]);
  std::ofstream out(argv[2], std::ios::trunc);
  if (!in || !out) {
    std::cerr << "font-subset: cannot read " << argv[1] << " or write " << argv[2] << '\n';
    return 1;
  }
  std::string line;
  std::size_t kept = 0;
  while (std::getline(in, line)) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    const char32_t codePoint = static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16));
    if (wanted.count(codePoint) == 0) continue;
    out << line << '\n';
    ++kept;
  }
  // The page's font reader says which glyph is missing, if any.
  return out.good() && kept > 0 ? 0 : 1;
}
