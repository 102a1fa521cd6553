#pragma once

#include <string>
#include <utility>

#include "core/records/match.h"

namespace pelmar {

/// A match of none of the real kinds, which claims whatever type it is given.
class TestMatch final : public Match {
 public:
  TestMatch(std::string matchUuid, MatchType type)
      : Match({.Uuid = std::move(matchUuid), .WinScoreLevel = MatchWinScoreLevel::Medium}), _type(type) {}

  MatchType Type() const override { return _type; }

 private:
  MatchType _type;
};

}  // namespace pelmar
