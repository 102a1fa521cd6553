#pragma once

#include <string>

#include "platform/runtime/errors.h"

namespace pelmar {

/// The "code" of an error reply.
enum class TopicMessageExceptionType {
  NotPlayersTurn = 403,
  NotFound = 404,
  MatchStepOutOfOrder = 406,
  NetworkTimeout = 408,
  MatchUuidMismatch = 409,
  PlayerNotInMatch = 417,
  CouldNotObtainMutexLock = 423,
  NetworkUnavailable = 499,
  UnknownServer = 500,
  Unknown = 520,
};

std::string ToString(TopicMessageExceptionType type);

/// The error that a host's error reply stands for.
class TopicMessageException : public Error {
 public:
  /// An empty description is replaced by the type's name.
  TopicMessageException(int code, const std::string& description);

  /// What an error reply without any data stands for. Its code is 404.
  static const TopicMessageException& Unknown();

  int Code() const { return _code; }
  std::string Description() const { return what(); }
  /// `Unknown` for a code that is not in the enumeration.
  TopicMessageExceptionType Type() const;
  std::string ToString() const;

  /// For a host that wants to tell more; nothing in a reply fills them.
  std::string Service;
  std::string ServerStackTrace;

 private:
  int _code;
};

}  // namespace pelmar
