/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <string>

#include "platform/runtime/errors.h"

namespace pelmar {

TemporaryFolder::TemporaryFolder() {
  std::string path = std::filesystem::temp_directory_path() / "pelmar-test-XXXXXX";
  if (!mkdtemp(path.data())) throw InvalidOperationError("Cannot make " + path);
  _path = path;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code, a failed removal does not throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(_path, ignored);
}

}  // namespace pelmar
