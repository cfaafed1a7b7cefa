/*
 * Writes one sentence per line, flushing each line only in line-by-line pace; Finish flushes
 * whatever is left.
 */
#include "narration/SpeechLines.h"

namespace morglub {

void SpeechLines::Speak(std::string_view sentence) {
  out_.write(sentence.data(), static_cast<std::streamsize>(sentence.size()));
  out_.put('\n');
  if (pace_ == LogPace::LineByLine) out_.flush();
  NoteWriteError(out_, writeError_);
}

void SpeechLines::Finish() {
  out_.flush();
  NoteWriteError(out_, writeError_);
}

}  // namespace morglub
