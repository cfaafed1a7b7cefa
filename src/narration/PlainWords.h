// Screen text made fit to be read aloud: letters, digits and punctuation
// kept, pictures and frames of code page 437 dropped.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace morglub {

// The words of a line of code-page-437 text, blanks squeezed; a wide gap
// (the next column of a page) becomes ", ", and letters spelt apart
// ("H I N T S") one word. Empty when nothing in it can be read: no letter
// or digit.
std::string PlainWords(std::string_view cp437Text);

// "ONE" .. "TWENTY", then digits.
std::string NumberWord(int number);

// "A, B, C".
std::string JoinList(const std::vector<std::string>& items);

}  // namespace morglub
