/*
 * Works out the score by summing points over every row of the object table, and shows it on the
 * message lines. ComputeScore adds PointsOf for each row; ShowCurrentScore recomputes it, stores
 * it in the header's score and prints the player's total against the MORGLUB's share.
 */
#include "scoring/Score.h"

#include "console/Waits.h"
#include "state/Game.h"
#include "world/RoomPage.h"

namespace morglub {
namespace {

constexpr int kCreaturePoints = 200;
constexpr int kThingPoints = 50;

// A row can earn under several rules, though in play each earns under one.
int PointsOf(const ObjectRow& row) {
  int points = 0;
  // Each test adds on its own, so a row meeting two rules earns both sums.
  if (row.location.Is(Location::Kind::Underworld)) points += kCreaturePoints;
  if (row.IsDead()) points += kCreaturePoints;
  if (row.location.Is(Location::Kind::Carried)) points += kThingPoints;
  if (row.location.IsIn(place::kCourtYard)) points += kThingPoints;
  if (row.location.Is(Location::Kind::UsedUp)) points += kThingPoints;
  return points;
}

}  // namespace

int ComputeScore(const ObjectTable& objects) {
  int score = 0;
  for (const ObjectRow& row : objects) score += PointsOf(row);
  return score;
}

void ShowCurrentScore(Game& game) {
  Console& console = game.console;
  const int score = ComputeScore(game.lasting.objects);
  game.lasting.header.score = score;
  if (game.display.colorDisplay == ColorDisplay::Color) console.SetColor(7, 1);
  Notice(console, "--CURRENT SCORE--");
  constexpr const char* kScoreLine = "\\           \\   ####";
  console.Locate(room_page::kMessageRow, room_page::kMessageCol);
  // The MORGLUB's figure is what remains of the maximum: a score of 450 shows 3100 - 450 = 2650.
  console.PrintUsing(kScoreLine, {std::string("MORGLUB "), static_cast<double>(kMaxScore - score)});
  console.Locate(room_page::kMessageRow + 1, room_page::kMessageCol);
  console.PrintUsing(kScoreLine, {game.playerName, static_cast<double>(score)});
  WaitSeconds(game.clock(), 1.5);
  console.SetColor(7, 0);
  // Blanks 26 columns of the first message line, then the second line below.
  Say(console, std::string(26, ' '));
  console.Locate(room_page::kMessageRow + 1, room_page::kMessageCol);
  console.PrintText(std::string(26, ' '));
}

}  // namespace morglub
