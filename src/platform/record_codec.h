// The saved record's bytes and back, the same on every device: a format tag and version,
// a CRC-32 over the values' bytes, and strict limits on what is read (size, nesting,
// duplicate keys). The file store and a browser's storage keep exactly these bytes.
//
//   {"format":"kelmoor-record","version":2,"crc32":"1a2b3c4d","values":{...}}
//
// The values are written compactly with keys in order, and the checksum covers the exact
// bytes between "values": and the closing brace. A record of the first version is the
// values object alone, untagged; it still loads, without a checksum to check.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace kh {

// CRC-32 (the IEEE polynomial, as zip and PNG use it) of some bytes.
std::uint32_t crc32(std::string_view bytes);

struct RecordLimits {
  static constexpr std::size_t kMaxBytes = 64 * 1024;  // a record is about 1 KB
  static constexpr int kMaxDepth = 16;                 // the deepest table nests 4 levels
};

// The bytes of a record holding these values (an object).
std::string encodeRecord(const nlohmann::json& values);

struct DecodedRecord {
  bool ok = false;
  int version = 0;          // 1: untagged, 2: tagged and checked
  nlohmann::json values;    // an object when ok
  std::string why;          // what is wrong when not ok
};

// Reads a record's bytes; never throws. Anything over the size or nesting limit, not
// JSON, not an object, of another format or version, or whose checksum does not match,
// is refused with a reason.
DecodedRecord decodeRecord(std::string_view bytes);

// True when the JSON text nests arrays and objects no deeper than maxDepth (strings are
// skipped); a cheap check made before parsing so no parser recursion can run away.
bool nestingWithin(std::string_view text, int maxDepth);

}  // namespace kh
