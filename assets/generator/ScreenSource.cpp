/*
 * Reads the first statement of a source to pick the text-page or picture compiler, which then
 * reads the rest through the same SourceText cursor.
 */
#include "ScreenSource.h"

namespace morglub {

ScreenImage CompileScreenSource(const std::string& fileName, std::string_view contents) {
  SourceText source(fileName, contents);
  SourceLine header;
  if (!source.NextStatement(header)) source.Fail(source.EndLineNumber(), "the file is empty");
  const auto words = SplitWords(header.text);
  // The words must match exactly, so "page 80x25" is refused.
  if (words == std::vector<std::string>{"page", "80", "x", "25"}) return CompileTextPage(source);
  if (words == std::vector<std::string>{"picture", "320", "x", "200"}) return CompilePicture(source);
  source.Fail(header.number, "the first line must be \"page 80 x 25\" or \"picture 320 x 200\"");
}

}  // namespace morglub
