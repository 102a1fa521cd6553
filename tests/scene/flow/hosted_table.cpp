/*
 * Plays the host for the table under test. Commands and match copies go to the client as JSON
 * messages, and HostMatch::ToJson writes a copy in the host's form. After each step of the client,
 * Serve collects what the module has sent, keeps it for Sent and queues what wants an answer.
 * Answer then replies from the stored matches and refusals, unless the host is set to be slow.
 */
#include "scene/flow/hosted_table.h"

#include "core/logs/app_state_logger.h"
#include "harness/editions.h"
#include "platform/runtime/frame_loop.h"
#include "platform/ui/scene/lifetime_scope.h"

namespace pelmar {
namespace {

Json PlayerForm(const char* uuid, const HostMatch::Seat& seat) {
  return {
      {"player_uuid", uuid}, {"username", uuid}, {"access_mask", 1}, {"status", seat.Status}, {"score", seat.Score}};
}

}  // namespace

Json HostMatch::ToJson() const {
  constexpr int kToMedium = 0x200;
  Json form{{"match_uuid", Uuid},
            {"updated", Updated.empty() ? ToIsoText(UtcNow()) : Updated},
            {"mask", int{Type} | Rules | kToMedium},
            {"step", Position.empty() ? 0 : Step},
            {"player_uuid", "me"},
            {"status", Status},
            {"active_player_uuid", IsMyTurn ? "me" : "them"},
            {"players", {{"me", PlayerForm("me", Mine)}, {"them", PlayerForm("them", Theirs)}}},
            {"server_time", ToIsoText(UtcNow())},
            {"expires", ToIsoText(UtcNow() + 60s)},
            {"timeout", 60}};
  // Without match_data the table sees a match that nobody has dealt, and its step is 0.
  if (Position.empty()) return form;
  const auto event = [this](const std::string& key, const std::string& position, bool isMyTurn, int step) {
    return Json{{"g", fmt::format("r:2;t:{:d};z:{};{}", isMyTurn, step, position)}, {"e", key}, {"matchUUID", Uuid}};
  };
  Json events = Json::array();
  if (Turn.empty()) events.push_back(event("NTNN", Position, IsMyTurn, Step));
  // The last stored step gets the number Step: with Step 16 and seven entries they run from 16 - 7
  // + 1 = 10 to 16.
  for (int i = 0; i < std::ssize(Turn); ++i)
    events.push_back(event(Turn[i].Key, Turn[i].Position, Turn[i].IsMyTurn, Step - std::ssize(Turn) + 1 + i));
  form["match_data"] = {{"ges", events}, {"o", !Turn.empty()}, {"id", "me"}};
  return form;
}

HostedTable::HostedTable() : _driver(Editions().at("hosted"), {.DataFolder = _folder.Path(), .Seed = 1}) {
  // All members exist by now, the subscription to Stepped included, so requests made during these
  // first steps are already served.
  _client.Step(kSecond / 2);
  Command("GAME_READY_ACK");
  _client.Step();
}

void HostedTable::Command(const std::string& key, const std::string& matchUuid, const Json& data) {
  _client.Host(DumpJson({{"topic", "CLIENT.GAME_UI"},
                         {"key", key},
                         {"mid", matchUuid},
                         {"data", data},
                         {"pid", "me"},
                         {"username", "me"}}));
}

void HostedTable::StartLoading(const HostMatch& match) {
  // Stored before the command goes out, because the table may fetch the match by its id. A
  // computer match is not fetched but travels within the command.
  _matches[match.Uuid] = match;
  if (match.Type == HostMatch::Computer) return Command("LOAD_AI_GAME", match.Uuid, match.ToJson());
  Command(match.Type == HostMatch::Blitz ? "LOAD_BLITZ_GAME" : "LOAD_CASUAL_GAME", match.Uuid);
}

Screen HostedTable::Load(const HostMatch& match) {
  StartLoading(match);
  return Settle();
}

void HostedTable::Push(const HostMatch& match) {
  _matches[match.Uuid] = match;
  _client.Host(DumpJson({{"topic", "CLIENT.MATCH"}, {"key", "DATA"}, {"mid", match.Uuid}, {"data", match.ToJson()}}));
}

Screen HostedTable::Settle() {
  // A message just sent may not have stirred the table yet, and WaitForRest alone could then
  // return too early.
  for (int frame = 0; frame < kSecond; ++frame) _client.Step();
  return _client.WaitForRest();
}

std::vector<Json> HostedTable::Sent(const std::string& key) const {
  std::vector<Json> data;
  for (const Json& message : _sent) {
    // A message without data still adds a null entry, so the size of the result is the number of
    // messages.
    if (message["key"] == key) data.push_back(message.value("data", Json()));
  }
  return data;
}

std::vector<std::string> HostedTable::TakeErrors() {
  auto errors = _client.TakeErrors();
  std::erase_if(errors, [](const std::string& error) { return error.starts_with("REMOTE: AvatarRepository"); });
  return errors;
}

std::string HostedTable::AppStateLog() {
  return _driver.GetShell().Stage().Root().Find<LifetimeScope>()->Services().Resolve<AppStateLogger>().Flush();
}

std::vector<Vec2> HostedTable::PathOf(const std::string& bone, Vec2 target) {
  const Vec2 start = CenterOf(bone);
  return {start, start - Vec2(0, 20), target + Vec2(0, 1), target};
}

void HostedTable::Serve() {
  for (const std::string& text : _client.TakeToHost()) {
    // The reference holds only until the next emplace_back, so the queue takes a copy.
    const Json& message = _sent.emplace_back(ParseJson(text));
    if (!message.value("requestid", "").empty()) _unanswered.push_back(message);
  }
  if (_isHostSlow) return;
  // The queue is emptied before the answers go out, so each request is answered once, in the order
  // of arrival.
  for (const Json& request : std::exchange(_unanswered, {})) Answer(request);
}

void HostedTable::Answer(const Json& request) {
  const std::string key = request["key"];
  // Looked up when the answer is due, so a refusal set while a request waits still applies to it.
  // It comes before GET, so a fetch can be refused too.
  if (const auto refusal = _refusals.find(key); refusal != _refusals.end()) {
    return Reply(request, "CLIENT.ACK", "ERROR", {{"code", refusal->second}, {"error", "Refused"}});
  }
  // The at call throws for a match that the test has neither loaded, pushed nor served.
  if (key == "GET") return Reply(request, "CLIENT.MATCH", "DATA", _matches.at(request["mid"]).ToJson());
  Reply(request, "CLIENT.ACK", "OK", Json::object());
}

// The replyid repeats the requestid, which ties the answer to its request.
void HostedTable::Reply(const Json& request, const std::string& topic, const std::string& key, const Json& data) {
  _client.Host(DumpJson(
      {{"topic", topic}, {"key", key}, {"mid", request["mid"]}, {"replyid", request["requestid"]}, {"data", data}}));
}

}  // namespace pelmar
