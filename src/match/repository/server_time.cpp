#include "match/repository/server_time.h"

#include "platform/runtime/frame_loop.h"

namespace pelmar {

DateTime ServerTime::Time() const { return Offset(UtcNow()); }

ServerTime::Fetch ServerTime::Calibrate(Fetch fetch) {
  // Not the wall clock: set back during a fetch, it would give an accuracy that nothing could beat.
  const TimeSpan started = FrameLoop::Current().Now(Clock::Real);
  auto form = co_await fetch;
  const TimeSpan responseTime = FrameLoop::Current().Now(Clock::Real) - started;
  if (form && form->ServerTime) {
    RegisterServerTime(*form->ServerTime, std::chrono::floor<std::chrono::milliseconds>(responseTime / 2));
  }
  co_return form;
}

void ServerTime::OnIncomingMessage(const TopicMessageMultiplayerMatch& form) {
  if (form.ServerTime) RegisterServerTime(*form.ServerTime, kPushAccuracy);
}

void ServerTime::RegisterServerTime(DateTime serverTime, TimeSpan accuracy) {
  if (accuracy >= _accuracy) return;
  _offset = (serverTime - accuracy) - UtcNow();
  _accuracy = accuracy;
}

}  // namespace pelmar
