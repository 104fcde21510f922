/*
 * Buffers text between the program and its descriptors or strings. Output collects pieces and
 * hands them to Deliver in blocks; Input takes bytes from a buffer that Fill renews when it is
 * used up. The derived classes supply only Deliver or Fill.
 */
#include "cli/streams.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

Output& Output::operator<<(std::string_view text) {
  m_buffer.append(text);
  if (m_buffer.size() >= kBlock || (m_lineBuffered && !text.empty() && text.back() == '\n')) {
    Flush();
  }
  return *this;
}

Output& Output::operator<<(long number) {
  // 24 characters hold any 64-bit long, which needs at most 20 with its sign, so the conversion
  // cannot run out of room.
  std::array<char, 24> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
  return *this << std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()));
}

void Output::Flush() {
  if (m_buffer.empty()) return;
  // What could not be written is dropped, so that a later flush does not
  // try the same bytes again.
  std::string pending;
  // Swapped out before delivery, so the buffer is already empty if Deliver throws.
  pending.swap(m_buffer);
  Deliver(pending);
}

void FileDescriptorOutput::Deliver(std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(m_fd, text.data(), text.size());
    // A signal interrupted the call before anything was written, so the same bytes are tried
    // again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      throw WriteError(std::string("write error: ") +
                       (written < 0 ? std::strerror(errno) : "nothing written"));
    }
    // write() may take only part of the text; the loop goes on with the rest.
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

bool Input::NextByte(char& byte) {
  if (m_next == m_end) {
    if (m_ended) return false;
    m_next = 0;
    m_end = Fill(m_buffer.data(), m_buffer.size());
    if (m_end == 0) {
      // A terminal's end of file is read once: reading on would wait for a
      // second one.
      m_ended = true;
      return false;
    }
  }
  byte = m_buffer[m_next++];
  return true;
}

Input::Line Input::ReadLine(std::string& line, std::size_t maxBytes) {
  line.clear();
  for (char byte = 0;;) {
    if (!NextByte(byte)) return line.empty() ? Line::End : Line::Read;
    if (byte == '\n') return Line::Read;
    // Tested after the line break, so with maxBytes 3 "abc" and a line break is Read, while "abcd"
    // is TooLong: the d has been taken from the input but is not stored.
    if (line.size() == maxBytes) return Line::TooLong;
    line += byte;
  }
}

std::size_t FileDescriptorInput::Fill(char* into, std::size_t size) {
  for (;;) {
    const ssize_t n = ::read(m_fd, into, size);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw ReadError(std::strerror(errno));
    return static_cast<std::size_t>(n);
  }
}

std::size_t StringInput::Fill(char* into, std::size_t size) {
  // m_read never passes the text's length, which copy() would answer with an exception; at the end
  // it copies 0 characters, the sign for no more input.
  const std::size_t n = m_text.copy(into, size, m_read);
  m_read += n;
  return n;
}
