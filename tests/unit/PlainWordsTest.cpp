// Screen text as it is read aloud: frames and pictures of code page 437
// dropped, blanks squeezed, columns parted, titles spelt apart read whole.
#include <gtest/gtest.h>

#include <string>

#include "narration/PlainWords.h"

namespace morglub {
namespace {

TEST(PlainWordsTest, ReadsTheWordsOfAScreenLine) {
  struct Case {
    std::string line;
    std::string words;
  };
  const Case cases[] = {
      {"   THIS IS YOUR SCORE CARD   ", "THIS IS YOUR SCORE CARD"},
      {"\xB2\xB2 GRAND HALL \xBA", "GRAND HALL"},                 // wall glyphs are no words
      {"\x05\x02\x01 \xB2\xB2", ""},                              // nothing readable at all
      {"  ?  -- ", ""},                                           // punctuation alone says nothing
      {"F1  HELP", "F1 HELP"},                                    // a narrow gap is a blank
      {"MOVING      TYPE A COMMAND", "MOVING, TYPE A COMMAND"},   // a wide gap parts two columns
      {"H I N T S", "HINTS"},                                     // spelt apart
      {"H O W   T O   P L A Y", "HOW TO PLAY"},                   // words spelt apart, one blank each
      {"TYPE  Y  FOR YES", "TYPE Y FOR YES"},                     // a one-letter word among words
      {"A SAVER WILL KEEP!", "A SAVER WILL KEEP!"},
  };
  for (const Case& c : cases) EXPECT_EQ(PlainWords(c.line), c.words) << '"' << c.line << '"';
}

}  // namespace
}  // namespace morglub
