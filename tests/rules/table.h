#pragma once

/// \file
/// What the tests of the rules share: short ways to set a position up, and a record of what was posted.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/records/ai_match.h"
#include "core/records/casual_match.h"
#include "rules/game_factory.h"
#include "rules/game_notification.h"
#include "rules/state/game_data_helper.h"
#include "support/virtual_time.h"

namespace pelmar {

inline void PrintTo(const Bone& bone, std::ostream* out) { *out << bone.Key(); }
inline void PrintTo(const BoneList& bones, std::ostream* out) { *out << bones.ToString(); }

/// From a coded list such as "64,XX,10".
template <typename List = BoneList>
List Bones(std::string_view codes) {
  List bones;
  if (!codes.empty()) GameData::AddBonesToListFromString(bones, codes);
  return bones;
}

/// From plays such as "55 52E 53W"; the first is the spinner.
inline Board BoardOf(const std::string& plays, bool usesSpinner = true) {
  Board::SetUsesSpinner(usesSpinner);
  Board board;
  std::istringstream words(plays);
  for (std::string word; words >> word;) {
    auto side = word.size() == 2 ? BranchSide::Spinner : BranchSide(std::string_view("NESW").find(word[2]));
    board.AddBoneToBranchSide(Bone(word.substr(0, 2)), side);
  }
  board.CalculateBoardCount();
  return board;
}

/// Both are played to the medium target: 150 in Fives, 120 in Draw and 100 in Block.
inline std::unique_ptr<Game> AgainstComputer(MatchVariant variant, AIMatchDifficulty difficulty) {
  return GameFactory::Create(AIMatch(variant, MatchWinScoreLevel::Medium, difficulty));
}

inline std::unique_ptr<Game> AgainstPlayer(MatchVariant variant) {
  return GameFactory::Create(
      CasualMatch({.Uuid = "m1", .Variant = variant, .WinScoreLevel = MatchWinScoreLevel::Medium}, {}));
}

/// Sets the position without letting the game act on it.
inline void Load(Game& game, std::string_view coded) {
  game.GameData().FormatWithGameData(GameData(coded, "m1"));
  game.CalculateAll();
}

/// Keeps every notification of the rules for as long as it lives.
class Posts {
 public:
  struct Post {
    NotificationType Type;
    GameData Data;
  };

  Posts() {
    for (int type = 0; type < static_cast<int>(NotificationType::TotalNotifications); ++type) {
      _subscriptions.push_back(NotificationCenter::Instance().AddListener(
          [this](const Notification& note) {
            All.push_back({note.type, *GameDataOf(note)});
          },
          NotificationType(type)));
    }
  }

  /// For example "GoodGuyPlayedBone:1 NewTurn:2", each with its step.
  std::string Story() const {
    std::string story;
    for (const Post& post : All) {
      story += (story.empty() ? "" : " ") + ToString(post.Type) + ":" + std::to_string(post.Data.Step);
    }
    return story;
  }

  std::vector<Post> All;

 private:
  std::vector<Subscription> _subscriptions;
};

}  // namespace pelmar
