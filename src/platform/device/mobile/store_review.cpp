/*
 * Gives out numbered tickets and lets a launch through only with a number already given.
 */
#include "platform/device/mobile/store_review.h"

#include "platform/runtime/console.h"
#include "platform/runtime/errors.h"

namespace pelmar {

Task<ReviewInfo> LocalStoreReview::RequestReviewFlow() { co_return ReviewInfo{++_ticketsGiven}; }

Task<> LocalStoreReview::LaunchReviewFlow(ReviewInfo info) {
  // Numbers start at 1, so a default ReviewInfo, with ticket 0, is refused.
  if (info.Ticket < 1 || info.Ticket > _ticketsGiven) throw InvalidOperationError("ErrorLaunchingFlow");
  Console::Log("STORE REVIEW: launched");
  co_return;
}

}  // namespace pelmar
