// The sound and message logs: their times are written as printf's "%.3f"
// writes them, and what reaches the file when depends on the pace chosen (a
// live game line by line, a replay in large pieces).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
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

// Game times of every size, and the values whose thousandths end in exactly
// one half (the odd sixteenths): those go to the even digit.
TEST(LogsTest, SecondsMatchPrintfOverManyValues) {
  std::mt19937_64 random(46);
  std::uniform_real_distribution<double> fraction(0, 1);
  const auto magnitude = [&](int i) {
    if (i % 3 == 0) return (2.0 * i + 1) / 16;
    if (i % 3 == 1) return std::ldexp(static_cast<double>(i), -(i % 40));
    return fraction(random) * std::pow(10.0, i % 16);
  };
  int mismatches = 0;
  for (int i = 0; i < 200000 && mismatches < 5; ++i) {
    const double value = i % 7 == 0 ? -magnitude(i) : magnitude(i);
    char expected[400];
    std::snprintf(expected, sizeof expected, "%.3f", value);
    std::string line;
    AppendSeconds(line, value);
    if (line != expected) {
      ++mismatches;
      ADD_FAILURE() << "for " << value << ": " << line << " instead of " << expected;
    }
  }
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
    log.Play({start + 1, 440, 0.1});   // given later, starts earlier
    log.Play({start + 2, 220, 0.5});   // starts with the 880 Hz note, given after it
    EXPECT_EQ(file.Text(), live ? "0.000 523 0.438\n" : "") << "live: " << live;
    clock.SleepUntil(start + 3);
    log.Bell(clock.Now());
    const std::string all = "0.000 523 0.438\n1.000 440 0.100\n2.000 880 0.250\n2.000 220 0.500\n3.000 BEEP\n";
    EXPECT_EQ(file.Text(), live ? all : "") << "live: " << live;
    log.Play({start + 9, 100, 1});  // would start after the end: never written
    log.Finish();
    EXPECT_EQ(file.Text(), all) << "live: " << live;
  }
}

}  // namespace
}  // namespace morglub::testing
