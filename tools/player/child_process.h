#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/runtime/option.h"

namespace pelmar {

/// The path of one of this build's programs, such as "pelmar".
std::string BuiltProgram(const std::string& name);

/// One command line after another.
std::vector<std::string> Joined(std::vector<std::string> words, const std::vector<std::string>& more);

/// A program that this one has started and talks to in lines. It is killed if it still runs when this ends.
class ChildProcess {
 public:
  /// The program is looked for on the PATH. Throws an Error if it cannot be started.
  explicit ChildProcess(std::vector<std::string> command);
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;
  ~ChildProcess();

  int Id() const { return _id; }

  /// Throws an Error when the program reads no more.
  void WriteLine(const std::string& line);
  /// Nothing once the program's output has ended.
  Option<std::string> ReadLine();

  /// Ends the program's input and waits for it. Gives its exit status, or 128 plus the signal that ended it.
  int Finish();
  /// Sends the signal, and then finishes.
  int Signal(int signal);

 private:
  int _id = 0;
  std::FILE* _channel = nullptr;
  Option<int> _status;
};

}  // namespace pelmar
