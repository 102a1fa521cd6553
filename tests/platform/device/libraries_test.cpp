/*
 * Checks that a missing library or function is named in the error, and that plain calls into SDL's
 * libraries and SQLite work while another thread is loading them.
 */
#include <future>

#include <SDL_image.h>
#include <SDL_ttf.h>
#include <gmock/gmock.h>
#include <sqlite3.h>

#include "platform/device/libraries/loaded_library.h"
#include "platform/runtime/errors.h"

namespace pelmar {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(LoadedLibrary, NamesTheLibraryOrTheFunctionThatIsMissing) {
  // Constructing it must not throw even though the library is absent; the error is due only when a
  // function is asked for.
  const LoadedLibrary missing("libno-such-library.so.0");
  EXPECT_THAT([&] { missing.Function("sqlite3_open"); },
              ThrowsMessage<Error>(AllOf(HasSubstr("libno-such-library.so.0"), HasSubstr("cannot be loaded"))));
  EXPECT_THAT([] { Sqlite().Function("sqlite3_no_such_function"); },
              ThrowsMessage<Error>(AllOf(HasSubstr("libsqlite3.so.0"), HasSubstr("sqlite3_no_such_function"))));
}

TEST(LoadedLibrary, LoadsOnASecondThreadWhileTheFirstCallsThrough) {
  auto loading = std::async(std::launch::async, LoadLibrariesOfTheFirstScreen);
  // These calls come before `loading.get()`, so either thread may be the first to need a library.
  const SDL_version* fonts = TTF_Linked_Version();
  const SDL_version* pictures = IMG_Linked_Version();
  loading.get();
  // Only the major version must match the headers.
  EXPECT_EQ(fonts->major, SDL_TTF_MAJOR_VERSION);
  EXPECT_EQ(pictures->major, SDL_IMAGE_MAJOR_VERSION);
  EXPECT_STREQ(sqlite3_errstr(SQLITE_NOTADB), "file is not a database");
}

}  // namespace
}  // namespace pelmar
