#pragma once

#include <string>
#include <vector>

#include "core/host/topic_message.h"
#include "fuzz/trial.h"

namespace pelmar {

/// A trial of the hosted edition, with a user signed in. The host says only what the fuzzer has it say.
class HostedTrial : public Trial {
 public:
  static constexpr const char* kUser = "ann";

  HostedTrial();

  /// The bytes as they are, UTF-8 or not, and then a moment to act on them.
  void Say(const std::string& text);
  /// The id of the game's latest request about a match; empty before the first.
  std::string LatestRequestId();

  void RequireAnAnswerToPing();

 private:
  std::vector<TopicMessage> TakeSent();

  std::string _latestRequestId;
};

}  // namespace pelmar
