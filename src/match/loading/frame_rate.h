#pragma once

#include "platform/runtime/subscription.h"

namespace pelmar {

class MatchLoaderBloc;

/// The place where the frame rate would follow the loader's state. Menus and matches run at the same rate, so it
/// changes nothing.
class FrameRate {
 public:
  explicit FrameRate(MatchLoaderBloc& matchLoaderBloc) : _matchLoaderBloc(matchLoaderBloc) {}

  void Start();

 private:
  MatchLoaderBloc& _matchLoaderBloc;
  Subscriptions _disposables;
};

}  // namespace pelmar
