#pragma once

#include <functional>
#include <map>
#include <string>

#include "faults/fault_plan.h"
#include "player/tally.h"
#include "test_host/seat.h"

namespace pelmar {

/// A bad network between one seat and the server. Pushes are delayed, repeated, reordered and dropped. Requests are
/// delayed but keep their order, and each is answered, if only with an error: a module sets no time limit of its own.
/// What the host application itself says to the module does not cross the network.
class FaultyLine {
 public:
  FaultyLine(Seat& seat, const FaultPlan& plan, Random& random, Tally& tally);

  /// A calm line does no new harm.
  void SetCalm(bool isCalm) { _isCalm = isCalm; }
  bool IsEmpty() const { return _underWay.empty(); }

  /// The host application tells the module, at once.
  void Command(const TopicMessage& command);
  /// The server answers the next fetches of any other match with this error, as it does for one that is gone or while
  /// it is down.
  void RefuseFetchesBesides(const std::string& matchUuid, TopicMessageExceptionType error, int fetches);

  /// The module has sent a message; the server has dealt with one; the module has been handed one; the host
  /// application has told the module something.
  Event<const TopicMessage&> OnSent;
  Event<const TopicMessage&> OnServed;
  Event<const TopicMessage&> OnDelivered;
  Event<const TopicMessage&> OnCommanded;

 private:
  bool CarryToServer(const TopicMessage& tm);
  void Serve(const TopicMessage& tm);
  bool IsFetchToRefuse(const TopicMessage& tm);
  Option<TopicMessageExceptionType> ChooseError();

  bool CarryToModule(const TopicMessage& tm);
  void CarryPush(const TopicMessage& push);
  void DeliverAfter(TimeSpan delay, const TopicMessage& tm);

  bool Strikes(double chance, const char* name);
  TimeSpan Lag();
  void PassOnWhatIsDue();

  Seat& _seat;
  const FaultPlan& _plan;
  Random& _random;
  Tally& _tally;
  bool _isCalm = false;

  std::multimap<DateTime, std::function<void()>> _underWay;
  DateTime _lastRequestDue;
  DateTime _lastPushDue;
  /// By request id: the error that takes the place of the server's answer.
  std::map<std::string, TopicMessageExceptionType> _spoiltReplies;
  /// An outage answers several requests in a row with one error, and so outlasts the module's retries.
  TopicMessageExceptionType _outage{};
  int _requestsLeftInOutage = 0;
  /// The fetches that the server is to refuse, of any match but the one named.
  std::string _fetchedMatchToServe;
  TopicMessageExceptionType _fetchRefusal{};
  int _fetchesToRefuse = 0;
  Subscription _frames;
};

}  // namespace pelmar
