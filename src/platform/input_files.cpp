/*
 * Checks paths with stat before use and reads text and JSON settings within a size limit. The
 * check functions return an empty string for an acceptable path and otherwise a sentence that
 * starts with it. Both readers go through readUpTo, which stops one byte past the limit and leaves
 * the verdict on size to its callers: readTextFile compares it directly, readSettingsFile through
 * parseSettings.
 */
#include "input_files.h"

#include <sys/stat.h>

#include <cerrno>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>
#include <sstream>

#include "record_codec.h"

namespace kh {

namespace {

enum class Kind { Missing, File, Directory, Other, Error };

// stat follows links, so a dangling link counts as Missing. Other failures, such as a denied
// permission, become Error, so the OrAbsent checks refuse them instead of taking the path for
// absent.
Kind kindOf(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return errno == ENOENT ? Kind::Missing : Kind::Error;
  if (S_ISREG(st.st_mode)) return Kind::File;
  if (S_ISDIR(st.st_mode)) return Kind::Directory;
  return Kind::Other;
}

std::string describe(Kind k, const std::string& path) {
  switch (k) {
    case Kind::Missing: return path + " does not exist";
    case Kind::Directory: return path + " is a directory, not a file";
    case Kind::File: return path + " is a file, not a directory";
    case Kind::Other: return path + " is not a regular file";
    case Kind::Error: break;
  }
  return path + " cannot be examined";
}

}  // namespace

std::string checkRegularFile(const std::string& path) {
  Kind k = kindOf(path);
  return k == Kind::File ? "" : describe(k, path);
}

std::string checkRegularFileOrAbsent(const std::string& path) {
  Kind k = kindOf(path);
  return k == Kind::File || k == Kind::Missing ? "" : describe(k, path);
}

std::string checkDirectory(const std::string& path) {
  Kind k = kindOf(path);
  if (k == Kind::Directory) return "";
  // describe() would say "is not a regular file" here, which misleads where a directory is wanted.
  return k == Kind::Other ? path + " is not a directory" : describe(k, path);
}

std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  // Directory iteration has no specified order.
  std::sort(names.begin(), names.end());
  return names;
}

std::string checkDirectoryOrAbsent(const std::string& path) {
  Kind k = kindOf(path);
  if (k == Kind::Directory || k == Kind::Missing) return "";
  return k == Kind::Other ? path + " is not a directory" : describe(k, path);
}

bool parseSettings(std::string_view bytes, nlohmann::json& out, std::string& why) {
  if (bytes.size() > RecordLimits::kMaxBytes) {
    why = "is larger than 64 KB";
    return false;
  }
  if (!nestingWithin(bytes, RecordLimits::kMaxDepth)) {
    why = "nests too deep";
    return false;
  }
  // With exceptions turned off by the last argument, malformed text yields a discarded value,
  // tested below.
  nlohmann::json doc = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    why = "is not a JSON object";
    return false;
  }
  // Assigned after the last check, so refused text leaves the caller's value untouched.
  out = std::move(doc);
  return true;
}

namespace {
// Reads at most limit + 1 bytes of a regular file, so that the caller can tell a file that
// is too large from one that just fits without reading all of it.
bool readUpTo(const std::string& path, std::size_t limit, std::string& out, std::string& why) {
  if (std::string bad = checkRegularFile(path); !bad.empty()) {
    why = bad;
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = path + " cannot be read";
    return false;
  }
  // At most limit + 1 bytes (one more than allowed tells a file that is too large), read in
  // pieces: a small file costs its own size, not the limit's.
  out.clear();
  std::vector<char> piece(16 * 1024);
  // With a limit of 65536, four full pieces of 16384 leave want at 1. A byte read then makes the
  // size 65537 and ends the loop; at the end of the file gcount is 0 and the stream state ends it.
  while (out.size() <= limit && in) {
    std::size_t want = std::min(piece.size(), limit + 1 - out.size());
    in.read(piece.data(), static_cast<std::streamsize>(want));
    out.append(piece.data(), static_cast<std::size_t>(in.gcount()));
  }
  return true;
}
}  // namespace

bool readSettingsFile(const std::string& path, nlohmann::json& out, std::string& why) {
  std::string bytes;
  if (!readUpTo(path, RecordLimits::kMaxBytes, bytes, why)) return false;
  if (!parseSettings(bytes, out, why)) {
    // parseSettings gives its reason without a subject, so the path goes in front.
    why = path + " " + why;
    return false;
  }
  return true;
}

bool readTextFile(const std::string& path, std::string& out, std::string& why, std::size_t maxBytes) {
  if (!readUpTo(path, maxBytes, out, why)) return false;
  // On this refusal out already holds maxBytes + 1 bytes, so callers must go by the result.
  if (out.size() > maxBytes) {
    why = path + " is larger than " + std::to_string(maxBytes) + " bytes";
    return false;
  }
  return true;
}

}  // namespace kh
