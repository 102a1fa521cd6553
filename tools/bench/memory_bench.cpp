/*
 * Plays game after game in one process and records the heap in use after games 10, 50 and 100, so
 * that memory kept from game to game shows as a rise between the counters. One benchmark iteration
 * is one game: a start function brings it up, and PlayToTheEnd plays until a rematch is offered.
 * The solo start leans on that last screen, since it taps its controls to go on.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include "harness/driver.h"
#include "harness/editions.h"
#include "match/forms/match_mask.h"
#include "player/driver_client.h"
#include "player/pointer_player.h"
#include "support/temporary_folder.h"

namespace pelmar {
namespace {

constexpr int kGames = 100;
/// By then every cache and bounded log has filled.
constexpr int kGamesToWarmUp = 10;
constexpr int kStride = 30;

using StartGame = void (*)(DriverClient&, int game);

double HeapKilobytes() {
  const auto heap = mallinfo2();
  // Large blocks that malloc maps on their own are missing from uordblks, so hblkhd is added.
  return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// By turns a rematch and a way through the menus.
void StartSoloGame(DriverClient& client, int game) {
  // Odd games repeat the variant before them. Even ones pick by game % 3: game 0 is fives, game 2
  // block, game 4 draw.
  if (game % 2 == 1) return client.Tap("rematch");
  if (game > 0) client.Tap("exit"), client.Tap("confirm-exit");
  for (const char* control : {std::array{"fives", "draw", "block"}[game % 3], "score-0", "start"}) client.Tap(control);
}

void StartHostedGame(DriverClient& client, int game) {
  const int mask = MatchMask::GetMask(MatchType::AI, MatchVariant{game % 3}, MatchWinScoreLevel::Low);
  client.Step(kStride);
  client.Host(R"({"topic":"CLIENT.GAME_UI","key":"UNLOAD_GAME"})");
  // Doubled braces come out as single ones, and {0} is used twice, so game 4 has the id m4 in both
  // places.
  client.Host(fmt::format(
      R"({{"topic":"CLIENT.GAME_UI","key":"LOAD_AI_GAME","mid":"m{0}","data":{{"match_uuid":"m{0}","mask":{1}}}}})",
      game, mask));
}

void PlayToTheEnd(DriverClient& client, PointerPlayer& player) {
  // Without this wait, a screen that still offered the last game's rematch would end the loop at
  // once.
  client.WaitFor("the first move", PointerPlayer::IsToMove);
  while (!client.Look().Offers("rematch")) {
    if (!player.Move()) client.Step(kStride);
  }
  client.TakeToHost(), client.TakeSounds(), client.TakeConsole();
}

/// What the heap holds at the end of a game, early and late in one process.
void HeapOverManyGames(benchmark::State& state, const char* edition, StartGame start) {
  const TemporaryFolder folder;
  Driver driver(Editions().at(edition), {folder.Path()});
  DriverClient client(driver);
  PointerPlayer player(client, 0);
  int games = 0;
  for ([[maybe_unused]] auto game : state) {
    start(client, games++);
    PlayToTheEnd(client, player);
    if (games == kGamesToWarmUp || games % (kGames / 2) == 0)
      state.counters[fmt::format("KB_after_{:03}", games)] = HeapKilobytes();
  }
}
BENCHMARK_CAPTURE(HeapOverManyGames, Solo, "solo", StartSoloGame)->Iterations(kGames)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(HeapOverManyGames, Hosted, "hosted", StartHostedGame)->Iterations(kGames)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace pelmar
