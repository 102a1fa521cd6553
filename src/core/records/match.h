#pragma once

#include <memory>
#include <string>

#include "core/records/match_enums.h"
#include "core/records/timestamp.h"
#include "platform/runtime/option.h"

namespace pelmar {

/// The fields of every match, by name: `AIMatch({.Uuid = "m1", .Step = 4}, ...)`.
struct MatchFields {
  std::string Uuid;
  Option<Timestamp> Updated;
  Option<Timestamp> Created;
  /// The game step that the record has reached.
  int Step = 0;
  MatchVariant Variant = MatchVariant::Fives;
  MatchWinScoreLevel WinScoreLevel = MatchWinScoreLevel::None;
};

/// What every kind of match has. A match is shared as a pointer to const, and every change makes a new record.
class Match : public MatchFields {
 public:
  virtual ~Match() = default;

  virtual MatchType Type() const = 0;
  virtual std::string ToString() const;

  /// Two copies of one match, at whatever step.
  bool Equals(const Match& other) const { return Uuid == other.Uuid; }
  /// Also requires the same kind of match.
  bool operator==(const Match& other) const;

 protected:
  explicit Match(MatchFields fields) : MatchFields(std::move(fields)) {}
  Match(const Match&) = default;
  Match& operator=(const Match&) = default;
};

using MatchPtr = std::shared_ptr<const Match>;

}  // namespace pelmar
