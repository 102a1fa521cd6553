#include "match/loading/frame_rate.h"

#include "match/blocs/match_loader_bloc.h"

namespace pelmar {

void FrameRate::Start() {
  _disposables += _matchLoaderBloc.OnStateChanges().Subscribe([](const MatchLoaderBloc::State&) {});
}

}  // namespace pelmar
