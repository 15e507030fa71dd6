/*
 * Wraps file system calls so that a missing path comes back as false, an empty list or a reason,
 * not as an exception. The bounded read checks a file's kind and size before it hands over to the
 * plain read, and writing goes through a neighbouring file renamed into place.
 */
#include "platform/art_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace kh::artfiles {

namespace fs = std::filesystem;

bool isDirectory(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool isRegularFile(const std::string& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool exists(const std::string& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::vector<std::string> list(const std::string& dir, const std::string& ending) {
  std::vector<std::string> out;
  std::error_code ec;
  // Steps with increment(ec) because ++ may throw; an error ends the loop and keeps the paths
  // found so far.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string p = it->path().string();
    if (p.size() >= ending.size() && p.compare(p.size() - ending.size(), ending.size(), ending) == 0) out.push_back(p);
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool read(const std::string& path, std::string& out) {
  // Read whole: the JSON reader is far faster on a string than on a stream.
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.clear();
  in.seekg(0, std::ios::end);
  auto size = in.tellg();
  in.seekg(0, std::ios::beg);
  if (size > 0) {
    out.resize(std::size_t(size));
    in.read(out.data(), size);
    // Keeps only the bytes that arrived, should the file have shrunk since it was measured.
    out.resize(std::size_t(in.gcount()));
  }
  return true;
}

bool read(const std::string& path, std::string& out, std::size_t maxBytes, std::string& why) {
  if (!isRegularFile(path)) {
    why = exists(path) ? "is not a regular file" : "does not exist";
    return false;
  }
  std::error_code ec;
  auto size = fs::file_size(path, ec);
  if (ec) {
    why = "cannot be read: " + ec.message();
    return false;
  }
  // Tested before reading, so a file already too large is not loaded. For the message, a limit of
  // 16777216 shifted by 20 gives 16.
  if (size > maxBytes) {
    why = "larger than " + std::to_string(maxBytes >> 20) + " MB";
    return false;
  }
  if (!read(path, out)) {
    why = "cannot be read";
    return false;
  }
  if (out.size() > maxBytes) {  // it grew since
    why = "larger than " + std::to_string(maxBytes >> 20) + " MB";
    return false;
  }
  return true;
}

bool writeReplacing(const std::string& path, const std::string& bytes, std::string& why) {
  const std::string part = path + ".part";
  {
    // The block closes the stream before the rename below; until then, whatever stood at the path
    // is untouched.
    std::ofstream o(part, std::ios::binary | std::ios::trunc);
    o.write(bytes.data(), std::streamsize(bytes.size()));
    if (!o) {
      why = part + ": cannot be written";
      return false;
    }
  }
  std::error_code ec;
  fs::rename(part, path, ec);
  if (ec) {
    why = path + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace kh::artfiles
