// A page of plain text in 80 columns that the player reads at his own pace:
// what went wrong with his files, told before play goes on.
#pragma once

#include <string>
#include <vector>

namespace morglub {

class Console;

// Clears the screen and shows `heading`, the paragraphs one after another
// (each broken between words to fit) and, after a blank line, `closing`;
// then waits for a key.
void ShowNoticePage(Console& console, const std::string& heading, const std::vector<std::string>& paragraphs,
                    const std::string& closing);

}  // namespace morglub
