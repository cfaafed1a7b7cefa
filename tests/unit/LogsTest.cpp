// The sound and message logs: their times are written as printf's "%.3f"
// writes them, and what reaches the file when depends on the pace chosen (a
// live game line by line, a replay in large pieces).
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

#include "console/LogLines.h"
#include "console/MessageLog.h"
#include "console/SoundLog.h"
#include "frontends/headless/SilentSound.h"
#include "frontends/headless/VirtualClock.h"

namespace morglub::testing {
namespace {

// Halfway cases decide between the two neighbours: a value that is exactly
// halfway in binary (0.0625) goes to the even one; one stored a little above
// or below its decimal (1.0005, 2.0005) goes the way it is stored.
TEST(LogsTest, SecondsAreWrittenAsPrintfWritesThem) {
  const double values[] = {0.0,       0.0004999, 0.0005,    0.0625,   0.1875,       1.0005, 2.0005,
                           5.000,     12.345,    86399.9995, 43200.0015, 396.3379999, 1e9 + 0.0005,
                           -0.0004,   -1.2345,   1e300};
  for (const double value : values) {
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.3f", value);
    std::string line;
    AppendSeconds(line, value);
    EXPECT_EQ(line, expected) << "for " << value;
  }
  std::string line = "at ";
  AppendSeconds(line, 0.0625);
  EXPECT_EQ(line, "at 0.062") << "appended, halfway to the even digit";
}

class LogFile {
 public:
  LogFile() : path_(std::filesystem::temp_directory_path() / ("morglub-logs-test-" + std::to_string(::getpid()))) {}
  ~LogFile() { std::filesystem::remove(path_); }
  const std::filesystem::path& Path() const { return path_; }
  std::string Text() const {
    std::ifstream in(path_, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

 private:
  std::filesystem::path path_;
};

TEST(LogsTest, MessageLogReachesTheFileAtItsPace) {
  for (const LogPace pace : {LogPace::LineByLine, LogPace::WhenFull}) {
    const bool live = pace == LogPace::LineByLine;
    LogFile file;
    VirtualClock clock;
    std::ofstream out(file.Path(), std::ios::binary);
    MessageLog log(clock, clock.Now(), out, pace);
    clock.SleepUntil(clock.Now() + 1.25);
    log.TextWritten(21, 3, "OUCH");
    log.TextWritten(5, 3, "NOT A MESSAGE ROW");
    log.TextWritten(22, 1, "   ");
    EXPECT_EQ(file.Text(), live ? "1.250 21 3 OUCH\n" : "") << "live: " << live;
    log.Finish();
    EXPECT_EQ(file.Text(), "1.250 21 3 OUCH\n") << "live: " << live;
    EXPECT_EQ(log.WriteError(), 0);
  }
}

TEST(LogsTest, SoundLogWritesNotesOnceStartedAtItsPace) {
  for (const LogPace pace : {LogPace::LineByLine, LogPace::WhenFull}) {
    const bool live = pace == LogPace::LineByLine;
    LogFile file;
    VirtualClock clock;
    SilentSound silence;
    std::ofstream out(file.Path(), std::ios::binary);
    SoundLog log(silence, clock, clock.Now(), out, pace);
    const double start = clock.Now();
    log.Play({start, 523.25, 0.4375});
    log.Play({start + 2, 880, 0.25});  // not started yet
    EXPECT_EQ(file.Text(), live ? "0.000 523 0.438\n" : "") << "live: " << live;
    clock.SleepUntil(start + 3);
    log.Bell(clock.Now());
    EXPECT_EQ(file.Text(), live ? "0.000 523 0.438\n2.000 880 0.250\n3.000 BEEP\n" : "") << "live: " << live;
    log.Play({start + 9, 100, 1});  // would start after the end: never written
    log.Finish();
    EXPECT_EQ(file.Text(), "0.000 523 0.438\n2.000 880 0.250\n3.000 BEEP\n") << "live: " << live;
  }
}

}  // namespace
}  // namespace morglub::testing
