/*
 * Turns match forms into the records and turns that the game works on, and back again. On the way
 * in, ToMatchTurn branches on the class of the form and builds the record and the turn separately.
 * Players, turn owner and game states are all worked out relative to the local user's uuid, so one
 * form reads differently for its two players. On the way out, the overloads that take a match turn
 * convert the turn first and pass it on to those that take a bare record. Nothing is kept between
 * calls.
 */
#include "match/forms/match_conversion.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/logs/remote.h"
#include "core/records/blitz_match.h"
#include "core/records/casual_match.h"
#include "match/forms/match_mask.h"
#include "platform/runtime/type_name.h"
#include "rules/state/game_data_helper.h"

namespace pelmar::MatchConversion {
namespace {

using WhoseTurn = MultiplayerMatch::WhoseTurn;

// The variant and level come out of the mask, where unknown codes fall back instead of failing: a
// mask of 0 gives Fives and None. The type is not among these fields, because it decides which
// record class is built.
MatchFields FieldsOf(const TopicMessageMatch& form) {
  return {.Uuid = form.Uuid,
          .Updated = form.Updated,
          .Created = form.Created,
          .Step = form.Step,
          .Variant = MatchMask::GetVariant(form.Mask),
          .WinScoreLevel = MatchMask::GetWinScoreLevel(form.Mask)};
}

// A form without the local user is refused, while one without an opponent is accepted and leaves
// OpponentPlayer at Nothing.
MultiplayerMatchFields MultiplayerFieldsOf(const TopicMessageMultiplayerMatch& form, const std::string& localUserUuid) {
  const auto localPlayer = GetLocalPlayer(form, localUserUuid);
  if (!localPlayer) throw ArgumentNullError("localPlayer");
  return {.Status = form.Status,
          .IsMuted = MatchMask::GetIsMuted(form.Mask),
          .LocalPlayer = *localPlayer,
          .OpponentPlayer = GetOpponentPlayer(form, localUserUuid),
          .Turn = GetWhoseTurn(form, localUserUuid)};
}

// Fills the members that both forms share. The mask is built anew from type, variant and level, so
// a muted match yields a form without the muted bit.
template <class Form>
Form FormOf(const Match& match, Option<MatchData> matchData) {
  Form form;
  form.Uuid = match.Uuid;
  form.Updated = match.Updated;
  form.Created = match.Created;
  form.Mask = MatchMask::GetMask(match.Type(), match.Variant, match.WinScoreLevel);
  form.Step = match.Step;
  form.MatchData = std::move(matchData);
  return form;
}

// Takes the first match in list order. With more than two players, the opponent is therefore the
// first one who is not the local user.
Option<Player> FirstPlayer(const TopicMessageMultiplayerMatch& form, const auto& where) {
  const auto found = std::ranges::find_if(form.Players, where);
  return found != form.Players.end() ? Something(*found) : Nothing;
}

WhoseTurn NobodyBecause(std::string_view anomaly, const std::string& detail) {
  Remote::Log("MatchConversion", anomaly, detail);
  return WhoseTurn::Nobody;
}

}  // namespace

MatchTurnPtr ToMatchTurn(const TopicMessageMatch& tmMatch, const std::string& localUserUuid) {
  if (const auto* form = dynamic_cast<const TopicMessageAIMatch*>(&tmMatch)) {
    return std::make_shared<AIMatchTurn>(GetMatch(*form), GetGameTurn(*form, localUserUuid));
  }
  if (const auto* form = dynamic_cast<const TopicMessageMultiplayerMatch*>(&tmMatch)) {
    // Building the record first means that a form without the local user fails here, before its
    // turn is read.
    auto match = GetMatch(*form, localUserUuid);
    return std::make_shared<MultiplayerMatchTurn>(std::move(match), GetGameTurn(*form, localUserUuid));
  }
  throw ArgumentError("Unmatched kind of match form: " + TypeName(typeid(tmMatch)));
}

AIMatchPtr GetMatch(const TopicMessageAIMatch& form) {
  // Reading a form casts whatever number arrives to the enum, so the range is enforced here,
  // before a record exists.
  if (form.Difficulty < AIMatchDifficulty::One || form.Difficulty > AIMatchDifficulty::Four) {
    throw FormatError("The computer has no difficulty " + ToString(form.Difficulty));
  }
  return std::make_shared<AIMatch>(FieldsOf(form), form.Difficulty, form.PlayerScore, form.AIScore);
}

MultiplayerMatchPtr GetMatch(const TopicMessageMultiplayerMatch& form, const std::string& localUserUuid) {
  // An unknown type code decodes as Casual and so passes the next check. Only the explicit AI code
  // is refused, as this form has no scores or difficulty to build such a record from.
  const MatchType type = MatchMask::GetMatchType(form.Mask);
  if (type == MatchType::AI) throw InvalidOperationError("invalid match type in MatchConversion.GetMatch");
  auto multiplayer = MultiplayerFieldsOf(form, localUserUuid);
  if (type != MatchType::Blitz) return std::make_shared<CasualMatch>(FieldsOf(form), std::move(multiplayer));
  return std::make_shared<BlitzMatch>(FieldsOf(form), std::move(multiplayer), form.ExpireTime,
                                      std::chrono::seconds(form.TurnDuration));
}

Option<Player> GetLocalPlayer(const TopicMessageMultiplayerMatch& form, const std::string& localUserUuid) {
  return FirstPlayer(form, [&](const Player& player) { return player.Uuid() == localUserUuid; });
}

Option<Player> GetOpponentPlayer(const TopicMessageMultiplayerMatch& form, const std::string& localUserUuid) {
  return FirstPlayer(form, [&](const Player& player) { return player.Uuid() != localUserUuid; });
}

WhoseTurn GetWhoseTurn(const TopicMessageMultiplayerMatch& form, const std::string& localUserUuid) {
  const std::string& active = form.ActivePlayerUuid;
  // This must come before the comparison with the local user. A player who is not signed in has an
  // empty uuid, and would otherwise be taken for the active player whenever the field is blank.
  if (active.empty()) return NobodyBecause("ActivePlayerUuuid is blank", form.ToString());
  // Decided without looking for an opponent, so the local player can be on turn in a match that
  // has no second player.
  if (active == localUserUuid) return WhoseTurn::LocalPlayer;
  const auto opponent = GetOpponentPlayer(form, localUserUuid);
  if (!opponent) {
    return NobodyBecause("No opponent uuid in match",
                         fmt::format("{0} {1} {2}", active, localUserUuid, form.ToString()));
  }
  if (active == opponent->Uuid()) return WhoseTurn::Opponent;
  return NobodyBecause("No matching uuid for ActivePlayerUuid",
                       fmt::format("{0} {1} {2} {3}", active, localUserUuid, opponent->Uuid(), form.ToString()));
}

Option<GameTurn> GetGameTurn(const TopicMessageMatch& tmMatch, const std::string& localUserUuid) {
  return ToGameTurn(tmMatch.MatchData, localUserUuid);
}

Option<GameTurn> ToGameTurn(const Option<MatchData>& matchData, const std::string& localUserUuid) {
  if (MatchData::IsNullOrEmpty(matchData)) return Nothing;
  // A turn without a creator counts as someone else's, since Nothing differs from even an empty
  // uuid. For example, a turn created by "a" is read unchanged by "a", but with the players
  // swapped in every event by "b".
  const bool isOwn = matchData->CreatorUuid == Something(localUserUuid);
  std::vector<GameEvent> events;
  for (const auto& stored : matchData->MatchDataEvents) {
    events.push_back(isOwn ? ToGameEvent(stored) : GameEventExtensions::CopyWithSwappedPlayers(ToGameEvent(stored)));
  }
  // The open flag survives only together with events: an open turn with an empty list has already
  // been returned as Nothing above.
  return GameTurn(matchData->IsTurnOpen, std::move(events));
}

GameEvent ToGameEvent(const MatchDataEvent& matchDataEvent) {
  return {matchDataEvent.EventKey, GameData(matchDataEvent.SerializedGameData, matchDataEvent.MatchUuid),
          matchDataEvent.MatchUuid};
}

MatchDataEvent ToMatchDataEvent(const GameEvent& gameEvent) {
  // The constructor takes the uuid first, the reverse of the order of the fields. All three are
  // strings, so a mix-up would still compile. It throws if one of them is empty.
  return {gameEvent.MatchUuid, gameEvent.EventKey, GameDataHelper::Serialize(gameEvent.GameData())};
}

Option<MatchData> ToMatchData(const Option<GameTurn>& gameTurn, const std::string& localUserUuid) {
  if (!gameTurn) return Nothing;
  // The events are written from the local user's side without swapping, so the creator has to be
  // that same user. ToGameTurn relies on this pair to decide whether to swap. A turn without
  // events still gives data here, but reads back as Nothing.
  MatchData data{.IsTurnOpen = gameTurn->IsTurnOpen, .CreatorUuid = localUserUuid};
  for (const auto& event : gameTurn->GameEvents) data.MatchDataEvents.push_back(ToMatchDataEvent(event));
  return data;
}

TopicMessageAIMatch ToTopicMessageMatch(const AIMatch& match, Option<MatchData> matchData,
                                        const std::string& localUserUuid) {
  auto form = FormOf<TopicMessageAIMatch>(match, std::move(matchData));
  form.LocalUserUuid = localUserUuid;
  form.PlayerScore = match.PlayerScore;
  form.AIScore = match.AIScore;
  form.Difficulty = match.Difficulty;
  return form;
}

// Only the members set here and in FormOf are filled. The form's server time, expiry and turn
// duration stay at their defaults, for a blitz match too.
TopicMessageMultiplayerMatch ToTopicMessageMatch(const MultiplayerMatch& match, Option<MatchData> matchData) {
  auto form = FormOf<TopicMessageMultiplayerMatch>(match, std::move(matchData));
  form.ActivePlayerUuid = GetActivePlayerUuid(match);
  form.Status = match.Status;
  form.Players = GetPlayersDict(match);
  return form;
}

TopicMessageAIMatch ToTopicMessageMatch(const AIMatchTurn& matchTurn, const std::string& localUserUuid) {
  return ToTopicMessageMatch(*matchTurn.Record(), ToMatchData(matchTurn.GameTurn(), localUserUuid), localUserUuid);
}

TopicMessageMultiplayerMatch ToTopicMessageMatch(const MultiplayerMatchTurn& matchTurn,
                                                 const std::string& localUserUuid) {
  return ToTopicMessageMatch(*matchTurn.Record(), ToMatchData(matchTurn.GameTurn(), localUserUuid));
}

std::string GetActivePlayerUuid(const MultiplayerMatch& match) {
  // The empty text stands for no active player, and GetWhoseTurn maps it back to Nobody.
  return match.ActivePlayer().Map(&Player::Uuid).GetOrElse("");
}

std::vector<Player> GetPlayersDict(const MultiplayerMatch& match) {
  std::vector players{match.LocalPlayer};
  if (match.OpponentPlayer) players.push_back(*match.OpponentPlayer);
  return players;
}

}  // namespace pelmar::MatchConversion
