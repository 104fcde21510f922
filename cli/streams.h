#pragma once

// brindle-calc's standard input and output as C++ streams that tell a failed
// read or write from the end of the file. The standard streams cannot: a
// directory read as a file, a full disk or a closed descriptor look like an
// end of file or are lost.

#include <array>
#include <stdexcept>
#include <streambuf>

// what() names the reason, e.g. "write error: No space left on device".
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// what() is the system's reason, e.g. "Is a directory".
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Writes to a file descriptor; a failed write throws WriteError. Give the
// stream std::ios::badbit as its exception mask so that the error leaves the
// stream's operators.
class FileDescriptorOutput : public std::streambuf {
 public:
  explicit FileDescriptorOutput(int fd);
  FileDescriptorOutput(const FileDescriptorOutput&) = delete;
  FileDescriptorOutput& operator=(const FileDescriptorOutput&) = delete;

 protected:
  int_type overflow(int_type ch) override;
  int sync() override;

 private:
  void WriteBuffered();

  int m_fd;
  std::array<char, 4096> m_buffer{};
};

// Reads from a file descriptor; a failed read throws ReadError.
class FileDescriptorInput : public std::streambuf {
 public:
  explicit FileDescriptorInput(int fd);
  FileDescriptorInput(const FileDescriptorInput&) = delete;
  FileDescriptorInput& operator=(const FileDescriptorInput&) = delete;

 protected:
  int_type underflow() override;

 private:
  int m_fd;
  std::array<char, 4096> m_buffer{};
};
