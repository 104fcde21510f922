// A program whose only function of its own is main: a buffer on the stack
// takes the stack protector's check, and a length the compiler cannot see
// (volatile) takes FORTIFY's __snprintf_chk. check-binaries is run on copies
// of it built without one or the other.
#include <cstddef>
#include <cstdio>

int main(int, char** argv) {
  char name[64];
  volatile std::size_t room = sizeof name;
  std::snprintf(name, room, "%s", argv[0]);
  return std::puts(name) < 0;
}
