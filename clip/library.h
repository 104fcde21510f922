#pragma once

// The container library (MediaInfoLib, BSD-licensed), asked what a file is.
// The library parses the bytes it is given and asks for the parts it wants
// next (a header at the end, an index): this file feeds it from a stream the
// face opened, so that opening a file, a name in Korean on Windows and a
// folder are the face's, in its words. Only this folder includes the
// library's headers.
//
// On Linux the library is Debian's shared one, loaded when the first clip is
// read: brindle-calc is a static program, which starts without the dynamic
// loader, and the library would bring some thirty others with it (curl and
// its TLS among them) into every run. On Windows it is built from the same
// version's source and linked in.

#include <cstdio>
#include <string>

#include "clip/clip.h"

// The library's answers for the file `stream` reads, from its start; throws
// ClipError when the library cannot be had here or the file cannot be read.
LibraryAnswers AskLibrary(std::FILE* stream);

// "MediaInfoLib - v23.04"; throws ClipError when the library cannot be had.
std::string LibraryVersion();
