/*
 * Times the computer's choice of a move, and whole games between it and a random player. EliteMove
 * first gathers positions from random games, then puts them one by one into a single game and
 * times only the search. WholeGame plays a fresh game in each iteration and counts the computer's
 * wins. Both set up a VirtualTime before they create any game.
 */
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/percentiles.h"
#include "core/records/ai_match.h"
#include "rules/computer/ai_match_difficulty_ext.h"
#include "rules/computer/ai_strategy_factory.h"
#include "rules/game_factory.h"
#include "rules/game_notification.h"
#include "support/random_player.h"
#include "support/virtual_time.h"

namespace pelmar {
namespace {

std::unique_ptr<Game> NewGame(MatchVariant variant, AIMatchDifficulty difficulty) {
  auto game = GameFactory::Create(AIMatch(variant, MatchWinScoreLevel::Medium, difficulty));
  game->NewGame();
  return game;
}

/// The positions in which Elite was handed the turn in a number of games.
std::vector<GameData> ElitePositions(MatchVariant variant) {
  constexpr int kGames = 100;
  std::vector<GameData> positions;
  auto keep = [&](const Notification& note) {
    // Copies the position, as the game plays on and is gone before the list is used.
    if (!GameDataOf(note)->IsGoodGuysTurn) positions.push_back(*GameDataOf(note));
  };
  // Listening starts before the first game is created, so a turn announced inside NewGame counts
  // too.
  auto listening = NotificationCenter::Instance().AddListener(keep, NotificationType::NewTurn);
  for (int played = 0; played < kGames; ++played) PlayOnAtRandom(*NewGame(variant, AIMatchDifficulty::Four));
  return positions;
}

void EliteMove(benchmark::State& state) {
  VirtualTime time;
  auto variant = static_cast<MatchVariant>(state.range(0));
  auto positions = ElitePositions(variant);
  auto game = NewGame(variant, AIMatchDifficulty::Four);
  // BestPlay takes no position, so the strategy is bound to this game and each position has to be
  // written into the game's own data.
  auto elite = AIStrategyFactory::Create(*game, variant, AIMatchDifficulty::Four);

  Percentiles percentiles;
  std::size_t next = 0;
  for ([[maybe_unused]] auto iteration : state) {
    // Goes round the list: with 500 positions, iteration 500 takes position 0 again. The list must
    // not be empty, or the remainder has no meaning.
    game->GameData().FormatWithGameData(positions[next++ % positions.size()]);
    // Brings the derived values in line with the new position, outside the timed part.
    game->CalculateAll();
    percentiles.Time([&] { benchmark::DoNotOptimize(elite->BestPlay()); });
  }
  percentiles.ReportTo(state);
  state.SetLabel(ToString(variant));
}
BENCHMARK(EliteMove)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

/// Against a random player. The share of games that the computer wins shows at once whether its strength has changed.
void WholeGame(benchmark::State& state) {
  VirtualTime time;
  auto variant = static_cast<MatchVariant>(state.range(0));
  auto difficulty = static_cast<AIMatchDifficulty>(state.range(1));
  int computerWins = 0;
  for ([[maybe_unused]] auto iteration : state) {
    auto game = NewGame(variant, difficulty);
    PlayOnAtRandom(*game);
    // A draw is no win for the computer.
    if (game->GameData().BadGuy.Score > game->GameData().GoodGuy.Score) ++computerWins;
  }
  // The library divides by the iterations: 900 wins in 2000 games give 90000 / 2000 = 45.
  state.counters["computer_wins_%"] = benchmark::Counter(100.0 * computerWins, benchmark::Counter::kAvgIterations);
  state.SetLabel(fmt::format("{} {}", ToString(variant), AIMatchDifficultyExt::Name(difficulty)));
}
BENCHMARK(WholeGame)->ArgsProduct({{0, 1, 2}, {0, 1, 2, 3}})->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace pelmar
