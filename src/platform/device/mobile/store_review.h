#pragma once

#include "platform/runtime/task.h"

namespace pelmar {

/// The store's leave to launch its dialog once.
struct ReviewInfo {
  int Ticket = 0;
};

/// The store's own dialog that asks the player for a rating.
/// A step that the store refuses fails its task with an error that names the store's code.
class IStoreReview {
 public:
  virtual ~IStoreReview() = default;

  virtual Task<ReviewInfo> RequestReviewFlow() = 0;
  /// The store decides whether its dialog shows, and does not tell.
  virtual Task<> LaunchReviewFlow(ReviewInfo info) = 0;
};

/// With no store to ask, a launch is only noted on the console.
class LocalStoreReview final : public IStoreReview {
 public:
  Task<ReviewInfo> RequestReviewFlow() override;
  Task<> LaunchReviewFlow(ReviewInfo info) override;

 private:
  int _ticketsGiven = 0;
};

}  // namespace pelmar
