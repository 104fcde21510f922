// brindle.exe's guard for the stack protector (-fstack-protector-strong, see
// the top CMakeLists.txt). GCC's libssp would draw it before main through the
// old CryptoAPI, whose CryptAcquireContext loads a whole cryptographic
// provider for eight random bytes: under Wine rsaenh.dll, crypt32.dll and
// bcrypt.dll, some 5 ms of the window's start. The guard and the failure
// handler defined here keep libssp's out of the program, and the guard comes
// from the system's random generator (RtlGenRandom) in advapi32.dll, which
// every Windows program has loaded already.
//
// No <windows.h> here (see README's source layout): the one function needed
// is declared as the SDK's ntsecapi.h declares it.

#include <cstdint>
#include <cstdio>

extern "C" {

// RtlGenRandom, as advapi32.dll exports it.
__declspec(dllimport) unsigned char __stdcall SystemFunction036(void* buffer, unsigned long length);

// Until it is drawn, and should the draw fail, the guard is libssp's own
// fallback: its first byte in memory a zero, its last two a newline and 0xFF,
// which stop the string copies that overrun a buffer most often.
static_assert(sizeof(std::uintptr_t) == 8, "brindle.exe is a 64-bit program");
std::uintptr_t __stack_chk_guard = 0xFF0A000000000000u;

[[noreturn]] void __stack_chk_fail() {
  std::fputs("*** stack smashing detected ***: terminated\n", stderr);
  std::fflush(stderr);
  // As the system's own stack checks end a process: at once, past any
  // exception handler (__fastfail, which mingw-w64's headers do not offer:
  // interrupt 0x29 with FAST_FAIL_STACK_COOKIE_CHECK_FAILURE in ecx).
  __asm__ __volatile__("int $0x29" : : "c"(2));
  __builtin_trap();
}

}  // extern "C"

namespace {

// Runs among the static constructors, as libssp's did. It takes the address of
// a local, so it must not be guarded itself: its check would compare against
// the guard it has just changed.
__attribute__((constructor, no_stack_protector)) void DrawStackGuard() {
  std::uintptr_t drawn = 0;
  if (SystemFunction036(&drawn, sizeof drawn) != 0 && drawn != 0) __stack_chk_guard = drawn;
}

}  // namespace
