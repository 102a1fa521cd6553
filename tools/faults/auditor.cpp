#include "faults/auditor.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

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
/// More than a game takes to answer a load, which it does at once or after 200 ms.
constexpr TimeSpan kLongestAnswer = 3s;

bool IsWrite(const TopicMessage& tm) { return tm.Key() == "SET" || tm.Key() == "MOVE" || tm.Key() == "COMPLETE"; }

bool IsLoadCommand(const std::string& key) { return key == "LOAD_CASUAL_GAME" || key == "LOAD_BLITZ_GAME"; }

bool ShowsMatchOver(const TopicMessage& tm) {
  const auto form = tm.GetDataAs<Form>();
  return form && MultiplayerMatchStatusExt::IsOver(form->Status);
}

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

std::string StatusFor(MultiplayerMatchStatus how, const Player& own, const Player& other) {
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
      break;
  }
  // A match that the host declined, closed or cancelled has a result card with no sentence. One that it ended tells
  // victory by the player's status, which need not be the higher score.
  if (how != MultiplayerMatchStatus::Ended) return "";
  const int lead = own.Score - other.Score;
  return own.Status == Won ? fmt::format("You won by {}", lead) : fmt::format("You lost by {}", -lead);
}

}  // namespace

bool Auditor::Writes::AreSettledBy(int frame) const {
  return Awaited.empty() && !Refused && !IsOvertaken && frame - LastNews > FramesIn(kReactionTime);
}

// Each refusal is retried within the longest silence, with a new fetch.
bool Auditor::Load::HasGivenUp(int frame) const {
  return !IsLoaded && Fetches.empty() && RefusedAt && frame - *RefusedAt > FramesIn(kLongestSilence);
}

void Auditor::Watch(Seat& seat, FaultyLine& line) {
  _watching += line.OnSent.Subscribe([this, &seat](const TopicMessage& tm) { OnSent(seat, tm); });
  _watching += line.OnDelivered.Subscribe([this, &seat](const TopicMessage& tm) { OnDelivered(seat, tm); });
  _watching += line.OnCommanded.Subscribe([this, &seat](const TopicMessage& tm) { OnCommanded(seat, tm); });
  _watching += line.OnServed.Subscribe([this](const TopicMessage& tm) {
    if (tm.Key() != "GET") FollowServer();
  });
}

void Auditor::OnReloading(const Seat& seat) { _writes[&seat] = {.LastNews = seat.Frame()}; }

void Auditor::OnLeaving(const Seat& seat) {
  if (const Writes& writes = _writes[&seat]; !writes.AreSettledBy(seat.Frame())) _leftBehind.insert(writes.LastText);
  OnReloading(seat);
}

void Auditor::OnReloadAsked(const Seat& seat) {
  Loader& loader = _loaders[&seat];
  loader.Last = Load{loader.Last ? loader.Last->MatchUuid : _host.MatchUuid()};
  loader.IsEmpty = false;
}

void Auditor::OnRestarted(const Seat& seat) { _loaders[&seat] = {}; }

bool Auditor::IsLoaded(const Seat& seat) {
  const auto& last = _loaders[&seat].Last;
  return last && last->IsLoaded;
}

bool Auditor::IsNextToPass() const {
  if (IsOver()) return false;
  const Seat& mover = _match.ActivePlayerUuid == _host.First().Uuid() ? _host.First() : _host.Second();
  const MatchVariant variant = MatchMask::GetVariant(_match.Mask);
  Board::SetUsesSpinner(variant == MatchVariant::Fives);
  auto state = LatestState(_match, mover);
  if (!state) return false;
  state->CalculateAll();
  if (state->IsOver || !state->IsGoodGuysTurn || state->Board.IsEmpty()) return false;
  const bool canDraw = variant != MatchVariant::Block && state->Boneyard.Count() > 0;
  return !canDraw && !state->Board.MatchBonesToHeads(state->GoodGuy.Bones);
}

bool Auditor::HasSettledAnotherLoad(const Seat& seat) {
  const auto& last = _loaders[&seat].Last;
  return last && last->MatchUuid != _host.MatchUuid() && (last->IsLoaded || last->HasGivenUp(seat.Frame()));
}

bool Auditor::HasOpenRefusal() const {
  return std::ranges::any_of(
      _writes, [](const auto& entry) { return entry.second.Refused.IsSomething() && !entry.second.HasHeardTheEnd; });
}

void Auditor::OnSent(const Seat& seat, const TopicMessage& tm) {
  FollowLoad(seat, tm);
  if (!IsWrite(tm) || tm.MatchUuid() != _host.MatchUuid()) return;
  Writes& writes = _writes[&seat];
  const Form form = *tm.GetDataAs<Form>();
  const int step = form.Step;
  CheckIsNewWrite(seat, writes, form);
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

// A retry sends the same write again, even after the game has heard of the end; a write begun after that could know.
// So could one begun in the frames just after the game read the end, unless a copy of the match in play came with the
// end, or an answer or a touch just before it, and the write answers that.
void Auditor::CheckIsNewWrite(const Seat& seat, const Writes& writes, const Form& form) {
  const std::string text = form.ToString();
  const bool isNew = _written[&seat].insert(text).second && !_leftBehind.contains(text);
  if (!isNew || !writes.HasHeardTheEnd || seat.SentAfter() < writes.EndHeardAt) return;
  const bool cameWithTheEnd =
      writes.EndHeardAt - writes.LastNews <= FramesIn(kReactionTime) || writes.LastCopyAt == writes.EndHeardAt;
  if (seat.SentAfter() == writes.EndHeardAt && cameWithTheEnd) return;
  Note(fmt::format("A write to a match that is over: {} wrote step {} after hearing of the end at step {}",
                   seat.Username(), form.Step, writes.EndStep));
}

void Auditor::FollowLoad(const Seat& seat, const TopicMessage& tm) {
  Loader& loader = _loaders[&seat];
  if (tm.Key() == "GAME_LOAD_SUCCESS" || tm.Key() == "GAME_LOAD_FAILURE") CheckAnswer(seat, tm);
  if (!loader.Last) return;
  // A load that is refused begins nothing, and what was on its way goes on.
  if (tm.Key() == "GAME_LOAD_FAILURE" && tm.MatchUuid() == loader.Last->MatchUuid && !loader.Last->IsLoaded) {
    loader.Last = loader.Before;
    loader.IsEmpty = loader.WasEmpty;
    if (!loader.Last) return;
  }
  Load& load = *loader.Last;
  if (tm.Key() == "GET" && tm.MatchUuid() == load.MatchUuid) load.Fetches.insert(tm.RequestId());
  // An end that the game hears while it loads the match again is shown, and then again with the match.
  if (tm.Key() == "MATCH_LOADED" && tm.MatchUuid() == load.MatchUuid) {
    load.IsLoaded = true;
    load.RefusedAt = Nothing;
    load.EndsAcknowledged = 0;
  }
  if (tm.MatchUuid() != _host.MatchUuid()) return;
  if (tm.Key() == "MATCH_LOADED" && ShowsMatchOver(tm) && ++load.EndsLoaded > 1)
    Note(fmt::format("The same end was loaded again: {}'s table was built {} times from it", seat.Username(),
                     load.EndsLoaded));
  if (tm.Key() == "ACKNOWLEDGE_END" && ++load.EndsAcknowledged > 1)
    Note(
        fmt::format("The same end was acknowledged again: {} did so {} times", seat.Username(), load.EndsAcknowledged));
}

void Auditor::CheckAnswer(const Seat& seat, const TopicMessage& answer) {
  const auto command = _loaders[&seat].Commands.extract(answer.ReplyId());
  if (!command || !command.mapped().MustBegin) return;
  const LoadCommand& asked = command.mapped();
  if (answer.Key() == "GAME_LOAD_SUCCESS" && answer.MatchUuid() == asked.MatchUuid) return;
  const auto reason = answer.Data().AsJson().value("reason", "");
  Note(fmt::format("A load was answered wrongly: {}'s game answered {} {} with {} {} \"{}\"", seat.Username(),
                   asked.Key, asked.MatchUuid, answer.Key(), answer.MatchUuid(), reason));
}

void Auditor::OnCommanded(const Seat& seat, const TopicMessage& command) {
  Loader& loader = _loaders[&seat];
  const std::string key = command.Key();
  if (key == "UNLOAD_GAME") {
    // An unload is ignored while a load is on its way.
    if (loader.Last) loader.IsEmpty = loader.Last->IsLoaded || loader.Last->HasGivenUp(seat.Frame());
    loader.Last = Nothing;
    return;
  }
  const bool isSwitch = key == "SWITCH_CASUAL_GAME";
  if (!isSwitch && !IsLoadCommand(key)) return;
  const bool mustBegin = isSwitch ? IsLoaded(seat) : loader.IsEmpty;
  if (!command.RequestId().empty())
    loader.Commands[command.RequestId()] = {key, command.MatchUuid(), mustBegin, seat.Frame()};
  loader.Before = std::exchange(loader.Last, Load{command.MatchUuid()});
  loader.WasEmpty = std::exchange(loader.IsEmpty, false);
}

void Auditor::OnDelivered(const Seat& seat, const TopicMessage& tm) {
  Writes& writes = _writes[&seat];
  if (tm.MatchesTopicKeyPattern(Topics::kMatch, "DATA")) {
    const auto form = tm.GetDataAs<Form>();
    const bool isOver = form && MultiplayerMatchStatusExt::IsOver(form->Status);
    if (form && form->Uuid == _host.MatchUuid() && !isOver) writes.LastCopyAt = seat.Frame();
    if (form && form->Uuid == _host.MatchUuid() && isOver && !std::exchange(writes.HasHeardTheEnd, true)) {
      writes.EndHeardAt = seat.Frame();
      writes.EndStep = form->Step;
    }
  }
  if (auto& load = _loaders[&seat].Last; load && load->Fetches.erase(tm.ReplyId()) > 0) {
    load->RefusedAt = Nothing;
    if (tm.IsException()) load->RefusedAt = seat.Frame();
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
  for (Seat& seat : _host.Seats()) {
    for (const auto& [requestId, asked] : _loaders[&seat].Commands)
      if (seat.Frame() - asked.Frame > FramesIn(kLongestAnswer))
        Note(fmt::format("A load got no answer: {} was sent {} {}", seat.Username(), asked.Key, asked.MatchUuid));
  }
  if (_brokenPromise) throw Error(*_brokenPromise);
}

void Auditor::CheckLoad(const Seat& seat, const Screen& screen) {
  const auto& load = _loaders[&seat].Last;
  if (!load || !load->HasGivenUp(seat.Frame()) || (screen.Offers("reload") && screen.Offers("reload-exit"))) return;
  // The result of a match that is over may stand in place of a reload of it. Once its player has heard of the end, his
  // table may still be playing the last turn over before it shows the result, which the check of results judges.
  const bool isTheMatch = load->MatchUuid == _host.MatchUuid();
  if (isTheMatch && (screen.Labels.contains("status") || _writes[&seat].HasHeardTheEnd)) return;
  throw Error(fmt::format("A failed load offers no reload: {} was refused {} and is shown no way to try again",
                          seat.Username(), isTheMatch ? "the match" : "another match, " + load->MatchUuid));
}

void Auditor::CheckScreen(const Seat& seat, const Screen& screen) {
  CheckLoad(seat, screen);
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
  const auto expected = fmt::format("{} ({}:{})", StatusFor(_match.Status, own, other), own.Score, other.Score);
  const auto shown =
      fmt::format("{} ({}:{})", screen.Label("status"), screen.Label("player-score"), screen.Label("opponent-score"));
  if (screen.Offers("reload")) return seat.Username() + " is still asked to reload";
  // A result with no sentence shows no more than the scores, which the table in play shows too.
  if (!screen.Labels.contains("status")) return seat.Username() + " is shown no result";
  if (shown == expected) return Nothing;
  return fmt::format("{} is shown \"{}\", not \"{}\"", seat.Username(), shown, expected);
}

}  // namespace pelmar
