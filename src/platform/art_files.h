// The art folder as the art loader sees it: the files it lists, reads and writes (the
// CBOR copies the build makes). The loader itself never touches the file system, so that
// it stays game code that runs the same in the browser's file system.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace kh::artfiles {

// True when the path names a directory.
bool isDirectory(const std::string& path);
// True when the path names a regular file (through links).
bool isRegularFile(const std::string& path);
// True when something of that name is there.
bool exists(const std::string& path);
// The paths of the directory's files whose names end in `ending`, sorted; empty when the
// directory cannot be read.
std::vector<std::string> list(const std::string& dir, const std::string& ending);
// The whole file's bytes; false when it cannot be read.
bool read(const std::string& path, std::string& out);
// The same for a regular file of at most maxBytes; false with why ("is larger than 16 MB",
// "is not a regular file") when it is not one or cannot be read.
bool read(const std::string& path, std::string& out, std::size_t maxBytes, std::string& why);
// Writes the bytes to a temporary file beside `path` and renames it over `path`; false
// with why when either fails.
bool writeReplacing(const std::string& path, const std::string& bytes, std::string& why);

}  // namespace kh::artfiles
