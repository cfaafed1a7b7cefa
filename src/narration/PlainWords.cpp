#include "narration/PlainWords.h"

#include <algorithm>
#include <array>

namespace morglub {
namespace {

constexpr std::size_t kColumnGap = 3;  // this many blanks part two columns of a page

bool Readable(unsigned char c) { return c >= 0x20 && c < 0x7F; }
bool LetterOrDigit(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); }

// A word of the line and the blanks before it.
struct Token {
  std::string text;
  std::size_t blanksBefore = 0;
};

std::vector<Token> Tokens(std::string_view cp437Text) {
  std::vector<Token> tokens;
  std::size_t blanks = 0;
  bool inWord = false;
  for (const char ch : cp437Text) {
    const auto c = static_cast<unsigned char>(ch);
    if (!Readable(c) || c == ' ') {
      ++blanks;
      inWord = false;
      continue;
    }
    if (!inWord) tokens.push_back({std::string(), blanks});
    tokens.back().text += static_cast<char>(c);
    blanks = 0;
    inWord = true;
  }
  return tokens;
}

// Titles spelt with a blank between the letters ("H I N T S") are read as
// the words they spell: a stretch between two wide gaps made of single
// characters only is one word, and two such words are parted by a blank.
struct Word {
  std::string text;
  bool wideGapBefore = false;
  bool spelt = false;
};

std::vector<Word> Words(const std::vector<Token>& tokens) {
  std::vector<Word> words;
  for (std::size_t i = 0; i < tokens.size();) {
    std::size_t end = i + 1;
    while (end < tokens.size() && tokens[end].blanksBefore < kColumnGap) ++end;
    const bool spelt = end - i >= 2 && std::all_of(tokens.begin() + static_cast<std::ptrdiff_t>(i),
                                                   tokens.begin() + static_cast<std::ptrdiff_t>(end),
                                                   [](const Token& token) { return token.text.size() == 1; });
    const bool wideGap = tokens[i].blanksBefore >= kColumnGap;
    if (spelt) {
      Word word{std::string(), wideGap, true};
      for (std::size_t k = i; k < end; ++k) word.text += tokens[k].text;
      words.push_back(word);
    } else {
      for (std::size_t k = i; k < end; ++k) words.push_back({tokens[k].text, k == i && wideGap, false});
    }
    i = end;
  }
  return words;
}

}  // namespace

std::string PlainWords(std::string_view cp437Text) {
  std::string line;
  const std::vector<Word> words = Words(Tokens(cp437Text));
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) line += words[i].wideGapBefore && !(words[i].spelt && words[i - 1].spelt) ? ", " : " ";
    line += words[i].text;
  }
  const bool readable = std::any_of(line.begin(), line.end(), [](char c) { return LetterOrDigit(static_cast<unsigned char>(c)); });
  return readable ? line : std::string();
}

std::string NumberWord(int number) {
  static const std::array<const char*, 21> kWords = {
      "NO",    "ONE",    "TWO",    "THREE",    "FOUR",     "FIVE",    "SIX",
      "SEVEN", "EIGHT",  "NINE",   "TEN",      "ELEVEN",   "TWELVE",  "THIRTEEN",
      "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN", "TWENTY"};
  if (number >= 0 && number < static_cast<int>(kWords.size())) return kWords[static_cast<std::size_t>(number)];
  return std::to_string(number);
}

std::string JoinList(const std::vector<std::string>& items) {
  std::string list;
  for (const std::string& item : items) list += (list.empty() ? "" : ", ") + item;
  return list;
}

}  // namespace morglub
