# cmake -DOUT=FILE -DPARTS="LICENSE;HEADING|FILE;..." -P join-notices.cmake
#
# Writes OUT with Windows line ends: the first part as it stands, then each
# HEADING|FILE after a blank line, its heading over its text. The Windows
# package's LICENSE.txt is Brindle's LICENSE followed by the notices of the
# libraries brindle-calc.exe carries, which their licenses ask a binary to
# bring along.
set(text "")
foreach(part IN LISTS PARTS)
  if(part MATCHES "^([^|]*)\\|(.*)$")
    file(READ "${CMAKE_MATCH_2}" body)
    string(APPEND text "\n\n${CMAKE_MATCH_1}\n\n${body}")
  else()
    file(READ "${part}" body)
    string(APPEND text "${body}")
  endif()
endforeach()
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
file(WRITE "${OUT}" "${text}")
