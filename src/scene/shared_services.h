#pragma once

/// \file
/// The services that both editions register alike. Entry points and components start in the order of their
/// registration, so each edition lists those itself.

namespace pelmar {

class ContainerBuilder;

/// For the app scope: the blocs, the settings and the logs.
void RegisterSharedAppServices(ContainerBuilder& builder);

/// For the game scope: what a match is played and published with.
void RegisterSharedGameServices(ContainerBuilder& builder);

}  // namespace pelmar
