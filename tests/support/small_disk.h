#pragma once

#include <filesystem>

#include "support/temporary_folder.h"

namespace pelmar {

/// A disk of a test's own, of a few hundred kilobytes, that it can fill or make read-only. Only a user who may mount
/// disks can have one: where that is not allowed, `IsThere` is false and the test is skipped.
class SmallDisk {
 public:
  static constexpr const char* kAbsent = "Skipped: this user may not mount a small disk of its own";

  SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;
  ~SmallDisk();

  bool IsThere() const { return _isMounted; }
  const std::filesystem::path& Path() const { return _folder.Path(); }

  /// Leaves no room for one more block.
  void Fill();
  void MakeReadOnly();

 private:
  TemporaryFolder _folder;
  bool _isMounted = false;
};

}  // namespace pelmar
