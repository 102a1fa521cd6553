#include "faults/auditor.h"

#include <algorithm>

#include <fmt/format.h>

#include "match/forms/match_conversion.h"
#include "match/forms/match_mask.h"
#include "player/table_check.h"
#include "rules/state/game_data_helper.h"
#include "rules/turns/game_turn_extensions.h"

namespace pelmar {
namespace {

using Form = TopicMessageMultiplayerMatch;

/// More than the longest pause before a retry.
constexpr TimeSpan kLongestSilence = 5s;

/// More than a game takes to send a move, or to show an answer.
constexpr TimeSpan kReactionTime = 200ms;

bool IsWrite(const TopicMessage& tm) { return tm.Key() == "SET" || tm.Key() == "MOVE" || tm.Key() == "COMPLETE"; }

Option<GameData> LatestState(const Form& match, const Seat& viewer) {
  return GameTurnExtensions::LatestGameData(MatchConversion::GetGameTurn(match, viewer.Uuid()));
}

/// A turn repeats its earlier steps, and begins with the table as the last turn left it.
bool GoesOnFrom(const Form& earlier, const Form& later, const Seat& viewer) {
  const auto state = LatestState(earlier, viewer).Map(GameDataHelper::Serialize);
  const auto turn = MatchConversion::GetGameTurn(later, viewer.Uuid());
  const auto hasState = [&](const GameEvent& event) { return GameDataHelper::Serialize(event.GameData()) == *state; };
  return !state || (turn && std::ranges::any_of(turn->GameEvents, hasState));
}

std::string StatusFor(const Player& own, const Player& other) {
  using enum PlayerInMatchStatus;
  switch (own.Status) {
    case Quit:
      return "You resigned the game";
    case QuitOn:
      return "Your opponent resigned the game";
    case TimeExpired:
      return "You let the game expire";
    case TimeExpiredOn:
      return "Your opponent let the game expire";
    default:
      return fmt::format("You {} by {}", own.Score > other.Score ? "won" : "lost", std::abs(own.Score - other.Score));
  }
}

}  // namespace

bool Auditor::Writes::AreSettledBy(int frame) const {
  return Awaited.empty() && !Refused && !IsOvertaken && frame - LastNews > FramesIn(kReactionTime);
}

void Auditor::Watch(Seat& seat, FaultyLine& line) {
  _watching += line.OnSent.Subscribe([this, &seat](const TopicMessage& tm) { OnSent(seat, tm); });
  _watching += line.OnDelivered.Subscribe([this, &seat](const TopicMessage& tm) { OnDelivered(seat, tm); });
  _watching += line.OnServed.Subscribe([this](const TopicMessage& tm) {
    if (tm.Key() != "GET") FollowServer();
  });
}

void Auditor::OnReloading(const Seat& seat) { _writes[&seat] = {.LastNews = seat.Frame()}; }

void Auditor::OnLeaving(const Seat& seat) {
  if (const Writes& writes = _writes[&seat]; !writes.AreSettledBy(seat.Frame())) _leftBehind.insert(writes.LastText);
  OnReloading(seat);
}

bool Auditor::HasOpenRefusal() const {
  return std::ranges::any_of(
      _writes, [](const auto& entry) { return entry.second.Refused.IsSomething() && !entry.second.HasHeardTheEnd; });
}

void Auditor::OnSent(const Seat& seat, const TopicMessage& tm) {
  if (!IsWrite(tm)) return;
  Writes& writes = _writes[&seat];
  const Form form = *tm.GetDataAs<Form>();
  const int step = form.Step;
  writes.IsOvertaken = _leftBehind.contains(form.ToString());
  if (writes.IsOvertaken) return;
  writes.LastText = form.ToString();
  if (writes.Refused && step > writes.Refused->Step)
    Note(fmt::format("A move passed for published: {} played on from step {}", seat.Username(), writes.Refused->Step));
  writes.Awaited[tm.RequestId()] = step;
  writes.HighestStep = std::max(writes.HighestStep, step);
  if (step < writes.HighestStep) return;
  writes.Refused = Nothing;
  const GameEvent last = *GameTurnExtensions::LatestGameEvent(MatchConversion::GetGameTurn(form, seat.Uuid()));
  writes.HandAfterDraw = last.EventKey == "GDNN" ? Something(last.GameData().GoodGuy.Bones.Count()) : Nothing;
}

void Auditor::OnDelivered(const Seat& seat, const TopicMessage& tm) {
  Writes& writes = _writes[&seat];
  if (tm.MatchesTopicKeyPattern(Topics::kMatch, "DATA")) {
    const auto form = tm.GetDataAs<Form>();
    if (form && form->Uuid == _host.MatchUuid() && MultiplayerMatchStatusExt::IsOver(form->Status))
      writes.HasHeardTheEnd = true;
  }
  const auto answered = writes.Awaited.extract(tm.ReplyId());
  if (!answered) return;
  writes.LastNews = seat.Frame();
  // A later write carries this one's steps too.
  if (answered.mapped() == writes.HighestStep && tm.IsException())
    writes.Refused = Refusal{answered.mapped(), seat.Frame()};
}

void Auditor::FollowServer() {
  const Form before = std::exchange(_match, _host.Match());
  if (_match.Step != before.Step || _match.Status != before.Status) _lastProgress = UtcNow();
  if (_match.Updated == before.Updated || GoesOnFrom(before, _match, _host.First())) return;
  Note(fmt::format("A move was lost: step {} does not go on from step {}", _match.Step, before.Step));
}

void Auditor::Note(const std::string& brokenPromise) {
  if (!_brokenPromise) _brokenPromise = brokenPromise;
}

void Auditor::CheckWrites() {
  if (!IsOver() && _match.TurnDuration > 0 && _match.ExpireTime < UtcNow()) FollowServer();
  if (_brokenPromise) throw Error(*_brokenPromise);
}

void Auditor::CheckScreen(const Seat& seat, const Screen& screen) {
  CheckDrawIsHidden(seat, screen);
  if (screen.Offers("reload")) return;
  const auto refused = _writes[&seat].Refused;
  if (refused && !_writes[&seat].HasHeardTheEnd && seat.Frame() - refused->Frame > FramesIn(kLongestSilence))
    throw Error(fmt::format("A refusal was hidden: {} was not told of step {}", seat.Username(), refused->Step));
  if (PointerPlayer::IsToMove(screen) && _writes[&seat].AreSettledBy(seat.Frame())) CheckTable(seat, screen);
}

void Auditor::CheckDrawIsHidden(const Seat& seat, const Screen& screen) {
  const Writes& writes = _writes[&seat];
  if (!writes.HandAfterDraw || writes.HighestStep <= _match.Step) return;
  if (std::ranges::count_if(screen.BonesIn("hand"), &SeenBone::IsFaceUp) == *writes.HandAfterDraw)
    throw Error(fmt::format("A move passed for published: {} sees the bone drawn at step {}", seat.Username(),
                            writes.HighestStep));
}

void Auditor::CheckTable(const Seat& seat, const Screen& screen) {
  Board::SetUsesSpinner(MatchMask::GetVariant(_match.Mask) == MatchVariant::Fives);
  const auto state = LatestState(_match, seat);
  const auto faults = state ? Discrepancies(screen, *state) : std::vector<std::string>{"nothing is dealt"};
  if (faults.empty()) return;
  const bool isAhead = _writes[&seat].HighestStep > _match.Step;
  throw Error(fmt::format("{}: {} is asked to move at step {}, but {}",
                          isAhead ? "A move passed for published" : "A move was lost", seat.Username(), _match.Step,
                          fmt::join(faults, "; ")));
}

Option<std::string> Auditor::WrongResult(const Seat& seat, const Screen& screen) const {
  const Player own = *MatchConversion::GetLocalPlayer(_match, seat.Uuid());
  const Player other = *MatchConversion::GetOpponentPlayer(_match, seat.Uuid());
  const auto expected = fmt::format("{} ({}:{})", StatusFor(own, other), own.Score, other.Score);
  const auto shown =
      fmt::format("{} ({}:{})", screen.Label("status"), screen.Label("player-score"), screen.Label("opponent-score"));
  if (screen.Offers("reload")) return seat.Username() + " is still asked to reload";
  if (shown == expected) return Nothing;
  return fmt::format("{} is shown \"{}\", not \"{}\"", seat.Username(), shown, expected);
}

}  // namespace pelmar
