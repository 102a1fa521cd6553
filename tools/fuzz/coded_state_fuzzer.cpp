// An input's first line is three digits: the variant, who plays (0 to 3 the computer at that difficulty, 4 a person who
// wrote the turn, 5 a person who was sent it), and how many events are there at the load. Each later line is an event's
// key, a space and a coded state. Against a person, the events that were not loaded are pushed afterwards.

#include <nlohmann/json.hpp>

#include "fuzz/hosted_trial.h"
#include "fuzz/json_mutation.h"
#include "match/forms/match_mask.h"
#include "platform/runtime/console.h"
#include "rules/state/game_data_helper.h"

namespace pelmar {
namespace {

constexpr const char* kMatch = "m1";
constexpr const char* kOpponent = "bob";
constexpr int kDifficulties = 4;

struct CodedEvent {
  std::string Key;
  std::string CodedState;
  GameData State;
};

struct Input {
  MatchVariant Variant;
  int Opposition;
  std::size_t LoadedEvents;
  std::vector<CodedEvent> Events;

  bool IsAgainstComputer() const { return Opposition < kDifficulties; }
  bool IsWrittenByOpponent() const { return Opposition == kDifficulties; }
};

/// Throws a FormatError, the only error that reading a state may raise.
CodedEvent ReadEvent(const std::string& line) {
  const std::size_t space = line.find(' ');
  if (space == std::string::npos) throw FormatError("no event");
  CodedEvent event{line.substr(0, space), line.substr(space + 1), {line.substr(space + 1), kMatch}};
  const std::string written = GameDataHelper::Serialize(event.State);
  if (GameDataHelper::Serialize({written, kMatch}) != written) Trial::Fail("A state does not read as it was written");
  return event;
}

Option<Input> Read(const std::vector<std::string>& lines) try {
  if (lines.size() < 2 || lines[0].size() != 3) return Nothing;
  const ConsoleRecorder warnings;
  const auto digit = [&](int at, int choices) { return static_cast<unsigned char>(lines[0][at] - '0') % choices; };
  Input input{MatchVariant{digit(0, 3)}, digit(1, kDifficulties + 2), static_cast<std::size_t>(digit(2, 10)), {}};
  std::transform(lines.begin() + 1, lines.end(), std::back_inserter(input.Events), ReadEvent);
  input.LoadedEvents = std::clamp<std::size_t>(input.LoadedEvents, 1, input.Events.size());
  return input;
} catch (const FormatError&) {
  return Nothing;
}

Json PlayerOf(const std::string& uuid) { return {{"player_uuid", uuid}, {"username", uuid}, {"access_mask", 1}}; }

/// With the members of both kinds of match; each kind ignores the other's.
Data FormOf(const Input& input, std::size_t eventCount) {
  Json events = Json::array();
  for (const CodedEvent& event : std::span(input.Events).first(eventCount))
    events.push_back({{"g", event.CodedState}, {"e", event.Key}, {"matchUUID", kMatch}});
  const GameData& latest = input.Events[eventCount - 1].State;
  const auto type = input.IsAgainstComputer() ? MatchType::AI : MatchType::Casual;
  const char* user = HostedTrial::kUser;
  return Data(Json{
      {"match_uuid", kMatch},
      {"updated", ToIsoText(UtcNow())},
      {"mask", MatchMask::GetMask(type, input.Variant, MatchWinScoreLevel::Low)},
      {"step", latest.Step},
      {"match_data", {{"ges", events}, {"o", true}, {"id", input.IsWrittenByOpponent() ? kOpponent : user}}},
      {"difficulty", input.Opposition},
      {"status", MultiplayerMatchStatus::Open},
      {"active_player_uuid", latest.IsGoodGuysTurn == input.IsWrittenByOpponent() ? kOpponent : user},
      {"players", {{user, PlayerOf(user)}, {kOpponent, PlayerOf(kOpponent)}}},
  });
}

void Say(HostedTrial& trial, const char* topic, const char* key, TopicMessageFields fields = {}) {
  fields.MatchUuid = kMatch;
  trial.Say(TopicMessage(topic, key, fields).ToJson());
}

void PlayAgainstComputer(HostedTrial& trial, const Input& input) {
  Say(trial, Topics::kGameUI, "LOAD_AI_GAME", {.Data = FormOf(input, input.Events.size())});
  trial.PlayOn();
}

void PlayAgainstPerson(HostedTrial& trial, const Input& input) {
  Say(trial, Topics::kGameUI, "LOAD_CASUAL_GAME");
  Say(trial, Topics::kMatch, "DATA", {.ReplyId = trial.LatestRequestId(), .Data = FormOf(input, input.LoadedEvents)});
  trial.PlayOn();
  Say(trial, Topics::kAck, "OK", {.ReplyId = trial.LatestRequestId()});
  Say(trial, Topics::kMatch, "DATA", {.Data = FormOf(input, input.Events.size())});
}

void Try(const Input& input) {
  HostedTrial trial;
  trial.ForbidUnhandledErrors();
  input.IsAgainstComputer() ? PlayAgainstComputer(trial, input) : PlayAgainstPerson(trial, input);
  trial.PlayOn();
  trial.RequireAnAnswerToPing();
}

}  // namespace
}  // namespace pelmar

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (const auto input = pelmar::Read(pelmar::LinesOf(data, size))) pelmar::Try(*input);
  return 0;
}
