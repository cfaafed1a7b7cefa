// Text in capitals, as the old machine showed and compared most of it.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>

namespace morglub {

// Letters a..z become A..Z; every other byte stays.
inline std::string Capitals(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

}  // namespace morglub
