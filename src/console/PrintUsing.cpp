/*
 * Fills a format string with values, one field per value. NextField finds the next run of '#' or
 * the next pair of backslashes with only spaces between them. FormatUsing then copies the literal
 * text before that field, followed by the value as FormatText or FormatNumber writes it. Fields
 * are used in order, and when the values outnumber them the search starts again at the beginning
 * of the format. After the last value, only the literal text up to the next unused field, or up to
 * the end, is kept.
 */
#include "console/PrintUsing.h"

#include <cmath>
#include <optional>
#include <stdexcept>

namespace morglub {
namespace {

struct Field {
  std::size_t begin = 0;
  std::size_t length = 0;  // characters of the format it takes
  bool isText = false;
};

// The next field at or after `from`, if any.
std::optional<Field> NextField(std::string_view format, std::size_t from) {
  for (std::size_t i = from; i < format.size(); ++i) {
    if (format[i] == '#') {
      std::size_t end = i;
      while (end < format.size() && format[end] == '#') ++end;
      // A field of '#' is as long as the run: "###" gives length 3.
      return Field{i, end - i, false};
    }
    if (format[i] == '\\') {
      std::size_t end = i + 1;
      while (end < format.size() && format[end] == ' ') ++end;
      if (end < format.size() && format[end] == '\\') return Field{i, end + 1 - i, true};
    }
  }
  return std::nullopt;
}

std::string FormatText(const std::string& text, std::size_t width) {
  // Longer text is cut and shorter text is padded on the right: "AB" in width 4 gives "AB  ".
  std::string out = text.substr(0, width);
  out.resize(width, ' ');
  return out;
}

std::string FormatNumber(double value, std::size_t width) {
  const long long rounded = std::llround(value);
  std::string digits = std::to_string(rounded);
  // The minus sign counts toward the width. 1234.6 in width 3 rounds to 1235, which is four
  // digits, so the result is "%1235". The value 7 in width 3 gives "  7".
  if (digits.size() > width) return "%" + digits;
  return std::string(width - digits.size(), ' ') + digits;
}

}  // namespace

std::string FormatUsing(std::string_view format, const std::vector<UsingValue>& values) {
  std::string out;
  std::size_t pos = 0;
  for (const auto& value : values) {
    auto field = NextField(format, pos);
    if (!field) {
      // Like the old interpreter: more values than fields start the format over.
      pos = 0;
      field = NextField(format, pos);
      if (!field) throw std::invalid_argument("format has no field: " + std::string(format));
    }
    // pos is never past field->begin, because NextField only looks at or after pos.
    out.append(format.substr(pos, field->begin - pos));
    if (field->isText) {
      const auto* text = std::get_if<std::string>(&value);
      if (!text) throw std::invalid_argument("a number given to a text field of " + std::string(format));
      out += FormatText(*text, field->length);
    } else {
      const auto* number = std::get_if<double>(&value);
      if (!number) throw std::invalid_argument("a text given to a number field of " + std::string(format));
      out += FormatNumber(*number, field->length);
    }
    // The next search starts just after this field.
    pos = field->begin + field->length;
  }
  const auto next = NextField(format, pos);
  // Literal text after a field that got no value is dropped, so trailing labels stay but unused
  // fields vanish.
  out.append(format.substr(pos, (next ? next->begin : format.size()) - pos));
  return out;
}

}  // namespace morglub
