/*
 * Starts a program with one end of a socket pair as both its input and its output, and exchanges
 * lines with it over the other end. `Finish` waits for the process and stores its status; `Signal`
 * and the destructor go through it, so a process that has been waited for is not signalled again.
 */
#include "player/child_process.h"

#include <csignal>

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelmar {
namespace {

constexpr int kSignalStatusBase = 128;

/// Gives 0 if the program did not start.
pid_t Spawn(std::vector<std::string>& command, int inputAndOutput) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The pair is close-on-exec but the copies made here are not, so the program inherits it only as
  // its two standard streams.
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO})
    posix_spawn_file_actions_adddup2(&actions, inputAndOutput, stream);
  pid_t id = 0;
  const int failure = posix_spawnp(&id, arguments.front(), &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failure == 0 ? id : 0;
}

}  // namespace

std::string BuiltProgram(const std::string& name) { return PELMAR_PROGRAMS "/" + name; }

std::vector<std::string> Joined(std::vector<std::string> words, const std::vector<std::string>& more) {
  words.insert(words.end(), more.begin(), more.end());
  return words;
}

// A socket and not two pipes, since writing to a program that has died must not raise SIGPIPE.
ChildProcess::ChildProcess(std::vector<std::string> command) {
  int ends[2];
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) throw Error("Cannot make a socket pair");
  _id = Spawn(command, ends[1]);
  // While this process held the program's end too, `ReadLine` would never see the output end.
  close(ends[1]);
  if (_id == 0) {
    close(ends[0]);
    throw Error("Cannot start " + command.front());
  }
  _channel = fdopen(ends[0], "r");
}

ChildProcess::~ChildProcess() {
  Signal(SIGKILL);
  std::fclose(_channel);
}

void ChildProcess::WriteLine(const std::string& line) {
  const std::string bytes = line + '\n';
  if (send(fileno(_channel), bytes.data(), bytes.size(), MSG_NOSIGNAL) != std::ssize(bytes))
    throw Error("The program reads no more");
}

Option<std::string> ChildProcess::ReadLine() {
  std::string line;
  // `byte` is an int to tell EOF from the byte 255. Text that ends without a newline is dropped.
  for (int byte = 0; (byte = getc_unlocked(_channel)) != '\n'; line += static_cast<char>(byte))
    if (byte == EOF) return Nothing;
  return line;
}

int ChildProcess::Finish() {
  if (_status) return *_status;
  // Only the writing half is closed, so the program sees the end of its input but can still write.
  shutdown(fileno(_channel), SHUT_WR);
  int status = 0;
  waitpid(_id, &status, 0);
  // A program ended by SIGKILL, signal 9, gives 128 + 9 = 137.
  _status = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalStatusBase + WTERMSIG(status);
  return *_status;
}

int ChildProcess::Signal(int signal) {
  if (!_status) kill(_id, signal);
  return Finish();
}

}  // namespace pelmar
