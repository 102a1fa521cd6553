#pragma once

#include <string>

#include "core/host/data.h"
#include "core/records/timestamp.h"
#include "match/forms/match_data.h"

namespace pelmar {

/// What the two forms in which a match travels have in common. Reading leaves a missing member at its default, and
/// raises a FormatError for one of the wrong type.
class TopicMessageMatch {
 public:
  virtual ~TopicMessageMatch() = default;

  virtual Json ToJson() const;
  Data ToData() const;
  std::string ToString() const;

  std::string Uuid;
  Option<Timestamp> Updated;
  Option<Timestamp> Created;
  /// See MatchMask.
  int Mask = 0;
  int Step = 0;
  Option<pelmar::MatchData> MatchData;

 protected:
  TopicMessageMatch() = default;
  TopicMessageMatch(const TopicMessageMatch&) = default;
  TopicMessageMatch(TopicMessageMatch&&) = default;
  TopicMessageMatch& operator=(const TopicMessageMatch&) = default;
  TopicMessageMatch& operator=(TopicMessageMatch&&) = default;

  void ReadCommonMembers(const Json& json);
};

}  // namespace pelmar
