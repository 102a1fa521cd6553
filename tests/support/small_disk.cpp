/*
 * Mounts a 200 KB tmpfs over a temporary folder for the object's life, and detaches it before the
 * folder itself is removed.
 */
#include "support/small_disk.h"

#include <fstream>

#include <sys/mount.h>

#include "platform/runtime/errors.h"

namespace pelmar {

SmallDisk::SmallDisk() : _isMounted(mount("tmpfs", Path().c_str(), "tmpfs", 0, "size=200k,mode=0755") == 0) {}

SmallDisk::~SmallDisk() {
  // MNT_DETACH lets the unmount go ahead even while a file on the disk is still open.
  if (_isMounted) umount2(Path().c_str(), MNT_DETACH);
}

void SmallDisk::Fill() {
  std::ofstream filler(Path() / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), std::ssize(block))) filler.flush();
}

void SmallDisk::MakeReadOnly() {
  if (mount("tmpfs", Path().c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, "size=200k") != 0)
    throw InvalidOperationError("Cannot make the small disk read-only");
}

}  // namespace pelmar
