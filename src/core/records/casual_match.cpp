/*
 * Copies a casual match whole, then alters the copy: either the given fields, or the turn alone,
 * which passes to the opponent.
 */
#include "core/records/casual_match.h"

namespace pelmar {

CasualMatchPtr CasualMatch::CopyWith(const Changes& changes) const {
  auto copy = std::make_shared<CasualMatch>(*this);
  CopyTo(*copy, changes);
  return copy;
}

CasualMatchPtr CasualMatch::CopyWithOpponentAsActivePlayer() const {
  auto copy = std::make_shared<CasualMatch>(*this);
  copy->Turn = WhoseTurn::Opponent;
  return copy;
}

}  // namespace pelmar
