#include "cli/streams.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

FileDescriptorOutput::FileDescriptorOutput(int fd) : m_fd(fd) {
  setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

void FileDescriptorOutput::WriteBuffered() {
  const char* next = pbase();
  while (next < pptr()) {
    const ssize_t written = ::write(m_fd, next, static_cast<size_t>(pptr() - next));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      const std::string reason = written < 0 ? std::strerror(errno) : "nothing written";
      setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
      throw WriteError("write error: " + reason);
    }
    next += written;
  }
  setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

FileDescriptorOutput::int_type FileDescriptorOutput::overflow(int_type ch) {
  WriteBuffered();
  if (!traits_type::eq_int_type(ch, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(ch);
    pbump(1);
  }
  return traits_type::not_eof(ch);
}

int FileDescriptorOutput::sync() {
  WriteBuffered();
  return 0;
}

FileDescriptorInput::FileDescriptorInput(int fd) : m_fd(fd) {
  setg(m_buffer.data(), m_buffer.data(), m_buffer.data());
}

FileDescriptorInput::int_type FileDescriptorInput::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  for (;;) {
    const ssize_t n = ::read(m_fd, m_buffer.data(), m_buffer.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw ReadError(std::strerror(errno));
    setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + n);
    return n == 0 ? traits_type::eof() : traits_type::to_int_type(*gptr());
  }
}
