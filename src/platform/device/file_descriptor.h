#pragma once

#include <unistd.h>

namespace pelmar {

/// An open file, pipe or event of the system, closed with its owner.
class FileDescriptor {
 public:
  explicit FileDescriptor(int number) : _number(number) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (IsOpen()) close(_number);
  }

  bool IsOpen() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};

}  // namespace pelmar
