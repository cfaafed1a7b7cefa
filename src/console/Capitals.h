// Text in capitals, as the old machine showed and compared most of it.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace morglub {

// Letters a..z become A..Z; every other byte stays.
inline std::string Capitals(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Whether the two texts are the same but for the case of their letters.
inline bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

}  // namespace morglub
