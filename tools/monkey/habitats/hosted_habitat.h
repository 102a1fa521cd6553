#pragma once

#include <map>

#include "emulator/host/stand_in_host.h"
#include "match/forms/topic_message_ai_match.h"
#include "monkey/habitats/multiplayer_habitat.h"

namespace pelmar {

/// The hosted edition under a restless host, which pauses it and loads, switches and unloads matches of every type.
class HostedHabitat final : public MultiplayerHabitat {
 public:
  explicit HostedHabitat(std::uint64_t seed);

  Antics OwnAntics() override;
  void Calm() override { Command("FOCUS_GAME"); }
  bool LeadToTable(const Screen& screen) override;
  Option<GameData> PublishedState() override;
  bool IsMatchOver() override;

 private:
  void Serve(const TopicMessage& tm, const std::string& text);
  void PassAnswersOn();
  void Command(const char* key, const TopicMessageFields& fields = {});

  void Load();
  void LoadLostMatch();
  void Switch();
  void ChangeSettings();
  void ShowComputerMatch(const char* key, const std::string& uuid);
  /// Each gives the uuid.
  std::string NewMatch(MatchType type);
  std::string NewComputerMatch(int mask);

  StandInHost _host{Store()};
  std::string _opponentUuid;
  std::vector<std::string> _answers;
  std::map<std::string, TopicMessageAIMatch> _computerMatches;
  /// Of every match that was made, oldest first.
  std::vector<std::string> _uuids;
  double _nextLoadAt = 0;
  bool _mayHaveFailedALoad = false;
  Subscriptions _subscriptions;
};

}  // namespace pelmar
