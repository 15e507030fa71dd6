// Files and paths named from outside the game (the command line, the settings file),
// checked before use: a directory where a file is meant, a file where a directory is
// meant, a FIFO or a device that would hang a read, or a file too large are refused with
// a message the command line prints.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace kh {

// "" when the path names a regular file (through links), else what is wrong with it.
std::string checkRegularFile(const std::string& path);
// "" when the path names a regular file or nothing at all.
std::string checkRegularFileOrAbsent(const std::string& path);
// "" when the path names a directory.
std::string checkDirectory(const std::string& path);
// "" when the path names a directory or nothing yet (it will be made).
std::string checkDirectoryOrAbsent(const std::string& path);

// The names of the entries of a directory, sorted; empty when it cannot be read.
std::vector<std::string> namesIn(const std::string& dir);

// The settings file's bytes as a JSON object (at most 64 KB, nested at most 16 deep);
// false with why when they are not one. Never throws.
bool parseSettings(std::string_view bytes, nlohmann::json& out, std::string& why);
// Reads and parses a settings file (a regular file); false with why when it cannot be used.
bool readSettingsFile(const std::string& path, nlohmann::json& out, std::string& why);

// Reads a whole regular file of at most maxBytes; false with why when it cannot. Never throws.
bool readTextFile(const std::string& path, std::string& out, std::string& why, std::size_t maxBytes = 4u << 20);

}  // namespace kh
