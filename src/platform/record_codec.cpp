/*
 * Turns a JSON values object into a one-line record with a CRC-32, and back. Decoding checks size
 * and nesting first, then matches the fixed head byte for byte, verifies the checksum over the raw
 * body, and parses that body last. Text without the head is parsed as plain JSON and accepted as
 * version 1 if it is an object with none of the wrapper's keys. Since the layout is matched as
 * bytes, the encoder, the decoder and the constants they share must change together.
 */
#include "record_codec.h"

#include <array>
#include <cstdio>

namespace kh {

namespace {

constexpr std::string_view kFormat = "kelmoor-record";
constexpr int kVersion = 2;
// Spells out kFormat and kVersion again inside the literal, so a change to either must be made
// here too.
constexpr std::string_view kHead = "{\"format\":\"kelmoor-record\",\"version\":2,\"crc32\":\"";
constexpr std::string_view kValues = "\",\"values\":";

const std::array<std::uint32_t, 256>& crcTable() {
  // Built on the first call and kept; each entry is the result of pushing one byte value through
  // eight single-bit steps.
  static const std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

std::string hex8(std::uint32_t v) {
  char buf[9];
  std::snprintf(buf, sizeof buf, "%08x", v);
  return buf;
}

// Parses JSON text without exceptions, refusing duplicate keys (a hand-made record could
// otherwise say two things at once and the parser would keep one of them silently).
bool parseStrict(std::string_view text, nlohmann::json& out) {
  bool duplicate = false;
  // One list of seen keys per open object, innermost last, so {"a":{"a":1}} passes while
  // {"a":1,"a":2} is refused.
  std::vector<std::vector<std::string>> keys;
  auto cb = [&](int depth, nlohmann::json::parse_event_t ev, nlohmann::json& parsed) {
    using E = nlohmann::json::parse_event_t;
    if (ev == E::object_start) keys.emplace_back();
    else if (ev == E::object_end && !keys.empty()) keys.pop_back();
    else if (ev == E::key && !keys.empty()) {
      const std::string& k = parsed.get_ref<const std::string&>();
      for (const auto& seen : keys.back())
        if (seen == k) duplicate = true;
      keys.back().push_back(k);
    }
    // Returning true keeps every element; a duplicate is only noted here and rejected after the
    // parse.
    return true;
  };
  out = nlohmann::json::parse(text.begin(), text.end(), cb, false);
  return !out.is_discarded() && !duplicate;
}

}  // namespace

// Starts from all ones and inverts at the end, so empty input gives 0 and "123456789" gives
// cbf43926.
std::uint32_t crc32(std::string_view bytes) {
  const auto& t = crcTable();
  std::uint32_t c = 0xFFFFFFFFu;
  for (unsigned char b : bytes) c = t[(c ^ b) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

// Brackets inside strings don't count, and an escaped quote doesn't end a string. "[[1]]" reaches
// depth 2, so it passes a limit of 2 and fails a limit of 1. Whether brackets balance is left to
// the parser.
bool nestingWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char ch : text) {
    if (inString) {
      if (escaped) escaped = false;
      else if (ch == '\\') escaped = true;
      else if (ch == '"') inString = false;
      continue;
    }
    if (ch == '"') inString = true;
    else if (ch == '[' || ch == '{') {
      if (++depth > maxDepth) return false;
    } else if (ch == ']' || ch == '}') {
      --depth;
    }
  }
  return true;
}

// dump throws if a string in values is not valid UTF-8.
std::string encodeRecord(const nlohmann::json& values) {
  std::string body = values.dump();  // compact, keys in order: the same values give the same bytes
  std::string out;
  // The wrapping adds 69 bytes: 48 of head, 8 of checksum, 11 before the body and 2 after it.
  out.reserve(body.size() + 80);
  out += kHead;
  out += hex8(crc32(body));
  out += kValues;
  out += body;
  out += "}\n";
  return out;
}

DecodedRecord decodeRecord(std::string_view bytes) {
  DecodedRecord r;
  auto fail = [&](std::string why) {
    r.ok = false;
    r.values = nullptr;
    r.why = std::move(why);
    return r;
  };
  if (bytes.size() > RecordLimits::kMaxBytes) return fail("is larger than 64 KB");
  if (!nestingWithin(bytes, RecordLimits::kMaxDepth)) return fail("nests too deep");
  std::string_view text = bytes;
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);

  if (text.substr(0, kHead.size()) == kHead) {
    // Version 2: the checksum covers the values' bytes exactly as stored.
    std::string_view rest = text.substr(kHead.size());
    // The 3 is the shortest possible tail: an empty body {} and the wrapper's closing brace.
    // Trailing newlines are already trimmed, so that brace must be the last byte.
    if (rest.size() < 8 + kValues.size() + 3 || rest.substr(8, kValues.size()) != kValues || rest.back() != '}')
      return fail("is not laid out as a version 2 record");
    std::string_view crcText = rest.substr(0, 8);
    // Only lowercase digits pass, matching what hex8 writes, because the checksums are compared as
    // text below.
    for (char c : crcText)
      if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return fail("has a malformed checksum");
    std::string_view body = rest.substr(8 + kValues.size());
    body.remove_suffix(1);
    // Even harmless respacing of the body fails here, because the stored bytes are summed and not
    // the parsed values.
    if (hex8(crc32(body)) != crcText) return fail("fails its checksum");
    nlohmann::json values;
    if (!parseStrict(body, values) || !values.is_object()) return fail("holds no values object");
    r.ok = true;
    r.version = kVersion;
    r.values = std::move(values);
    return r;
  }

  nlohmann::json doc;
  if (!parseStrict(text, doc)) return fail("cannot be read as JSON");
  if (!doc.is_object()) return fail("is not an object");
  // A wrapper with other spacing or key order misses the head comparison and lands here, instead
  // of passing as version 1 values. These four names therefore can't be top-level keys in a
  // version 1 record.
  if (doc.contains("format") || doc.contains("version") || doc.contains("crc32") || doc.contains("values")) {
    if (doc.value("format", nlohmann::json()) != kFormat) return fail("is of another format");
    if (doc.value("version", nlohmann::json()) != kVersion) return fail("is of an unknown version");
    return fail("is not laid out as a version 2 record");
  }
  // Version 1: the values alone, as the first releases wrote them.
  r.ok = true;
  // Version 1 text carries no checksum, so only its JSON form has been verified.
  r.version = 1;
  r.values = std::move(doc);
  return r;
}

}  // namespace kh
