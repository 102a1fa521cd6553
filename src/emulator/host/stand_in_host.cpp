/*
 * Answers the JSON texts of one module and pushes it the notices that the store holds for its
 * player. Send handles a text completely before it returns, but whatever goes out is queued and
 * raised in a later frame. Handle tries the duties of the app first and then the ServiceDesk.
 * Meanwhile WatchStore polls for notices numbered above `_lastNotice`. FollowPlayer sets whose
 * notices those are, and nothing is polled before it has a player.
 */
#include "emulator/host/stand_in_host.h"

#include <map>

#include <nlohmann/json.hpp>

#include "core/host/topic_message_serializer.h"
#include "core/logs/remote.h"
#include "emulator/host/host_store.h"
#include "emulator/host/player_service.h"
#include "emulator/host/refusal.h"
#include "emulator/host/service_desk.h"
#include "platform/device/storage/files.h"
#include "platform/runtime/frame_loop.h"

namespace pelmar {
namespace {

using enum TopicMessageExceptionType;

/// A match tells the server's time as it leaves, however long it has waited in the store.
TopicMessage WithServerTime(const TopicMessage& tm) {
  if (!tm.MatchesTopicKeyPattern(Topics::kMatch, "DATA")) return tm;
  Json form = tm.Data().AsJson();
  form["server_time"] = ToIsoText(UtcNow());
  return tm.CopyWith({.Data = Data(std::move(form))});
}

}  // namespace

// The watcher is started in `_tasks`, which is declared last and so destroyed first, while the
// fields that the watcher uses still exist.
StandInHost::StandInHost(HostStore& store) : _store(store) { _tasks.Start(WatchStore()); }

void StandInHost::Send(std::string text) {
  // Raised before parsing, so that even a text that cannot be read is heard.
  OnHeard.Raise(text);
  RunReportingErrors([&] {
    const auto tm = TopicMessageJsonConverter::Read(ParseJson(text));
    const auto answer = Answer(tm);
    // A message without a request id is carried out all the same; only its answer is dropped.
    if (!tm.RequestId().empty()) Deliver(answer.CopyWith({.ReplyId = tm.RequestId()}));
  });
}

User StandInHost::SignIn(const std::string& username) {
  auto user = PlayerService::Lookup(_store, username);
  // Done before the module has sent anything, so that Matches() acts for this user at once.
  FollowPlayer(user.Uuid);
  const Json ping{{"topic", Topics::kGameUI}, {"key", "PING"}, {"pid", user.Uuid}, {"username", user.Username}};
  _tasks.Start(DeliverText(DumpJson(ping)));
  return user;
}

void StandInHost::Open(const std::string& matchUuid) {
  const auto match = Matches().Get(matchUuid);
  // Accept commits and pushes even when it changes nothing, so it is left out for a match already
  // under way. The copy read above still serves Load, which needs only its uuid and whether it is
  // blitz.
  if (match.Form.Status == MultiplayerMatchStatus::Matching) Matches().Accept(matchUuid);
  Load(match);
}

// Turns every standard exception into an error reply. A refusal keeps its own code, a failure of
// the file is reported as a lock not obtained, and the rest as an unknown server error.
TopicMessage StandInHost::Answer(const TopicMessage& tm) {
  try {
    return Handle(tm);
  } catch (const TopicMessageException& refusal) {
    return Refuse(tm, refusal);
  } catch (const IoError& error) {
    // Most likely the other window holds the store, and a module tries this code again.
    return Refuse(tm, Refusal(CouldNotObtainMutexLock, error.what()));
  } catch (const std::exception& error) {
    return Refuse(tm, Refusal(UnknownServer, error.what()));
  }
}

TopicMessage StandInHost::Handle(const TopicMessage& tm) {
  const auto& sender = tm.Session()->LocalUserUuid;
  if (!sender.empty()) FollowPlayer(sender);  // Until the module has heard of a sign-in, it writes no uuid.
  // Whoever asks for the list is looking at it, and not at a match.
  if (tm.Key() == "LIST") _isLeaving = false;

  if (HandleAsApp(tm)) return ServiceDesk::Acknowledgement();
  // The desk acts for the sender named in this message, while the duties above act for the player
  // being followed.
  return ServiceDesk(_store, sender).Serve(tm).GetOrElse([&] {
    return ServiceDesk::ErrorReply(Refusal(NotFound, "Nobody answers " + tm.TopicKeyPair()));
  });
}

bool StandInHost::HandleAsApp(const TopicMessage& tm) {
  const auto matchUuid = tm.MatchUuid();
  // Muting takes its match from the screen, as OnMatchLoaded last recorded it, and not from the
  // message.
  const std::map<std::string, std::function<void()>> duties{
      {"CLIENT.GAME_UI:GAME_READY", [&] { Command("GAME_READY_ACK"); }},
      {"CLIENT.GAME_UI:MATCH_LOADED", [&] { OnMatchLoaded(matchUuid); }},
      {"CLIENT.GAME_UI:EXIT_GAME", [&] { LeaveMatch(); }},
      {"CLIENT.GAME_UI:PROMPT_RESIGN", [&] { Matches().Quit(matchUuid); }},
      {"CLIENT.GAME_UI:PROMPT_MUTE", [&] { Matches().Mute(_matchOnScreen); }},
      {"CLIENT.GAME_UI:PROMPT_DELETE_MULTIPLAYER_MATCH", [&] { DeleteMatch(matchUuid); }},
      {"CLIENT.GAME_UI:PROMPT_DELETE_AI_MATCH", [&] { LeaveMatch(); }},
      {"CLIENT.MATCH:REMATCH_CASUAL", [&] { Command("SWITCH_CASUAL_GAME", Matches().Rematch(matchUuid).Form.Uuid); }},
      {"CLIENT.MATCH:PLAY_AGAIN", [&] { PlayAgain(matchUuid); }},
  };
  const auto duty = duties.find(tm.TopicKeyPair());
  if (duty != duties.end()) duty->second();
  return duty != duties.end();
}

TopicMessage StandInHost::Refuse(const TopicMessage& tm, const TopicMessageException& refusal) const {
  // Nobody will read the answer to a message that is no request.
  if (tm.RequestId().empty()) Remote::Log(*this, "Refused " + tm.TopicKeyPair(), LogSeverity::Warning, refusal.what());
  return ServiceDesk::ErrorReply(refusal);
}

void StandInHost::OnMatchLoaded(const std::string& matchUuid) {
  _matchOnScreen = matchUuid;
  // If the player leaves during a load, the first "UNLOAD_GAME" is ignored; once the match reports
  // itself loaded, it is sent again. The exchange clears the flag, so the next load is left alone.
  if (std::exchange(_isLeaving, false)) Command("UNLOAD_GAME");
}

void StandInHost::LeaveMatch() {
  _isLeaving = true;
  Command("UNLOAD_GAME");
}

void StandInHost::DeleteMatch(const std::string& matchUuid) {
  // A match still being played is not hidden, but the module leaves it all the same. If Hide
  // throws, the module stays where it is.
  Matches().Hide(matchUuid);
  LeaveMatch();
}

void StandInHost::PlayAgain(const std::string& matchUuid) {
  // Comes first, so that a refused rematch leaves the present game loaded.
  const auto next = Matches().Rematch(matchUuid);
  Command("UNLOAD_GAME");
  Load(next);
}

void StandInHost::Load(const StoredMatch& match) {
  // Otherwise a leave that is still pending would unload this match as soon as it had loaded.
  _isLeaving = false;
  Command(match.IsBlitz() ? "LOAD_BLITZ_GAME" : "LOAD_CASUAL_GAME", match.Form.Uuid);
}

void StandInHost::Command(const char* key, const std::string& matchUuid) {
  Deliver({Topics::kGameUI, key, {.MatchUuid = matchUuid}});
}

void StandInHost::FollowPlayer(const std::string& playerUuid) {
  // Moving `_lastNotice` again for the same player would skip notices that have not been passed on
  // yet.
  if (playerUuid == _playerUuid) return;
  // A new player hears only what is posted from now on: if the last number is 40, his first notice
  // is 41 or later.
  _lastNotice = _store.LastNoticeNumber();
  _playerUuid = playerUuid;
}

Task<> StandInHost::WatchStore() {
  while (true) {
    auto pause = DelayRealtime(kPushInterval);
    co_await pause;
    // An error is reported inside the loop, because one that escaped would end the watching for
    // good.
    if (!_playerUuid.empty()) RunReportingErrors([this] { PassNoticesOn(); });
  }
}

void StandInHost::PassNoticesOn() {
  // Ends blitz matches even while no module sends anything. The notices this posts are picked up
  // in the same pass.
  Matches().ExpireOverdueMatches();
  for (const auto& notice : _store.NoticesAfter(_lastNotice, _playerUuid)) {
    // Moved on before delivery, so that a notice whose delivery throws is not repeated at every
    // pass.
    _lastNotice = notice.Number;
    Deliver(notice.Message);
  }
}

void StandInHost::Deliver(const TopicMessage& tm) { _tasks.Start(DeliverText(WithServerTime(tm).ToJson())); }

// A module is never answered from inside its own call.
Task<> StandInHost::DeliverText(std::string text) {
  // The text is a parameter by value, so the coroutine owns it across the wait, after the caller's
  // string is gone.
  auto frame = NextFrame();
  co_await frame;
  OnText.Raise(text);
}

}  // namespace pelmar
