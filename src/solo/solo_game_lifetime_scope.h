#pragma once

#include "platform/ui/scene/lifetime_scope.h"
#include "scene/table_scene.h"
#include "services/avatars/avatar_references.h"
#include "solo/menus/solo_menus.h"

namespace pelmar {

/// The services and components of the solo edition's scene: the table, and the menus round it.
class SoloGameLifetimeScope final : public LifetimeScope {
 public:
  SoloGameLifetimeScope(const TableScene& table, const SoloMenus& menus) : _table(table), _menus(menus) {}

 private:
  void Configure(ContainerBuilder& builder) override;
  static void RegisterServices(ContainerBuilder& builder);
  void RegisterComponents(ContainerBuilder& builder);

  TableScene _table;
  SoloMenus _menus;
  AvatarReferences _avatarReferences;
};

}  // namespace pelmar
