#pragma once

#include <string>

#include "core/logs/app_state_logger.h"
#include "platform/runtime/subscription.h"

namespace pelmar {

struct BlocTransition;

/// Writes the transitions of the blocs that carry the match on screen to the app-state log, and reports any moment at
/// which they disagree about which match that is.
class BlocWatch {
 public:
  explicit BlocWatch(AppStateLogger& asl);

 private:
  void OnTransition(const BlocTransition& transition);
  void OnMatchTransition(const BlocTransition& transition);
  void OnLoaderTransition(const BlocTransition& transition);
  void OnTurnTransition(const BlocTransition& transition);
  void WriteLine(const BlocTransition& transition);
  void CheckUuids() const;

  AppStateLogger& _asl;
  std::string _matchLoaderBlocUuid = AppStateLogger::None;
  std::string _matchBlocUuid = AppStateLogger::None;
  std::string _gameTurnBlocMatchUuid = AppStateLogger::None;
  std::string _gameTurnBlocGameUuid = AppStateLogger::None;
  Subscription _transitions;
};

/// The app-state log as the editions register it: its bloc watch begins and ends with it.
class WatchingAppStateLogger : public AppStateLogger {
  BlocWatch _watch{*this};
};

}  // namespace pelmar
