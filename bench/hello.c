/* The smallest program that prints one line: libc only. brindle-calc's
   whole-process time is measured against it (bench/calc-start). */
#include <stdio.h>

int main(void) {
  puts("About 50.2 hours");
  return 0;
}
