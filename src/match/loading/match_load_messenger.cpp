#include "match/loading/match_load_messenger.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/extensions/exception_extensions.h"
#include "core/host/i_topic_message_bus.h"
#include "core/records/local_user.h"
#include "match/actions/game_ui_repository.h"
#include "match/blocs/match_bloc.h"
#include "match/match_extensions.h"

namespace pelmar {
namespace {

using Loader = MatchLoaderBloc;

constexpr TimeSpan kSuccessReplyDelay = 200ms;

TopicMessageAIMatch AIMatchOf(const TopicMessage& tm) {
  auto form = tm.GetDataAs<TopicMessageAIMatch>();
  if (!form || form->Uuid.empty()) throw FormatError("Invalid AI Match format in " + tm.Key());
  return std::move(*form);
}

}  // namespace

MatchLoadMessenger::MatchLoadMessenger(ITopicMessageBus& tmb, MatchLoaderBloc& matchLoaderBloc, MatchBloc& matchBloc,
                                       GameUIRepository& gameUIRepository, LocalUser& localUser)
    : _tmb(tmb),
      _matchLoaderBloc(matchLoaderBloc),
      _matchBloc(matchBloc),
      _gameUIRepository(gameUIRepository),
      _localUser(localUser) {}

void MatchLoadMessenger::Start() {
  _loadedMatches = _matchLoaderBloc.When<Loader::Loaded>().Subscribe([this](const Loader::Loaded&) {
    if (const auto match = _matchBloc.CurrentMatch()) _gameUIRepository.MatchLoaded(*match, _localUser.Uuid());
  });
}

void MatchLoadMessenger::HandleLoadMatchMessage(const TopicMessage& tm) {
  const Command command{.MatchUuid = tm.MatchUuid(), .ReplyId = tm.RequestId()};
  const auto key = tm.Key();
  if (key == "LOAD_AI_GAME") LoadNewMatch(command, Loader::ShowAI{AIMatchOf(tm)});
  if (key == "LOAD_CASUAL_GAME") LoadNewMatch(command, Loader::ShowCasual(command.MatchUuid));
  if (key == "LOAD_BLITZ_GAME") LoadNewMatch(command, Loader::ShowBlitz(command.MatchUuid));
  if (key == "SWITCH_AI_GAME") SwitchMatch(command, Loader::SwitchAI{AIMatchOf(tm)});
  if (key == "SWITCH_CASUAL_GAME") SwitchMatch(command, Loader::SwitchCasual(command.MatchUuid));
  if (key == "UNLOAD_GAME") _matchLoaderBloc.PushEvent(Loader::Unload{});
}

// The reply is decided by the loader's next state, so when loading starts and not when it ends.
template <class IsRequired, class IsUnmoved>
void MatchLoadMessenger::PushFrom(const Command& command, const Loader::Event& loadEvent, IsRequired isRequired,
                                  IsUnmoved isUnmoved, const char* refusal) {
  if (!isRequired(_matchLoaderBloc.CurrentState())) return SendFailedLoadReply(command, refusal);
  _tasks.Start(HandleMatchLoaded(command, _matchLoaderBloc.OnStateChanges().SkipWhile(isUnmoved).First()));
  _matchLoaderBloc.PushEvent(loadEvent);
}

void MatchLoadMessenger::LoadNewMatch(const Command& command, const Loader::Event& loadEvent) {
  const auto isEmpty = [](const Loader::State& state) { return Is<Loader::NotLoaded>(state); };
  PushFrom(command, loadEvent, isEmpty, isEmpty, "Match already loaded");
}

// While the match on screen is built again, by a reload or from an end that the host sent, the host still has it on
// screen, and may switch from it. That build does not answer the switch, unless it is of the match asked for.
void MatchLoadMessenger::SwitchMatch(const Command& command, const Loader::Event& loadEvent) {
  const auto holdsIt = [this](const Loader::State& state) { return _matchLoaderBloc.HoldsTheHostsMatch(state); };
  const auto isUnmoved = [holdsIt, uuid = command.MatchUuid](const Loader::State& state) {
    return holdsIt(state) && !(Is<Loader::Switching>(state) && Loader::GetMatchUuid(state) == uuid);
  };
  PushFrom(command, loadEvent, holdsIt, isUnmoved, "Match not loaded");
}

Task<> MatchLoadMessenger::HandleMatchLoaded(Command command, Task<Loader::State> nextState) {
  const auto state = co_await nextState;
  const auto result = GetMatchLoadResult(state, command.MatchUuid);
  if (!result.IsSuccess) co_return SendFailedLoadReply(command, result.Reason);
  _tasks.Start(SendLoadReply(command));
}

MatchLoadMessenger::LoadResult MatchLoadMessenger::GetMatchLoadResult(const Loader::State& state,
                                                                      const std::string& matchUuid) const {
  if (const auto* error = As<Loader::Error>(state)) {
    return {false, fmt::format("Error loading match {0}", ExceptionExtensions::Log(error->Exception))};
  }
  if (Is<Loader::Loaded>(state)) {
    const auto held = MatchExtensions::GetMatchUuid(_matchBloc.CurrentMatch());
    return held == matchUuid ? LoadResult{true} : LoadResult{false, "Match already loaded " + matchUuid + " " + held};
  }
  const auto* loading = As<Loader::MatchUuidState>(state);
  return loading && loading->MatchUuid == matchUuid ? LoadResult{true} : LoadResult{false, "Match could not be loaded"};
}

Task<> MatchLoadMessenger::SendLoadReply(Command command) {
  auto pause = Delay(kSuccessReplyDelay);
  co_await pause;
  SendReply("GAME_LOAD_SUCCESS", command, {true, ""});
}

void MatchLoadMessenger::SendFailedLoadReply(const Command& command, const std::string& reason) {
  SendReply("GAME_LOAD_FAILURE", command, {false, reason});
}

void MatchLoadMessenger::SendReply(const char* key, const Command& command, const LoadResult& result) {
  const Data data(Json{{"success", result.IsSuccess}, {"reason", result.Reason}});
  _tmb.SendMessage(
      TopicMessage(Topics::kGameUI, key, {.ReplyId = command.ReplyId, .MatchUuid = command.MatchUuid, .Data = data}));
}

}  // namespace pelmar
