#pragma once

#include <string>
#include <utility>

#include "platform/ui/scene/lifetime_scope.h"

namespace pelmar {

/// What the app scopes of both editions share: each launches its game scene once it is built, and refuses a twin.
class AppScope : public LifetimeScope {
 public:
  ~AppScope() override;

 protected:
  /// `instantiateCount` counts the living scopes of one edition.
  AppScope(std::string gameScene, int& instantiateCount)
      : _gameScene(std::move(gameScene)), _instantiateCount(instantiateCount) {}

  /// Must register the `AppStateLogger` and the `SceneLoader`.
  virtual void RegisterServices(ContainerBuilder& builder) = 0;

 private:
  void Configure(ContainerBuilder& builder) final;
  void OnBuildComplete(Container& container);
  void OnBuilt() final;

  std::string _gameScene;
  int& _instantiateCount;
  bool _isCounted = false;
};

}  // namespace pelmar
