/*
 * Decides whether to ask for a rating, and runs the store's review flow as a task.
 * CheckShowRatePrompt() applies the remote thresholds, while ShowNativePrompt() goes ahead without
 * them. The flow uses the store given to SetDependencies(), which must therefore come first.
 */
#include "solo/menus/rate_prompt_modal.h"

#include "core/storage/prefs_plus.h"
#include "platform/device/mobile/store_review.h"
#include "platform/runtime/console.h"
#include "platform/runtime/frame_loop.h"
#include "services/config/remote_config.h"
#include "services/pacing/stat_tracker.h"

namespace pelmar {
namespace {

constexpr const char* kBanner = "-`-`-`-`-`-`-`-`-`-`- SHOW RATE PROMPT MODAL -`-`-`-`-`-`-`-`-`-`-";

/// The first call starts the count.
std::chrono::days DaysSinceFirstCheck() {
  const DateTime now = FrameLoop::Current().LocalNow();
  if (!PrefsPlus::HasDate(RatePromptModal::InitialLaunchDate))
    PrefsPlus::SetDate(RatePromptModal::InitialLaunchDate, now);
  // Whole days, rounded down: 47 hours count as 1. The first call gives 0.
  return std::chrono::duration_cast<std::chrono::days>(now - PrefsPlus::GetDate(RatePromptModal::InitialLaunchDate));
}

}  // namespace

void RatePromptModal::CheckShowRatePrompt() {
  if (!RemoteConfig::RatePromptEnabled()) return;
  // The count of days starts with the first check made while the prompt is enabled, as the return
  // above comes before the date is stored.
  if (DaysSinceFirstCheck().count() < RemoteConfig::RatePromptMinDays()) return;
  if (StatTracker::Stats().AppOpenedCount >= RemoteConfig::RatePromptMinAppOpened()) ShowNativePrompt();
}

void RatePromptModal::ShowNativePrompt() {
  Console::Log(kBanner);
  _tasks.Start(RunReviewFlow());
}

Task<> RatePromptModal::RunReviewFlow() {
  try {
    auto request = _storeReview->RequestReviewFlow();
    // The launch needs the info from this request, so the steps cannot run side by side.
    const ReviewInfo info = co_await request;
    auto launch = _storeReview->LaunchReviewFlow(info);
    co_await launch;
  } catch (const Error& error) {
    Console::LogError(error.what());
  }
}

}  // namespace pelmar
