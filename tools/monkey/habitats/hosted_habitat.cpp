#include "monkey/habitats/hosted_habitat.h"

#include <nlohmann/json.hpp>

#include "emulator/host/player_service.h"
#include "match/forms/match_conversion.h"
#include "match/forms/match_mask.h"
#include "rules/turns/game_turn_extensions.h"

namespace pelmar {
namespace {

constexpr std::array kTypes{MatchType::AI, MatchType::Casual, MatchType::Blitz};
constexpr std::array kVariants{MatchVariant::Fives, MatchVariant::Draw, MatchVariant::Block};
constexpr int kDifficulties = 4;
constexpr double kSecondsForALoad = 3;

}  // namespace

HostedHabitat::HostedHabitat(std::uint64_t seed)
    : MultiplayerHabitat("hosted", seed), _opponentUuid(PlayerService::Lookup(Store(), Opponent::kName).Uuid) {
  _subscriptions += OnSent.Subscribe(std::bind_front(&HostedHabitat::Serve, this));
  _subscriptions += _host.OnText.Subscribe([this](const std::string& text) { _answers.push_back(text); });
  _subscriptions += Client().Stepped.Subscribe([this] { PassAnswersOn(); });
  // The subscriptions come before this step, so what the edition sends during it is served. The
  // step after SignIn passes on the texts that the host has raised by then.
  Client().Step();
  _host.SignIn("Monkey");
  Client().Step();
}

Antics HostedHabitat::OwnAntics() {
  // Resuming weighs twice as much as pausing, 12 to 6, so a pause tends not to last.
  Antics antics{
      {"host pauses", 6, [this] { Command("UNFOCUS_GAME"); }},
      {"host resumes", 12, [this] { Command("FOCUS_GAME"); }},
      {"host comes back", 4, [this] { Command("APP_RESUMED"); }},
      {"host unloads", 4, [this] { Command("UNLOAD_GAME"); }, kMayAbandonTheGame},
      {"host loads", 6, [this] { Load(); }},
      {"host loads a lost match", 1, [this] { LoadLostMatch(); }},
      {"host switches", 4, [this] { Switch(); }, kMayAbandonTheGame},
      {"host changes the settings", 2, [this] { ChangeSettings(); }},
  };
  std::ranges::move(MultiplayerHabitat::OwnAntics(), std::back_inserter(antics));
  return antics;
}

bool HostedHabitat::LeadToTable(const Screen& screen) {
  if (UncoverTable(screen)) return true;
  if (screen.Labels.contains("player-score")) return false;
  // Still true, since this is not yet a table: the step is spent on waiting. After a load at
  // second 10, the next one comes at 13 or later.
  if (Client().Time() < _nextLoadAt) return true;
  // The reload prompt closes even when its exit is dropped for following another within a second.
  if (_mayHaveFailedALoad) Command("UNLOAD_GAME");
  Load();
  return true;
}

Option<GameData> HostedHabitat::PublishedState() {
  if (!_computerMatches.contains(MatchUuid())) return MultiplayerHabitat::PublishedState();
  const TopicMessageAIMatch& form = _computerMatches.at(MatchUuid());
  return GameTurnExtensions::LatestGameData(MatchConversion::GetGameTurn(form, form.LocalUserUuid));
}

bool HostedHabitat::IsMatchOver() {
  if (!_computerMatches.contains(MatchUuid())) return MultiplayerHabitat::IsMatchOver();
  const auto state = PublishedState();
  // A match with no state yet counts as going on.
  return state && state->IsOver;
}

/// The stand-in keeps no matches against the computer.
void HostedHabitat::Serve(const TopicMessage& tm, const std::string& text) {
  // The message is noted here and still goes on to the host through the last branch.
  if (tm.Key() == "MATCH_LOADED") _mayHaveFailedALoad = false;
  if (tm.Key() == "SAVE_AI_MATCH" || tm.Key() == "COMPLETE_AI_MATCH") {
    // Replaces the form kept so far, so the match continues from its latest save when it is loaded
    // again.
    _computerMatches[tm.MatchUuid()] = *tm.GetDataAs<TopicMessageAIMatch>();
  } else if (tm.Key() == "REMATCH_AI") {
    // The rematch takes over the mask alone; its uuid is new and its difficulty is drawn afresh.
    ShowComputerMatch("SWITCH_AI_GAME", NewComputerMatch(tm.GetDataAs<TopicMessageAIMatch>()->Mask));
  } else {
    _host.Send(text);
  }
}

void HostedHabitat::PassAnswersOn() {
  // The list is emptied before the first text is passed on, so an answer that arrives meanwhile
  // waits for the next call and does not disturb the loop.
  for (const std::string& text : std::exchange(_answers, {})) Client().Host(text);
}

void HostedHabitat::Command(const char* key, const TopicMessageFields& fields) {
  Client().Host(TopicMessage(Topics::kGameUI, key, fields).ToJson());
}

/// Mostly the latest match, so that it gets somewhere.
void HostedHabitat::Load() {
  _nextLoadAt = Client().Time() + kSecondsForALoad;
  // With a match still going on, a new one comes up in 1/4 of the loads, one picked from all that
  // were made in 3/16, and the current one in 9/16.
  const bool isNew = _uuids.empty() || IsMatchOver() || OneIn(4, _random);
  const std::string uuid = isNew               ? NewMatch(AnyOf(kTypes, _random))
                           : OneIn(4, _random) ? AnyOf(_uuids, _random)
                                               : MatchUuid();
  _computerMatches.contains(uuid) ? ShowComputerMatch("LOAD_AI_GAME", uuid) : _host.Open(uuid);
}

void HostedHabitat::LoadLostMatch() {
  // Stays set until a MATCH_LOADED arrives. Until then LeadToTable unloads before it loads.
  _mayHaveFailedALoad = true;
  Command("LOAD_CASUAL_GAME", {.MatchUuid = "lost"});
}

void HostedHabitat::Switch() {
  const bool isNew = _uuids.empty() || OneIn(2, _random);
  // The pick among earlier matches may fall on the one being played.
  const std::string uuid = isNew ? NewMatch(AnyOf(kTypes, _random)) : AnyOf(_uuids, _random);
  if (_computerMatches.contains(uuid)) return ShowComputerMatch("SWITCH_AI_GAME", uuid);
  Command("SWITCH_CASUAL_GAME", {.MatchUuid = uuid});
}

void HostedHabitat::ChangeSettings() {
  const Json settings{{"pips_type", _random.Next(2)},
                      {"audio_volume", _random.NextDouble()},
                      {"emotes_enabled_globally", !OneIn(4, _random)}};
  Client().Host(TopicMessage("CLIENT.GAME_SETTINGS", "DATA", {.Data = Data(settings)}).ToJson());
}

void HostedHabitat::ShowComputerMatch(const char* key, const std::string& uuid) {
  // The uuid must be in _computerMatches, or at() throws. The callers have either checked that or
  // just made the match.
  Command(key, {.MatchUuid = uuid, .Data = _computerMatches.at(uuid).ToData()});
}

std::string HostedHabitat::NewMatch(MatchType type) {
  const auto level = type == MatchType::Blitz ? MatchWinScoreLevel::Blitz : MatchWinScoreLevel::Low;
  const int mask = MatchMask::GetMask(type, AnyOf(kVariants, _random), level);
  if (type == MatchType::AI) return NewComputerMatch(mask);
  MatchService matches = _host.Matches();
  const StoredMatch match = OneIn(2, _random) ? matches.Create(mask, _opponentUuid) : matches.JoinRandom(mask);
  return _uuids.emplace_back(match.Form.Uuid);
}

std::string HostedHabitat::NewComputerMatch(int mask) {
  TopicMessageAIMatch form;
  form.Uuid = Store().NewUuid();
  form.Mask = mask;
  form.Difficulty = AIMatchDifficulty{_random.Next(kDifficulties)};
  // Kept before the edition has saved anything, because ShowComputerMatch sends the form from
  // here.
  _computerMatches[form.Uuid] = form;
  return _uuids.emplace_back(form.Uuid);
}

}  // namespace pelmar
