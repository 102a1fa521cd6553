/*
 * Hands web and mail links to an opener program in a child process and announces those that went
 * out. Open checks the link's beginning, then Launch starts the program without waiting for it to
 * finish. A refused link or a failed start is logged and raises no event.
 */
#include "platform/device/links.h"

#include <array>
#include <cstring>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/runtime/console.h"

namespace pelmar {
namespace {

bool IsWebOrMail(std::string_view url) {
  return url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
}

/// Gives the system's error number, or 0. The program gets neither of the standard streams that the host talks over.
int Launch(std::string program, std::string argument) {
  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  for (int stream : {STDIN_FILENO, STDOUT_FILENO})
    posix_spawn_file_actions_addopen(&streams, stream, "/dev/null", O_RDWR, 0);
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // A child that has ended stays in the process table until it is waited for; a detached thread
  // does that, so the caller need not.
  if (!error) std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return error;
}

}  // namespace

void Links::Open(const std::string& url) {
  if (!IsWebOrMail(url)) return Console::LogError(fmt::format("Cannot open {}: it is no web or mail link", url));
  // With no opener the error is 0, so nothing is started but OnOpened is still raised. With one, 0
  // means only that the program started.
  if (const int error = _opener.empty() ? 0 : Launch(_opener, url))
    return Console::LogError(fmt::format("Cannot open {} with {}: {}", url, _opener, std::strerror(error)));
  OnOpened.Raise(url);
}

}  // namespace pelmar
