/*
 * Reads and writes the game file. Line one is the header of seven fields; each following line is
 * one object row of eight fields, kGameFileLines lines in all. Fields are parted by commas, texts
 * are quoted and numbers are not, and FormatGameFile writes exactly the form ParseGameFile
 * accepts. Parsing runs SplitLines, then SplitFields and a FieldReader for each line. Every check
 * reports through one DamageReport, whose line is set before each line is read, so the
 * DamagedGameFile it throws names the line at fault. RebuildCreatureSlots derives the creature
 * slots from a parsed table.
 */
#include "objects/GameFileFormat.h"

#include <charconv>
#include <utility>
#include <vector>

#include "console/RunTimeFailure.h"
#include "objects/RoomCodes.h"
#include "state/RoomState.h"

namespace morglub {
namespace {

constexpr int kHeaderFields = 7;
constexpr int kRowFields = 8;
// Nine digits or fewer stay below 1,000,000,000, so the value always fits a long before the range
// is checked.
constexpr int kMaxNumberDigits = 9;
constexpr int kScoreLimit = 999999;
constexpr int kLastSwordState = 5;

// How the file writes the places that are not rooms, and a killed creature.
constexpr std::string_view kCarriedText = "MAN";
constexpr std::string_view kUsedUpText = "D";
constexpr std::string_view kUnderworldText = "U1";
// A single blank. Unquoted fields are trimmed, so this text can only be read from a quoted field.
constexpr std::string_view kNowhereText = " ";
constexpr std::string_view kDeadPrefix = "DEAD ";
constexpr std::string_view kDeadWord = "DEAD";

struct Field {
  std::string_view text;
  bool quoted = false;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view item) {
  while (!item.empty() && IsBlank(item.front())) item.remove_prefix(1);
  while (!item.empty() && IsBlank(item.back())) item.remove_suffix(1);
  return item;
}

// Reports damage at one line of one file.
class DamageReport {
 public:
  explicit DamageReport(std::string_view fileName) : fileName_(fileName) {}
  void SetLine(int line) { line_ = line; }
  // This never returns, so callers go on as if each check had passed.
  [[noreturn]] void Fail(const std::string& reason) const {
    throw DamagedGameFile(std::string(fileName_), line_, reason);
  }

 private:
  // Only a view: the name passed to ParseGameFile must outlive the report.
  std::string_view fileName_;
  int line_ = 1;
};

// Lines up to the end-of-file byte; CR LF, a lone LF or a lone CR ends a line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  if (auto end = text.find(kEndOfFileByte); end != std::string_view::npos) text = text.substr(0, end);
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    // CR LF counts as one line break: "A\r\nB\r" gives A and B. A break at the very end adds no
    // empty line, but "A\n\nB" keeps its empty middle line.
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
  return lines;
}

std::vector<Field> SplitFields(std::string_view line, const DamageReport& report) {
  std::vector<Field> fields;
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    // A quoted text runs to the next quotation mark with no escape, so it can never hold one;
    // blanks inside it are kept.
    if (pos < line.size() && line[pos] == '"') {
      const std::size_t close = line.find('"', pos + 1);
      if (close == std::string_view::npos) report.Fail("a text has no closing quotation mark");
      fields.push_back({line.substr(pos + 1, close - pos - 1), true});
      pos = close + 1;
      while (pos < line.size() && IsBlank(line[pos])) ++pos;
      // The line may end right after a text; a comma followed by nothing adds one more, empty,
      // field.
      if (pos == line.size()) return fields;
      if (line[pos] != ',') report.Fail("something follows a text before the next comma");
      ++pos;
      continue;
    }
    const std::size_t comma = line.find(',', pos);
    if (comma == std::string_view::npos) {
      // Unquoted items lose their outer blanks. An empty line yields one empty field, and a
      // trailing comma yields an empty last field.
      fields.push_back({Trim(line.substr(pos)), false});
      return fields;
    }
    fields.push_back({Trim(line.substr(pos, comma - pos)), false});
    pos = comma + 1;
  }
}

// Reads the fields of one line in order, each checked as it is taken.
class FieldReader {
 public:
  FieldReader(std::vector<Field> fields, const DamageReport& report) : fields_(std::move(fields)), report_(report) {}

  std::string Text(std::string_view what) {
    // FieldsOf has already checked the count, so the reads in ReadHeader and ReadObjectRow, made
    // in file order, never run past the fields.
    const Field& field = fields_.at(next_++);
    if (field.text.size() > kMaxTextLength) {
      report_.Fail(std::string(what) + " is longer than " + std::to_string(kMaxTextLength) + " characters");
    }
    for (char c : field.text) {
      const auto byte = static_cast<unsigned char>(c);
      // Bytes 128 and above pass, so code-page-437 characters are kept.
      if (byte < 32 || byte == 127) report_.Fail(std::string(what) + " holds a control character");
      // Only possible in an unquoted item; such a text could not be written back.
      if (c == '"') report_.Fail(std::string(what) + " holds a quotation mark");
    }
    return std::string(field.text);
  }

  int Number(std::string_view what, int lowest, int highest) {
    const Field& field = fields_.at(next_++);
    const std::string range = std::to_string(lowest) + ".." + std::to_string(highest);
    if (field.quoted) report_.Fail(std::string(what) + " must be a number " + range + ", not a text");
    std::string_view digits = field.text;
    // One leading sign is allowed; the digits are parsed unsigned and negated afterwards, so "-12"
    // gives 12, then -12. Leading zeros pass ("007" is 7), while "+", "1e3" and "1.5" fail.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) digits.remove_prefix(1);
    const bool wellFormed = !digits.empty() && digits.size() <= kMaxNumberDigits &&
                            digits.find_first_not_of("0123456789") == std::string_view::npos;
    long value = 0;
    if (wellFormed) {
      std::from_chars(digits.data(), digits.data() + digits.size(), value);
      if (field.text.front() == '-') value = -value;
    }
    // The range is checked on the long, before the cast to int, so an out-of-range value never
    // wraps.
    if (!wellFormed || value < lowest || value > highest) {
      report_.Fail(std::string(what) + " must be a number " + range + ", not \"" + std::string(field.text) + "\"");
    }
    return static_cast<int>(value);
  }

 private:
  std::vector<Field> fields_;
  std::size_t next_ = 0;
  const DamageReport& report_;
};

FieldReader FieldsOf(std::string_view line, int count, const DamageReport& report) {
  std::vector<Field> fields = SplitFields(line, report);
  if (static_cast<int>(fields.size()) != count) {
    report.Fail(std::to_string(fields.size()) + " fields where " + std::to_string(count) + " belong");
  }
  return FieldReader(std::move(fields), report);
}

GameHeader ReadHeader(std::string_view line, const DamageReport& report) {
  FieldReader fields = FieldsOf(line, kHeaderFields, report);
  GameHeader header;
  // The fields are read in the order FormatGameFile writes them.
  header.score = fields.Number("the score", -kScoreLimit, kScoreLimit);
  // The entry cell is checked against the room once the room is known.
  header.entryRow = fields.Number("the entry row", 0, kGridRows);
  header.entryCol = fields.Number("the entry column", 0, kGridCols);
  header.currentRoom = fields.Text("the current room");
  header.jarTaken = fields.Number("the jar flag", 0, 1);
  header.beesLoose = fields.Number("the bees flag", 0, 1);
  header.swordState = fields.Number("the sword state", 0, kLastSwordState);
  // A walked-out game has no room, so neither the room code nor the entry cell is checked, and an
  // entry of 0, 0 passes.
  if (header.currentRoom == place::kWalkedOut) return header;
  if (!IsRoomCode(header.currentRoom)) report.Fail("\"" + header.currentRoom + "\" is not a room");
  if (header.entryRow < 1 || header.entryCol < 1) report.Fail("the entry cell is outside the room");
  return header;
}

// A killed creature's name is written with "DEAD " in front.
void ReadName(std::string name, ObjectRow& row, const DamageReport& report) {
  if (name.starts_with(kDeadPrefix)) {
    row.dead = true;
    row.name = name.substr(kDeadPrefix.size());
    return;
  }
  // "DEAD SNAKE" is a dead SNAKE, but "DEADLY" and "DEAD" alone fail instead of being taken as
  // names.
  if (name.starts_with(kDeadWord)) report.Fail("\"" + name + "\" is neither a name nor DEAD and a name");
  row.name = std::move(name);
}

ObjectRow ReadObjectRow(std::string_view line, const DamageReport& report) {
  FieldReader fields = FieldsOf(line, kRowFields, report);
  ObjectRow row;
  // All eight fields are taken first, so a badly formed field is reported before any of the
  // meaning checks below.
  std::string name = fields.Text("the name");
  row.glyph = fields.Number("the glyph", 0, 255);
  row.nameLength = fields.Number("the name length", 0, static_cast<int>(kMaxTextLength));
  row.description = fields.Text("the description");
  row.homeRoom = fields.Text("the home room");
  const std::string location = fields.Text("the location");
  row.row = fields.Number("the row", 0, kGridRows);
  row.col = fields.Number("the column", 0, kGridCols);
  // An empty name fails before ReadName looks for the dead prefix.
  if (name.empty()) report.Fail("the name is empty");
  ReadName(std::move(name), row, report);
  // "X" stands for no home room; any other value must be a room code.
  if (row.homeRoom != "X" && !IsRoomCode(row.homeRoom)) report.Fail("\"" + row.homeRoom + "\" is not a home room");
  const std::optional<Location> where = LocationFromText(location);
  if (!where) report.Fail("\"" + location + "\" is not a location");
  row.location = *where;
  // Off the rooms the cell is only a memory of where the thing was (or 0, 0).
  if (where->Is(Location::Kind::InRoom) && (row.row < 1 || row.col < 1)) report.Fail("the cell is outside the room");
  return row;
}

bool IsBlankLine(std::string_view line) { return Trim(line).empty(); }

}  // namespace

std::optional<Location> LocationFromText(std::string_view text) {
  // The special words are tried before room codes.
  if (text == kCarriedText) return Location::Carried();
  if (text == kUsedUpText) return Location::UsedUp();
  if (text == kUnderworldText) return Location::Underworld();
  if (text == kNowhereText) return Location::Nowhere();
  if (IsRoomCode(text)) return Location::In(RoomCode(text));
  return std::nullopt;
}

std::string LocationText(const Location& location) {
  switch (location.kind()) {
    case Location::Kind::InRoom: return location.room();
    case Location::Kind::Carried: return std::string(kCarriedText);
    case Location::Kind::UsedUp: return std::string(kUsedUpText);
    case Location::Kind::Underworld: return std::string(kUnderworldText);
    case Location::Kind::Nowhere: break;
  }
  // Nowhere, the only kind left, falls through to the single blank.
  return std::string(kNowhereText);
}

std::string FormatGameFile(const GameHeader& header, const ObjectTable& objects) {
  auto quoted = [](const std::string& text) { return "\"" + text + "\""; };
  // Lines end in CR LF, and no end-of-file byte is written.
  const std::string lineEnd = "\r\n";
  std::string out;
  out += std::to_string(header.score) + "," + std::to_string(header.entryRow) + "," +
         std::to_string(header.entryCol) + "," + quoted(header.currentRoom) + "," + std::to_string(header.jarTaken) +
         "," + std::to_string(header.beesLoose) + "," + std::to_string(header.swordState) + lineEnd;
  // One line is written per row, in the order the table iterates, each number unquoted and each
  // text quoted.
  for (const ObjectRow& row : objects) {
    out += quoted(row.ShownName()) + "," + std::to_string(row.glyph) + "," + std::to_string(row.nameLength) + "," +
           quoted(row.description) + "," + quoted(row.homeRoom) + "," + quoted(LocationText(row.location)) + "," +
           std::to_string(row.row) + "," + std::to_string(row.col) + lineEnd;
  }
  return out;
}

DamagedGameFile::DamagedGameFile(std::string fileName, int line, std::string problem)
    : RunTimeFailure("the game file " + fileName + " is damaged: " +
                     (line > 0 ? "line " + std::to_string(line) + ": " : std::string()) + problem),
      fileName_(std::move(fileName)),
      line_(line),
      problem_(std::move(problem)) {}

GameFileContents ParseGameFile(std::string_view text, std::string_view fileName) {
  DamageReport report(fileName);
  const std::vector<std::string_view> lines = SplitLines(text);
  GameFileContents contents;
  for (int number = 1; number <= kGameFileLines; ++number) {
    report.SetLine(number);
    // A short file fails at the first missing line and names that line.
    if (static_cast<std::size_t>(number) > lines.size()) {
      report.Fail("the file ends here, " + std::to_string(kGameFileLines) + " lines belong");
    }
    const std::string_view line = lines[static_cast<std::size_t>(number - 1)];
    if (IsBlankLine(line)) report.Fail("the line is empty");
    if (number == 1) {
      contents.header = ReadHeader(line, report);
    } else {
      // Line n holds object number n - 1, so object one is on line two.
      contents.objects[number - 1] = ReadObjectRow(line, report);
    }
  }
  // Lines after the last row may only be blank.
  for (std::size_t extra = kGameFileLines; extra < lines.size(); ++extra) {
    report.SetLine(static_cast<int>(extra) + 1);
    if (!IsBlankLine(lines[extra])) report.Fail("the file goes on after the last object");
  }
  int creatures = 0;
  for (const ObjectRow& row : contents.objects) creatures += row.IsCreature() ? 1 : 0;
  if (creatures > kCreatureCount) {
    // The count is a fault of the whole table, so it is reported at the last line.
    report.SetLine(kGameFileLines);
    report.Fail(std::to_string(creatures) + " creatures, at most " + std::to_string(kCreatureCount) + " belong");
  }
  return contents;
}

void RebuildCreatureSlots(const ObjectTable& objects, CreatureSlots& slots) {
  std::size_t next = 0;
  for (const ObjectRow& row : objects) {
    if (!row.IsCreature()) continue;
    // Creatures beyond the slots are dropped; slots after the last creature keep what they held.
    if (next == slots.size()) break;
    // The MONSTER may rise again: its hall keeps its slot.
    slots[next++] = row.IsDead() && row.homeRoom != place::kGrandHall ? std::nullopt : std::optional(row.homeRoom);
  }
}

}  // namespace morglub
