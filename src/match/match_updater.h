#pragma once

#include <string>

namespace pelmar {

class GameTurnBloc;
class IMatchTurn;
class Match;
class MatchBloc;
struct GameData;

/// The only writer of whole matches. The match always goes to its bloc first, and its turn to the turn's bloc second.
class MatchUpdater {
 public:
  MatchUpdater(MatchBloc& matchBloc, GameTurnBloc& gameTurnBloc) : _matchBloc(matchBloc), _gameTurnBloc(gameTurnBloc) {}

  void LoadNewMatch(const IMatchTurn& matchTurn);
  /// Offers a copy to both blocs, each of which decides by its own rule. Does nothing while no match is held.
  void UpdateMatch(const IMatchTurn& matchTurn);
  void ClearMatch();

 private:
  void ReportAnomalies(const IMatchTurn& update) const;
  void ReportMissingGameData(const Match& match) const;
  void ReportWhoseTurnMismatch(const Match& match, const GameData& game) const;
  void ReportGameUuidMismatch(const Match& match, const GameData& game) const;
  std::string CurrentUuid() const;

  MatchBloc& _matchBloc;
  GameTurnBloc& _gameTurnBloc;
};

}  // namespace pelmar
