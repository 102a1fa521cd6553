/*
 * Runs match loads as tasks beside a state machine. A transition enters `Loading` or `Switching`
 * and starts a task, which gets a form, from its command or the repository, and hands it to
 * `MatchUpdater`. A listener then waits until `MatchBloc` holds that match and pushes
 * `LoadComplete`; failures come back as `LoadFailed`. Tasks are not cancelled when another load or
 * an unload overtakes them, so they compare their uuid with the current state after waiting and
 * give up when it no longer fits.
 */
#include "match/blocs/match_loader_bloc.h"

#include <fmt/format.h>

#include "core/logs/app_state_logger.h"
#include "core/logs/remote.h"
#include "core/records/local_user.h"
#include "core/timing.h"
#include "match/blocs/match_bloc.h"
#include "match/forms/match_conversion.h"
#include "match/match_updater.h"
#include "match/repository/i_match_repository.h"

namespace pelmar {
namespace {

// Returns a reference into `fetched`, so the caller must keep that option alive while it uses the
// form. An empty fetch throws, which `Supervise` turns into `LoadFailed`.
const TopicMessageMatch& Required(const Option<TopicMessageMultiplayerMatch>& fetched, const std::string& matchUuid) {
  if (!fetched) throw Error("Match fetch failed " + matchUuid);
  return *fetched;
}

std::string UuidOrNone(const WithMatchUuid* holder) { return holder ? holder->MatchUuid : AppStateLogger::None; }

}  // namespace

MatchLoaderBloc::MatchLoaderBloc(LocalUser& localUser, MatchBloc& matchBloc, MatchUpdater& matchUpdater,
                                 IMatchRepository& matchRepository, AppStateLogger& asl)
    : Bloc(NotLoaded{}),
      _localUser(localUser),
      _matchBloc(matchBloc),
      _matchUpdater(matchUpdater),
      _matchRepository(matchRepository),
      _asl(asl) {}

std::string MatchLoaderBloc::GetMatchUuid(const State& state) { return UuidOrNone(As<MatchUuidState>(state)); }

std::string MatchLoaderBloc::GetMatchUuid(const Event& event) { return UuidOrNone(As<MatchUuidEvent>(event)); }

// `ShowCasual` and `ShowBlitz` have no rows of their own and go through their base,
// `ShowMultiplayer`. A repeated show during `Loading` is ignored, while pairs that no row names,
// such as `ReloadMatch` during `Loading`, end in `InvalidTransition`. A switch during `Switching`
// is taken only while the match on screen is being built again, not while another one is on its
// way.
Option<MatchLoaderBloc::State> MatchLoaderBloc::MapEventToState(const Event& event) {
  // Noted before the transition is chosen, so `HasHeardTheEndOf` answers true even when the state
  // then ignores the end.
  if (const auto* end = As<HeardEnd>(event)) _endsHeard.insert(end->TMMatch.Uuid);
  // clang-format off
  return Visit(event, CurrentState(),
      [&](const ShowAI& show, const NotLoaded&)              { return ShowAIMatch(show.TMMatch); },
      [&](const ShowAI&, const Loading&)                     { return Stay(); },
      [&](const ShowAI& show, const Loaded&)                 { return SwitchAIMatch(show.TMMatch); },
      [&](const ShowMultiplayer& show, const NotLoaded&)     { return ShowMultiplayerMatch(show.MatchUuid); },
      [&](const ShowMultiplayer&, const Loading&)            { return Stay(); },
      [&](const SwitchCasual& to, const Switching& at)       { return IsBuildingAgain(at) ? Switch(to) : Stay(); },
      [&](const SwitchCasual& to, const Loaded&)             { return Switch(to); },
      [&](const SwitchAI& to, const Switching& at)           { return IsBuildingAgain(at) ? Switch(to) : Stay(); },
      [&](const SwitchAI& to, const Loaded&)                 { return Switch(to); },
      [&](const ReloadMatch&, const Loaded&)                 { return ReloadCurrentMatch(); },
      [&](const ReloadMatch&, const Error& failed)           { return ReloadMatchUuid(failed.MatchUuid); },
      [&](const HeardEnd& end, const Loaded&)                { return RetakeEndedMatch(end); },
      [&](const HeardEnd& end, const Error& failed)          { return RetakeEndedMatch(end, failed); },
      [&](const HeardEnd& end, const Switching& to)          { return KeepEndForLater(end, to); },
      [&](const HeardEnd&, const auto&)                      { return Stay(); },
      [&](const LoadComplete&, const Loading&)               { return OnLoadComplete(); },
      [&](const LoadComplete&, const Switching&)             { return OnLoadComplete(); },
      [&](const Unload&, const Loaded&)                      { return UnloadMatch(); },
      [&](const Unload&, const Error&)                       { return UnloadMatch(); },
      [&](const Unload&, const Switching&)                   { return UnloadMatch(); },
      [&](const Unload&, const auto&)                        { return Stay(); },
      [&](const LoadFailed& failure, const MatchUuidState& at) { return OnLoadFailed(at, failure); },
      [&](const LoadFailed&, const auto&)                    { return Stay(); },
      [&](const auto&, const auto&)                          { return InvalidTransition(event); });
  // clang-format on
}

template <class Next>
Option<MatchLoaderBloc::State> MatchLoaderBloc::Begin(Next next, const char* name, Task<> load) {
  // `Supervise` takes its own copy of the uuid here, before `next` is moved into the returned
  // state.
  _tasks.Start(Supervise(name, next.MatchUuid, std::move(load)));
  return State(std::move(next));
}

Task<> MatchLoaderBloc::Supervise(const char* name, std::string matchUuid, Task<> load) {
  try {
    co_await load;
  } catch (const std::exception& error) {
    Remote::Log(*this, name, ExceptionExtensions::Log(error));
    // The uuid goes along so that `OnLoadFailed` can tell a failure of the current load from one
    // that was overtaken.
    PushEvent(LoadFailed(std::current_exception(), matchUuid));
  }
}

Option<MatchLoaderBloc::State> MatchLoaderBloc::ShowAIMatch(const TopicMessageAIMatch& form) {
  // Kept for `ReloadMatchUuid`, which builds this match again from the form instead of fetching
  // it.
  _aiForm = form;
  return Begin(Loading(form.Uuid), "ShowAIMatch", ShowAIMatchAsync(form));
}

Task<> MatchLoaderBloc::ShowAIMatchAsync(TopicMessageAIMatch form) {
  auto frame = NextFrame();
  co_await frame;
  LoadMatch(form);
}

Option<MatchLoaderBloc::State> MatchLoaderBloc::ShowMultiplayerMatch(const std::string& matchUuid) {
  return Begin(Loading(matchUuid), "ShowMultiplayerMatch", ShowMultiplayerMatchAsync(matchUuid));
}

Task<> MatchLoaderBloc::ShowMultiplayerMatchAsync(std::string matchUuid) {
  _asl.Log("MLB: ShowMP: Start");
  auto frame = NextFrame();
  co_await frame;
  // The state may have changed during the wait. The same check follows the fetch, where a load
  // that was overtaken ends quietly, before `Required` could report a failure for it.
  if (!ValidateLoadMatch(matchUuid)) co_return;
  _asl.Log("MLB: ShowMP: Game Scene Loaded");

  auto fetch = _matchRepository.FetchMultiplayerMatch(matchUuid);
  const auto fetched = co_await fetch;
  if (!ValidateLoadMatch(matchUuid)) co_return;
  _asl.Log("MLB: ShowMP: Match Fetched");
  LoadMatch(Required(fetched, matchUuid));
}

// With match "a" loaded, a reload enters `Switching("a")` and this stays true. A switch to "b"
// makes it false, since `_onScreen` names "a" until "b" has loaded.
bool MatchLoaderBloc::HoldsTheHostsMatch(const State& state) const {
  const auto* switching = As<Switching>(state);
  return Is<Loaded>(state) || (switching && IsBuildingAgain(*switching));
}

// A reload, or the end that the host sent, builds the match on screen again: for the host it is still there.
bool MatchLoaderBloc::IsBuildingAgain(const Switching& switching) const {
  return _onScreen && _onScreen->MatchUuid == switching.MatchUuid;
}

Option<MatchLoaderBloc::State> MatchLoaderBloc::OnLoadComplete() {
  // The load succeeded, so an end kept in case it failed is no longer needed. Left in place, it
  // could be loaded after a later failure for the same match.
  _endForLater = Nothing;
  // `_onScreen` changes only here and in `UnloadMatch`. Through a switch or a failed load it keeps
  // naming the match loaded before.
  if (const auto match = _matchBloc.CurrentMatch()) _onScreen = OnScreen{(*match)->Uuid, (*match)->Type()};
  return Become<Loaded>();
}

Option<MatchLoaderBloc::State> MatchLoaderBloc::SwitchAIMatch(const TopicMessageAIMatch& form) {
  // A match against the computer replaces only another of its kind. With a casual match on screen
  // the command is ignored, and `_aiForm` stays as it was.
  if (!_onScreen || _onScreen->Type != MatchType::AI) return Stay();
  _aiForm = form;
  return Begin(Switching(form.Uuid), "SwitchAIMatch", SwitchAIMatchAsync(form));
}

Task<> MatchLoaderBloc::SwitchAIMatchAsync(TopicMessageAIMatch form) { return ReloadFromFormAsync(std::move(form)); }

template <class Form>
Task<> MatchLoaderBloc::ReloadFromFormAsync(Form form) {
  auto frame = NextFrame();
  co_await frame;
  // Checked before clearing, because an overtaken load would otherwise take away a match that is
  // not its own. `LoadMatch` checks once more after the cushion.
  if (!ValidateLoadMatch(form.Uuid)) co_return;
  auto cushion = ClearMatchAndLetTheSceneSettle();
  co_await cushion;
  LoadMatch(form);
}

Option<MatchLoaderBloc::State> MatchLoaderBloc::SwitchCasualMatch(const std::string& matchUuid) {
  // The type comes from `_onScreen` and not from `MatchBloc`, which is empty for part of a switch.
  return _onScreen && _onScreen->Type == MatchType::Casual ? ReloadMatchUuid(matchUuid) : Stay();
}

Option<MatchLoaderBloc::State> MatchLoaderBloc::ReloadCurrentMatch() {
  const auto match = _matchBloc.CurrentMatch();
  return match ? ReloadMatchUuid((*match)->Uuid) : Stay();
}

// Serves reloads of the same match and switches to another. If `_aiForm` is for "a", then "a" is
// built from that form without a fetch, and "b" is fetched from the repository.
Option<MatchLoaderBloc::State> MatchLoaderBloc::ReloadMatchUuid(const std::string& matchUuid) {
  if (const auto form = GivenAIForm(matchUuid))
    return Begin(Switching(matchUuid), "ReloadMatchUuid", SwitchAIMatchAsync(*form));
  return Begin(Switching(matchUuid), "ReloadMatchUuid", ReloadMatchUuidAsync(matchUuid));
}

Task<> MatchLoaderBloc::ReloadMatchUuidAsync(std::string matchUuid) {
  auto frame = NextFrame();
  co_await frame;
  auto fetch = _matchRepository.FetchMultiplayerMatch(matchUuid);
  const auto fetched = co_await fetch;
  // `form` refers into `fetched`, which lives in the coroutine until its end, so it remains valid
  // across the cushion below. The fetch comes before the clearing, so the old match stays in place
  // if the fetch fails.
  const auto& form = Required(fetched, matchUuid);
  if (!ValidateLoadMatch(matchUuid)) co_return;

  auto cushion = ClearMatchAndLetTheSceneSettle();
  co_await cushion;
  LoadMatch(form);
}

Option<MatchLoaderBloc::State> MatchLoaderBloc::RetakeEndedMatch(const HeardEnd& end) {
  const auto& form = end.TMMatch;
  // An end that the table has not gone past needs no rebuilding here. When `MatchBloc` holds no
  // match its uuid reads as "None", which also leads to `Stay`.
  if (!end.IsBehindTheTable || MatchBloc::GetMatchUuid(_matchBloc.CurrentState()) != form.Uuid) return Stay();
  return Begin(Switching(form.Uuid), "RetakeEnd", ReloadFromFormAsync(form));
}

// The end takes the place of the failed load, and the reload prompt with it.
Option<MatchLoaderBloc::State> MatchLoaderBloc::RetakeEndedMatch(const HeardEnd& end, const Error& failed) {
  // `IsBehindTheTable` plays no part here: after a failed load the end is taken whenever the uuid
  // fits.
  if (failed.MatchUuid != end.TMMatch.Uuid) return Stay();
  return Begin(Switching(failed.MatchUuid), "RetakeEnd", ReloadFromFormAsync(end.TMMatch));
}

// A reload is on its way, and most likely brings the same end. Should it fail, the end is loaded in its place.
Option<MatchLoaderBloc::State> MatchLoaderBloc::KeepEndForLater(const HeardEnd& end, const Switching& switching) {
  // A later end for the same match replaces the one kept before. An end of some other match is not
  // kept.
  if (switching.MatchUuid == end.TMMatch.Uuid) _endForLater = end.TMMatch;
  return Stay();
}

Option<TopicMessageAIMatch> MatchLoaderBloc::GivenAIForm(const std::string& matchUuid) const {
  if (_aiForm && _aiForm->Uuid == matchUuid) return _aiForm;
  return Nothing;
}

// Not a coroutine: the match is cleared at the call itself, and the returned task is only the
// delay that follows.
Task<> MatchLoaderBloc::ClearMatchAndLetTheSceneSettle() {
  _matchUpdater.ClearMatch();
  return DelayRealtime(Timing::SwitchMatchCushion);
}

// A running load is not stopped here. It finds `NotLoaded` at its next `ValidateLoadMatch` and
// gives up. `_aiForm` and `_endsHeard` outlive the unload.
Option<MatchLoaderBloc::State> MatchLoaderBloc::UnloadMatch() {
  _endForLater = Nothing;
  _onScreen = Nothing;
  _matchUpdater.ClearMatch();
  return Become<NotLoaded>();
}

Option<MatchLoaderBloc::State> MatchLoaderBloc::OnLoadFailed(const MatchUuidState& state,
                                                             const LoadFailed& loadFailed) {
  // A failure for "a" that arrives while "b" is loading belongs to an overtaken load and must not
  // put "b" into `Error`.
  if (loadFailed.MatchUuid != state.MatchUuid) return Stay();
  // The exchange empties `_endForLater` before the retry, so a kept end is tried once. If that
  // load fails too, nothing is left to take and the state becomes `Error`, unless another end was
  // kept meanwhile.
  if (auto end = std::exchange(_endForLater, Nothing); end && end->Uuid == state.MatchUuid) {
    Remote::Log(*this, "OnLoadFailed", "match_uuid:" + state.MatchUuid + " loads the end that came meanwhile");
    return Begin(Switching(state.MatchUuid), "RetakeEnd", ReloadFromFormAsync(*std::move(end)));
  }
  Remote::Log(*this, "OnLoadFailed",
              fmt::format("state:{0} match_uuid:{1} exc:{2}", FullName(HeldType(CurrentState())), state.MatchUuid,
                          ExceptionExtensions::Log(loadFailed.Exception)));
  return Become<Error>(state.MatchUuid, loadFailed.Exception);
}

void MatchLoaderBloc::LoadMatch(const TopicMessageMatch& form) {
  _asl.Log("MLB: LoadMatch " + form.Uuid);
  if (!ValidateLoadMatch(form.Uuid)) {
    return _asl.Log(fmt::format("MLB: LoadMatch Not Valid TM:{0} State:{1} ({2})", form.Uuid,
                                GetMatchUuid(CurrentState()), FullName(HeldType(CurrentState()))));
  }
  _matchUpdater.LoadNewMatch(*MatchConversion::ToMatchTurn(form, _localUser.Uuid()));
  // Started without `Supervise`, so the listener has to catch its own failure and push
  // `LoadFailed` itself.
  _tasks.Start(ListenForMatchLoaded(form.Uuid));
}

// `Error` carries a uuid too but does not count, so a load cannot go on once its failure has been
// accepted.
bool MatchLoaderBloc::ValidateLoadMatch(const std::string& matchUuid) const {
  const auto& state = CurrentState();
  return (Is<Loading>(state) || Is<Switching>(state)) && GetMatchUuid(state) == matchUuid;
}

Task<> MatchLoaderBloc::ListenForMatchLoaded(std::string matchUuid) {
  // Active and ended matches both count, as both are `MatchState`. The second condition keeps an
  // overtaken load from pushing `LoadComplete`, an event without a uuid that would be taken for
  // the current load.
  const auto holdsIt = [this, matchUuid](const MatchBloc::MatchState& held) {
    return held.Match->Uuid == matchUuid && ValidateLoadMatch(matchUuid);
  };
  // The timeout runs on the unscaled clock, so changes to the game's time scale do not stretch or
  // shorten it.
  auto taken = _matchBloc.When<MatchBloc::MatchState>().Where(holdsIt).First(Timing::LoadMatchTimeout, Clock::Unscaled);
  try {
    co_await taken;
  } catch (const std::exception&) {
    co_return OnMatchNotTaken(matchUuid, std::current_exception());
  }
  _asl.Log("MLB: MatchLoaded " + matchUuid);
  PushEvent(LoadComplete{});
}

// Logs the uuid asked for beside those that the loader and `MatchBloc` hold now, which shows
// whether the load was overtaken or the match was never taken.
void MatchLoaderBloc::OnMatchNotTaken(const std::string& matchUuid, const std::exception_ptr& error) {
  Remote::Log(*this, "ListenForMatchLoaded",
              fmt::format("Orig: {0} State:{1} MatchBloc:{2} {3}", matchUuid, GetMatchUuid(CurrentState()),
                          MatchBloc::GetMatchUuid(_matchBloc.CurrentState()), ExceptionExtensions::Log(error)));
  PushEvent(LoadFailed(error, matchUuid));
}

}  // namespace pelmar
