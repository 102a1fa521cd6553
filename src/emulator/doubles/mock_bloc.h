#pragma once

#include <utility>

#include "core/blocs/i_bloc.h"
#include "platform/runtime/subject.h"

namespace pelmar {

/// A bloc that ignores its events, and whose states are set by hand.
template <class S, class E>
class MockBloc : public virtual IBloc<S, E> {
 public:
  Stream<S> OnStateChanges() const final { return _subject.AsStream(); }
  const S& CurrentState() const final { return _subject.Value(); }
  void PushEvent(const E& /*evnt*/) final {}

  void EmitState(S state) { _subject.OnNext(std::move(state)); }

 protected:
  explicit MockBloc(S initialState) : _subject(std::move(initialState)) {}

 private:
  BehaviorSubject<S> _subject;
};

}  // namespace pelmar
