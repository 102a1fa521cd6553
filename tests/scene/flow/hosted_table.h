#pragma once

#include <map>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "harness/driver.h"
#include "player/driver_client.h"
#include "support/temporary_folder.h"

namespace pelmar {

/// The host's copy of a match, described by what a test cares about.
struct HostMatch {
  enum Kind { Casual = 0x10, Blitz = 0x20, Computer = 0x30 };
  enum Variant { Draw = 0x2, Block = 0x4 };

  /// The coded state from the local player's side, without its step. Empty when nobody has dealt.
  std::string Position;
  Kind Type = Casual;
  bool IsMyTurn = true;
  int Status = 1;
  /// Each player's status and score, as the host marks them at the end.
  struct Seat {
    int Status = 0;
    int Score = 0;
  } Mine, Theirs;
  int Step = 10;
  std::string Uuid = "a";
  /// A step of the stored turn, from the local player's side.
  struct StoredStep {
    std::string Key;
    std::string Position;
    bool IsMyTurn = true;
  };
  /// The stored turn, open, its last step at `Step`, in place of the one closed step that `Position` makes.
  std::vector<StoredStep> Turn;
  Variant Rules = Draw;
  /// When the host last changed it, in ISO form; the moment of sending when empty.
  std::string Updated;

  Json ToJson() const;
};

/// The hosted edition with its real table, worked by pointer, and a host that serves what the test gives it.
class HostedTable : public testing::Test {
 protected:
  static constexpr int kSecond = 60;

  HostedTable();
  /// A test takes the errors that it expects.
  void TearDown() override { EXPECT_THAT(TakeErrors(), testing::IsEmpty()); }

  void Command(const std::string& key, const std::string& matchUuid = "", const Json& data = Json::object());
  void StartLoading(const HostMatch& match);
  /// Lets the table come to rest.
  Screen Load(const HostMatch& match);
  void Push(const HostMatch& match);
  /// From now on the host answers a fetch of the match with this copy.
  void Serve(const HostMatch& match) { _matches[match.Uuid] = match; }
  /// Long enough for a move to be published and pictured.
  Screen Settle();
  /// From now on the host answers requests with this key by an error with this code.
  void Refuse(const std::string& key, int code) { _refusals[key] = code; }
  void Accept(const std::string& key) { _refusals.erase(key); }

  /// The data of the module's messages with this key so far.
  std::vector<Json> Sent(const std::string& key) const;
  /// Without those about avatars, which cannot be fetched here.
  std::vector<std::string> TakeErrors();
  /// The app-state log since it was last asked for.
  std::string AppStateLog();

  Vec2 CenterOf(const std::string& bone) { return _client.Look().Bone(bone).Box.Center(); }
  /// Lifts the bone straight up before carrying it, as the hand tells a lift from a scroll by that.
  std::vector<Vec2> PathOf(const std::string& bone, Vec2 target);

  TemporaryFolder _folder;
  Driver _driver;
  DriverClient _client{_driver};
  /// While it is set, requests wait for their answer.
  bool _isHostSlow = false;

 private:
  void Serve();
  void Answer(const Json& request);
  void Reply(const Json& request, const std::string& topic, const std::string& key, const Json& data);

  std::map<std::string, HostMatch> _matches;
  std::map<std::string, int> _refusals;
  std::vector<Json> _sent;
  std::vector<Json> _unanswered;
  Subscription _serving = _client.Stepped.Subscribe([this] { Serve(); });
};

}  // namespace pelmar
