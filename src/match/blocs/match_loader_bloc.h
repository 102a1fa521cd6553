#pragma once

#include <exception>
#include <set>
#include <string>
#include <utility>
#include <variant>

#include "core/blocs/bloc.h"
#include "core/records/match_enums.h"
#include "match/blocs/with_match_uuid.h"
#include "match/forms/topic_message_ai_match.h"
#include "match/forms/topic_message_multiplayer_match.h"
#include "platform/runtime/task.h"

namespace pelmar {

class AppStateLogger;
class IMatchRepository;
class LocalUser;
class MatchBloc;
class MatchUpdater;

/// The states and events of `MatchLoaderBloc`.
struct MatchLoaderBlocTypes {
  struct NotLoaded {};
  struct Loaded {};
  struct MatchUuidState : WithMatchUuid {
    using WithMatchUuid::WithMatchUuid;
  };
  struct Loading : MatchUuidState {
    using MatchUuidState::MatchUuidState;
  };
  /// The loaded match is being replaced by, or loaded again as, this one. An unload stops it: the table is also built
  /// again from an end that the host sent unasked, and a host that unloads meanwhile wants nothing on screen.
  struct Switching : MatchUuidState {
    using MatchUuidState::MatchUuidState;
  };
  struct Error : MatchUuidState {
    Error(std::string matchUuid, std::exception_ptr exception)
        : MatchUuidState(std::move(matchUuid)), Exception(std::move(exception)) {}
    std::exception_ptr Exception;
  };
  using State = std::variant<NotLoaded, Loading, Switching, Loaded, Error>;

  struct Unload {};
  struct ReloadMatch {};
  struct LoadComplete {};
  struct ShowAI {
    TopicMessageAIMatch TMMatch;
  };
  struct SwitchAI {
    TopicMessageAIMatch TMMatch;
  };
  struct MatchUuidEvent : WithMatchUuid {
    using WithMatchUuid::WithMatchUuid;
  };
  struct ShowMultiplayer : MatchUuidEvent {
    using MatchUuidEvent::MatchUuidEvent;
  };
  struct ShowCasual : ShowMultiplayer {
    using ShowMultiplayer::ShowMultiplayer;
  };
  struct ShowBlitz : ShowMultiplayer {
    using ShowMultiplayer::ShowMultiplayer;
  };
  struct SwitchCasual : MatchUuidEvent {
    using MatchUuidEvent::MatchUuidEvent;
  };
  /// The host's copy of the match on screen that says it is over. When the table has gone on past it, with moves that
  /// the host never took, the table is built again from the copy, as a reload would build it. It is the last word on
  /// the match, so a reload that fails, or has failed, loads it in place of the copy that it could not fetch.
  struct HeardEnd {
    TopicMessageMultiplayerMatch TMMatch;
    bool IsBehindTheTable = false;
  };
  struct LoadFailed : MatchUuidEvent {
    LoadFailed(std::exception_ptr exception, std::string matchUuid)
        : MatchUuidEvent(std::move(matchUuid)), Exception(std::move(exception)) {}
    std::exception_ptr Exception;
  };
  using Event = std::variant<Unload, ShowAI, ShowCasual, ShowBlitz, SwitchCasual, SwitchAI, ReloadMatch, HeardEnd,
                             LoadComplete, LoadFailed>;
};

/// Loads, switches, reloads and unloads the match on screen. `Loaded` is the sign that its game may be built.
class MatchLoaderBloc : public MatchLoaderBlocTypes,
                        public Bloc<MatchLoaderBlocTypes::State, MatchLoaderBlocTypes::Event> {
 public:
  MatchLoaderBloc(LocalUser& localUser, MatchBloc& matchBloc, MatchUpdater& matchUpdater,
                  IMatchRepository& matchRepository, AppStateLogger& asl);

  /// For logs: "None" when the state or event carries no uuid.
  static std::string GetMatchUuid(const State& state);
  static std::string GetMatchUuid(const Event& event);

  /// Whether the host, as far as it can tell, has its match on screen in this state: while it is loaded, and while it
  /// is built again, by a reload or from an end that the host sent.
  bool HoldsTheHostsMatch(const State& state) const;

  /// Whether the host has sent an end of this match, whatever became of it: it takes no more moves for the match, even
  /// while the table still shows it as it was before the end is loaded in its place.
  bool HasHeardTheEndOf(const std::string& matchUuid) const { return _endsHeard.contains(matchUuid); }

 protected:
  Option<State> MapEventToState(const Event& event) override;

 private:
  Option<State> ShowAIMatch(const TopicMessageAIMatch& form);
  Option<State> ShowMultiplayerMatch(const std::string& matchUuid);
  Option<State> SwitchAIMatch(const TopicMessageAIMatch& form);
  Option<State> SwitchCasualMatch(const std::string& matchUuid);
  Option<State> Switch(const SwitchCasual& to) { return SwitchCasualMatch(to.MatchUuid); }
  Option<State> Switch(const SwitchAI& to) { return SwitchAIMatch(to.TMMatch); }
  Option<State> ReloadCurrentMatch();
  Option<State> ReloadMatchUuid(const std::string& matchUuid);
  Option<State> RetakeEndedMatch(const HeardEnd& end);
  Option<State> RetakeEndedMatch(const HeardEnd& end, const Error& failed);
  Option<State> KeepEndForLater(const HeardEnd& end, const Switching& switching);
  Option<State> UnloadMatch();
  Option<State> OnLoadComplete();
  bool IsBuildingAgain(const Switching& switching) const;
  Option<State> OnLoadFailed(const MatchUuidState& state, const LoadFailed& loadFailed);

  // Each first waits a frame, so that the state which its transition gives is in place when it goes on.
  Task<> ShowAIMatchAsync(TopicMessageAIMatch form);
  Task<> ShowMultiplayerMatchAsync(std::string matchUuid);
  Task<> SwitchAIMatchAsync(TopicMessageAIMatch form);
  Task<> ReloadMatchUuidAsync(std::string matchUuid);
  /// Clears the match on screen, and loads the form once the scene has settled.
  template <class Form>
  Task<> ReloadFromFormAsync(Form form);
  /// A host keeps no match against the computer that it would give out again: it gave the form with its command.
  Option<TopicMessageAIMatch> GivenAIForm(const std::string& matchUuid) const;

  /// Enters `next` and sees `load` through: its failure is logged under `name` and pushed as `LoadFailed`.
  template <class Next>
  Option<State> Begin(Next next, const char* name, Task<> load);
  Task<> Supervise(const char* name, std::string matchUuid, Task<> load);

  Task<> ClearMatchAndLetTheSceneSettle();
  void LoadMatch(const TopicMessageMatch& form);
  /// False for a load that has been overtaken, which must then leave the blocs alone.
  bool ValidateLoadMatch(const std::string& matchUuid) const;
  Task<> ListenForMatchLoaded(std::string matchUuid);
  void OnMatchNotTaken(const std::string& matchUuid, const std::exception_ptr& error);

  LocalUser& _localUser;
  MatchBloc& _matchBloc;
  MatchUpdater& _matchUpdater;
  IMatchRepository& _matchRepository;
  AppStateLogger& _asl;
  /// The match that was loaded last, and its kind, which a switch asks for even while the blocs have let it go.
  struct OnScreen {
    std::string MatchUuid;
    MatchType Type;
  };
  Option<OnScreen> _onScreen;
  /// The form of the last match against the computer that the host gave to be shown.
  Option<TopicMessageAIMatch> _aiForm;
  /// An end that the host sent while the match was being reloaded: it is loaded if the reload fails.
  Option<TopicMessageMultiplayerMatch> _endForLater;
  std::set<std::string> _endsHeard;
  TaskScope _tasks;
};

}  // namespace pelmar
