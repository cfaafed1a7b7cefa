// INVENTORY: what is carried, listed for two seconds in the side panel.
#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "commands/Verbs.h"
#include "console/Console.h"
#include "console/Waits.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

constexpr int kTitleRow = 10;
constexpr int kTitleCol = 27;
constexpr int kSlotCol = 24;  // " 1 " and the name from here; slot j on row 10 + j
constexpr int kNameWidth = 13;
constexpr int kFreeSlotCol = 27;
constexpr int kFreeSlotWidth = 14;
constexpr int kPanelFirstRow = 6;  // the panel blanked afterwards: rows 6..16
constexpr int kPanelRows = 11;
constexpr int kPanelWidth = 17;

constexpr int kEmpty = -1;  // a free slot sorts below every glyph

// Carried glyphs by descending code, free slots last. The slots stay in
// this order until the next room is entered.
void SortSlots(std::array<std::uint8_t, kInventorySlots>& inventory) {
  const auto key = [](std::uint8_t slot) { return slot == kFree ? kEmpty : slot; };
  std::sort(inventory.begin(), inventory.end(), [&key](std::uint8_t a, std::uint8_t b) { return key(a) > key(b); });
}

const ObjectRow* ObjectWithGlyph(const ObjectTable& objects, std::uint8_t glyph) {
  for (const ObjectRow& object : objects) {
    if (static_cast<std::uint8_t>(object.glyph) == glyph) return &object;
  }
  return nullptr;
}

}  // namespace

void InventoryCommand(Game& game) {
  Console& console = game.console;
  RoomState& room = game.room;
  console.SetColor(room.wallColor, 0);
  console.Locate(kTitleRow, kTitleCol);
  console.PrintText("INVENTORY");

  SortSlots(room.inventory);
  for (int slot = 1; slot <= kInventorySlots; ++slot) {
    const int row = kTitleRow + slot;
    if (const ObjectRow* object = ObjectWithGlyph(game.lasting.objects, room.inventory[slot - 1])) {
      std::string name = object->ShownName();
      if (name.size() < kNameWidth) name.resize(kNameWidth, ' ');
      console.Locate(row, kSlotCol);
      console.PrintText(" " + std::to_string(slot) + " " + name);
    } else {
      console.SetColor(room.wallColor, 0);
      console.Locate(row, kFreeSlotCol);
      console.PrintText(std::string(kFreeSlotWidth, ' '));
    }
  }

  // The typed command goes from the screen along with the line.
  console.Locate(room_page::kEchoRow, room_page::kEchoCol);
  console.PrintText(std::string(static_cast<std::size_t>(std::max(game.typed.length, 0)), ' '));
  game.typed = TypedLine{};

  WaitSeconds(game.clock(), 2);
  for (int line = 0; line < kPanelRows; ++line) {
    console.Locate(kPanelFirstRow + line, kSlotCol);
    console.PrintText(std::string(kPanelWidth, ' '));
  }
}

}  // namespace morglub
