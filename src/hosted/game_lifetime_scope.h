#pragma once

#include "platform/ui/scene/lifetime_scope.h"
#include "scene/hud/hosted/hosted_hud.h"
#include "scene/table_scene.h"
#include "services/avatars/avatar_references.h"

namespace pelmar {

/// The services and components of the hosted edition's scene: the table, and what playing another person adds to it.
class GameLifetimeScope final : public LifetimeScope {
 public:
  GameLifetimeScope(const TableScene& table, const HostedHud& hostedHud) : _table(table), _hostedHud(hostedHud) {}

 private:
  void Configure(ContainerBuilder& builder) override;
  void RegisterComponents(ContainerBuilder& builder);

  TableScene _table;
  HostedHud _hostedHud;
  AvatarReferences _avatarReferences;
};

}  // namespace pelmar
