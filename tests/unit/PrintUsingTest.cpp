#include "console/PrintUsing.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace morglub {
namespace {

struct UsingCase {
  const char* format;
  std::vector<UsingValue> values;
  const char* expected;
};

class PrintUsingTest : public ::testing::TestWithParam<UsingCase> {};

TEST_P(PrintUsingTest, WritesValuesThroughTheFormat) {
  const UsingCase& c = GetParam();
  EXPECT_EQ(FormatUsing(c.format, c.values), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    GameFormats, PrintUsingTest,
    ::testing::Values(
        // The current-score line: 13 cells of name, 3 blanks, 4 cells of number.
        UsingCase{"\\           \\   ####", {std::string("MORGLUB "), 2350.0}, "MORGLUB         2350"},
        UsingCase{"\\           \\   ####", {std::string("DEAD MONSTER AND MORE"), 5.0}, "DEAD MONSTER       5"},
        UsingCase{"\\           \\   ####", {std::string(""), 0.0}, "                   0"},
        // Numbers round, keep a cell for the sign, and overflow with "%".
        UsingCase{"YOUR SCORE IS #### OUT OF 3100", {3100.0}, "YOUR SCORE IS 3100 OUT OF 3100"},
        UsingCase{"YOUR SCORE IS #### OUT OF 3100", {12.5}, "YOUR SCORE IS   13 OUT OF 3100"},
        UsingCase{"YOUR SCORE IS #### OUT OF 3100", {-250.0}, "YOUR SCORE IS -250 OUT OF 3100"},
        UsingCase{"YOUR SCORE IS #### OUT OF 3100", {12345.0}, "YOUR SCORE IS %12345 OUT OF 3100"},
        UsingCase{"YOUR SCORE IS #### OUT OF 3100", {-1000.0}, "YOUR SCORE IS %-1000 OUT OF 3100"},
        // The HELP list: "F", a 2-cell field, a blank, a 9-cell field.
        UsingCase{"F\\\\ \\       \\", {std::string("1"), std::string("HELP")}, "F1  HELP     "},
        UsingCase{"F\\\\ \\       \\", {std::string("10"), std::string("UNWRLD USE")}, "F10 UNWRLD US"},
        // After the last value the format is copied up to the next field only.
        UsingCase{"F\\\\ \\       \\", {std::string("9")}, "F9  "},
        UsingCase{"## AND ##", {7.0}, " 7 AND "}));

TEST(PrintUsing, RefusesAValueOfTheWrongKind) {
  EXPECT_THROW(FormatUsing("####", {std::string("TEN")}), std::invalid_argument);
  EXPECT_THROW(FormatUsing("\\  \\", {10.0}), std::invalid_argument);
  EXPECT_THROW(FormatUsing("NO FIELD", {10.0}), std::invalid_argument);
}

}  // namespace
}  // namespace morglub
