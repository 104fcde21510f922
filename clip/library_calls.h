#pragma once

// The library's C interface, as each system reaches it (library_posix.cpp,
// library_windows.cpp): the calls library.cpp makes, and the file's size and
// seeks, which are 64-bit in different words on each system.

#include <MediaInfoDLL/MediaInfoDLL_Static.h>

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "clip/clip.h"

struct LibraryCalls {
  decltype(&MediaInfo_New) New = nullptr;
  decltype(&MediaInfo_Delete) Delete = nullptr;
  decltype(&MediaInfo_Option) Option = nullptr;
  decltype(&MediaInfo_Open_Buffer_Init) BufferInit = nullptr;
  decltype(&MediaInfo_Open_Buffer_Continue) BufferContinue = nullptr;
  decltype(&MediaInfo_Open_Buffer_Continue_GoTo_Get) BufferGoToGet = nullptr;
  decltype(&MediaInfo_Open_Buffer_Finalize) BufferFinalize = nullptr;
  decltype(&MediaInfo_Get) Get = nullptr;
};

// The library's calls; throws ClipError when it cannot be had.
const LibraryCalls& Library();

// The size of the file `stream` reads, or nullopt with `reason` set.
std::optional<std::uint64_t> StreamSize(std::FILE* stream, std::string& reason);
// Moves `stream` to `offset`; false with `reason` set.
bool SeekStream(std::FILE* stream, std::uint64_t offset, std::string& reason);
