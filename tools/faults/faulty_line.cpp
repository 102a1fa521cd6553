/*
 * Holds messages between a seat's module and its host in _underWay, sorted by due time, until a
 * frame's update finds them due. Requests enter by CarryToServer and reach the host in Serve;
 * answers and pushes enter by CarryToModule and leave by DeliverAfter. An intercept returns true
 * when the line has taken the message over and false to let it go its own way.
 */
#include "faults/faulty_line.h"

#include <algorithm>
#include <array>

#include "platform/runtime/frame_loop.h"

namespace pelmar {
namespace {

using enum TopicMessageExceptionType;

constexpr std::array kErrors{NotPlayersTurn,    NotFound,         MatchStepOutOfOrder,     NetworkTimeout,
                             MatchUuidMismatch, PlayerNotInMatch, CouldNotObtainMutexLock, NetworkUnavailable,
                             UnknownServer,     Unknown};

constexpr TimeSpan kLongestLag = 5s;
/// Long enough for several more turns to be played first.
constexpr TimeSpan kLatestRepeat = 30s;
constexpr double kChanceOfOutage = 0.2;
constexpr int kLongestOutage = 6;
constexpr double kChanceOfErrorAfterServing = 0.5;

TopicMessage ErrorReply(const std::string& requestId, TopicMessageExceptionType error) {
  return TopicMessage::FromException(error).CopyWith({.ReplyId = requestId});
}

}  // namespace

// The callbacks keep this and the members refer to the arguments, so the line must stay where it
// was built, and the seat, plan, random and tally must outlive it.
FaultyLine::FaultyLine(Seat& seat, const FaultPlan& plan, Random& random, Tally& tally)
    : _seat(seat),
      _plan(plan),
      _random(random),
      _tally(tally),
      _frames(FrameLoop::Current().On(FramePhase::Update, [this] { PassOnWhatIsDue(); })) {
  seat.InterceptFromModule = [this](const TopicMessage& tm) { return CarryToServer(tm); };
  seat.InterceptFromHost = [this](const TopicMessage& tm) { return CarryToModule(tm); };
}

bool FaultyLine::CarryToServer(const TopicMessage& tm) {
  OnSent.Raise(tm);
  if (tm.Topic() != Topics::kMatch) return false;
  // No request falls due before an earlier one, and the multimap keeps equal times in order of
  // insertion: one sent at 0 s with a lag of 4 s holds back one sent at 1 s without lag until 4 s.
  _lastRequestDue = std::max(_lastRequestDue, UtcNow() + Lag());
  _underWay.emplace(_lastRequestDue, [this, tm] { Serve(tm); });
  return true;
}

void FaultyLine::Command(const TopicMessage& command) {
  _seat.PassToModule(command);
  OnCommanded.Raise(command);
}

void FaultyLine::RefuseFetchesBesides(const std::string& matchUuid, TopicMessageExceptionType error, int fetches) {
  _fetchedMatchToServe = matchUuid;
  _fetchRefusal = error;
  _fetchesToRefuse = fetches;
}

void FaultyLine::Serve(const TopicMessage& tm) {
  if (IsFetchToRefuse(tm)) {
    ++_tally["fetches refused"];
    return DeliverAfter(Lag(), ErrorReply(tm.RequestId(), _fetchRefusal));
  }
  // Without an id there is nothing for an error to answer, so such a message uses up none of an
  // outage.
  if (const auto error = tm.RequestId().empty() ? Nothing : ChooseError()) {
    ++_tally["error " + std::to_string(static_cast<int>(*error))];
    if (!Strikes(kChanceOfErrorAfterServing, "errors after serving"))
      return DeliverAfter(Lag(), ErrorReply(tm.RequestId(), *error));
    // Noted before the host gets the request, as its answer may come during that call. The request
    // is served, yet the module hears of an error.
    _spoiltReplies[tm.RequestId()] = *error;
  }
  _seat.PassToHost(tm);
  OnServed.Raise(tm);
}

bool FaultyLine::IsFetchToRefuse(const TopicMessage& tm) {
  if (_fetchesToRefuse == 0 || tm.Key() != "GET" || tm.MatchUuid() == _fetchedMatchToServe) return false;
  --_fetchesToRefuse;
  return true;
}

Option<TopicMessageExceptionType> FaultyLine::ChooseError() {
  if (_isCalm) return Nothing;
  if (_requestsLeftInOutage == 0) {
    if (!Happens(_plan.ErrorReply, _random)) return Nothing;
    _outage = kErrors.at(_random.Next(kErrors.size()));
    // Mostly a single request; a draw of 3 makes it four, this one included.
    _requestsLeftInOutage = 1 + (Happens(kChanceOfOutage, _random) ? _random.Next(kLongestOutage) : 0);
  }
  --_requestsLeftInOutage;
  return _outage;
}

bool FaultyLine::CarryToModule(const TopicMessage& tm) {
  // Extracting forgets the error, so it replaces one answer. An empty reply id finds nothing, as
  // Serve stores no error under one.
  if (const auto spoilt = _spoiltReplies.extract(tm.ReplyId())) {
    DeliverAfter(Lag(), ErrorReply(tm.ReplyId(), spoilt.mapped()));
  } else if (!tm.ReplyId().empty()) {
    DeliverAfter(Lag(), tm);
  } else if (tm.Topic() == Topics::kMatch) {
    CarryPush(tm);
  } else {
    OnCommanded.Raise(tm);
    return false;
  }
  return true;
}

void FaultyLine::CarryPush(const TopicMessage& push) {
  if (Strikes(_plan.Drop, "pushes dropped")) return;
  const TimeSpan lag = Lag();
  // For the tally alone: unlike a request, a push with a shorter lag may overtake an earlier one.
  if (UtcNow() + lag < _lastPushDue) ++_tally["pushes reordered"];
  _lastPushDue = std::max(_lastPushDue, UtcNow() + lag);
  DeliverAfter(lag, push);
  if (Strikes(_plan.Repeat, "pushes repeated")) DeliverAfter(lag + SpanUpTo(kLatestRepeat, _random), push);
}

void FaultyLine::DeliverAfter(TimeSpan delay, const TopicMessage& tm) {
  _underWay.emplace(UtcNow() + delay, [this, tm] {
    _seat.PassToModule(tm);
    OnDelivered.Raise(tm);
  });
}

bool FaultyLine::Strikes(double chance, const char* name) {
  const bool strikes = !_isCalm && Happens(chance, _random);
  if (strikes) ++_tally[name];
  return strikes;
}

TimeSpan FaultyLine::Lag() { return Strikes(_plan.Delay, "messages delayed") ? SpanUpTo(kLongestLag, _random) : 0s; }

// An entry leaves the map before it runs, so it may add others, and those already due run in the
// same pass.
void FaultyLine::PassOnWhatIsDue() {
  while (!_underWay.empty() && _underWay.begin()->first <= UtcNow()) _underWay.extract(_underWay.begin()).mapped()();
}

}  // namespace pelmar
