/*
 * Drives one animator flag, named by the caller, from the states of a bloc. The bloc is null until
 * SetDependencies, which must run before Init, as Init subscribes to it.
 */
#pragma once

#include <string>

#include "core/app/injected_behaviour.h"
#include "platform/ui/animation/animator.h"

namespace pelmar {

class NetworkActivity;

/// The spinner that turns while something is being sent.
class NetworkActivityIndicator : public InjectedBehaviour {
 public:
  NetworkActivityIndicator(Animator& animator, std::string showKey)
      : _animator(animator), _showKey(std::move(showKey)) {}

  void SetDependencies(NetworkActivity& networkActivityBloc);

 protected:
  void Init() override;

 private:
  Animator& _animator;
  std::string _showKey;
  NetworkActivity* _networkActivityBloc = nullptr;
};

}  // namespace pelmar
