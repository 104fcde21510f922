// The smallest C++ program that prints one line through iostreams, linked as
// brindle-calc is (a static PIE, or the C++ library alone built in where the
// build cannot link one): the floor of any C++ command-line program, which
// bench/calc-start shows beside the C one.
#include <iostream>

int main() {
  std::cout << "About 50.2 hours\n";
  return 0;
}
