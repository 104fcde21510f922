#pragma once

// brindle-calc's standard input and output. They tell a failed read or write
// from the end of the file, which the standard streams cannot: a directory
// read as a file, a full disk or a closed descriptor look like an end of file
// or are lost. They are also not the standard streams because those build
// the whole C++ locale before the first line is printed, which costs a short
// run more than its answer does.

#include <array>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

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

// Text written in pieces and delivered in blocks: when the buffer fills, on
// Flush(), and, for a line-buffered output, at the end of every line.
class Output {
 public:
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  virtual ~Output() = default;

  Output& operator<<(std::string_view text);
  Output& operator<<(const std::string& text) { return *this << std::string_view(text); }
  Output& operator<<(const char* text) { return *this << std::string_view(text); }
  Output& operator<<(char c) { return *this << std::string_view(&c, 1); }
  Output& operator<<(long number);
  Output& operator<<(int number) { return *this << static_cast<long>(number); }

  // Delivers what is buffered; a failed write throws WriteError.
  void Flush();

 protected:
  explicit Output(bool lineBuffered) : m_lineBuffered(lineBuffered) {}
  virtual void Deliver(std::string_view text) = 0;

 private:
  static constexpr std::size_t kBlock = 4096;
  std::string m_buffer;
  bool m_lineBuffered;
};

// Writes to a file descriptor; a failed write throws WriteError.
class FileDescriptorOutput : public Output {
 public:
  explicit FileDescriptorOutput(int fd, bool lineBuffered = false)
      : Output(lineBuffered), m_fd(fd) {}

 protected:
  void Deliver(std::string_view text) override;

 private:
  int m_fd;
};

// Collects the text, for running brindle-calc in a test or fuzzer.
class StringOutput : public Output {
 public:
  StringOutput() : Output(false) {}
  // Everything written so far, flushed.
  const std::string& Text() {
    Flush();
    return m_text;
  }

 protected:
  void Deliver(std::string_view text) override { m_text.append(text); }

 private:
  std::string m_text;
};

// Text read in lines.
class Input {
 public:
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;
  virtual ~Input() = default;

  enum class Line { Read, TooLong, End };
  // The next line without its line break, of at most `maxBytes` bytes: Read
  // for a line (the last one may lack its line break), End when nothing is
  // left. A longer line gives TooLong with its first `maxBytes` bytes read
  // and nothing more. A failed read throws ReadError.
  Line ReadLine(std::string& line, std::size_t maxBytes);

 protected:
  Input() = default;
  // Reads up to `size` bytes into `into`: how many, 0 at the end.
  virtual std::size_t Fill(char* into, std::size_t size) = 0;

 private:
  bool NextByte(char& byte);

  std::array<char, 4096> m_buffer{};
  std::size_t m_next = 0;
  std::size_t m_end = 0;
  bool m_ended = false;
};

// Reads from a file descriptor; a failed read throws ReadError.
class FileDescriptorInput : public Input {
 public:
  explicit FileDescriptorInput(int fd) : m_fd(fd) {}

 protected:
  std::size_t Fill(char* into, std::size_t size) override;

 private:
  int m_fd;
};

// Reads a text held in memory.
class StringInput : public Input {
 public:
  explicit StringInput(std::string text) : m_text(std::move(text)) {}

 protected:
  std::size_t Fill(char* into, std::size_t size) override;

 private:
  std::string m_text;
  std::size_t m_read = 0;
};
