#include "emulator/emulator_edition.h"

#include "emulator/host/host_store.h"
#include "emulator/host/stand_in_host.h"
#include "emulator/scenery/emulator_scene.h"
#include "hosted/hosted_edition.h"
#include "platform/device/shell/shell.h"

namespace pelmar {
namespace {

/// Keeps the stand-in host on the stage's root, where it outlives every scene that talks to it.
struct HostKeeper : Component {
  explicit HostKeeper(const DataFolder& folder) : Store(folder) {}

  HostStore Store;
  StandInHost Host{Store};
};

}  // namespace

void StartEmulatorEdition(Shell& shell, IHostChannel* witness) {
  auto& keeper = shell.Stage().Root().Add<HostKeeper>(shell.Devices().Folder());
  if (witness) keeper.Keep(keeper.Host.OnHeard.Subscribe(std::bind_front(&IHostChannel::Send, witness)));
  AddEmulatorScene(StartHostedEditionWith(shell, keeper.Host));
}

}  // namespace pelmar
