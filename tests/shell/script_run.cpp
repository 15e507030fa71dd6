/*
 * Runs a test script through the headless driver in the same process and keeps each output line as
 * parsed JSON. The accessors filter those lines on every call: a "screen" key marks a state line,
 * a "path" key an inspection, and the log and sound lists are gathered from the state lines. Saved
 * records are read straight from disk, independently of the driver's output.
 */
#include "shell/script_run.h"

#include "platform/record_codec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frontends/headless/driver.h"

namespace kh::test {

std::vector<Json> ScriptRun::dumps() const {
  std::vector<Json> out;
  for (const Json& l : lines)
    if (l.contains("screen")) out.push_back(l);
  return out;
}

// An index past the end fails the test but returns an empty object, so the caller carries on
// without reading outside the vector.
Json ScriptRun::dump(std::size_t i) const {
  auto d = dumps();
  EXPECT_LT(i, d.size()) << "the script printed " << d.size() << " state lines";
  return i < d.size() ? d[i] : Json::object();
}

std::vector<Json> ScriptRun::inspections(const std::string& path) const {
  std::vector<Json> out;
  for (const Json& l : lines)
    if (l.contains("path") && l["path"] == path) out.push_back(l);
  return out;
}

std::vector<std::string> ScriptRun::log() const {
  std::vector<std::string> out;
  for (const Json& d : dumps())
    for (const Json& line : d["log"]) out.push_back(line.get<std::string>());
  return out;
}

std::vector<std::string> ScriptRun::sounds() const {
  std::vector<std::string> out;
  for (const Json& d : dumps())
    for (const Json& s : d["sounds"]) out.push_back(s.get<std::string>());
  return out;
}

std::string repeat(const std::string& piece, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += piece;
  return out;
}

// Gives null both when the file cannot be opened and when its content does not decode.
Json readStore(const std::filesystem::path& dataDir, const std::string& store) {
  std::ifstream in(dataDir / (store + ".json"));
  if (!in) return nullptr;
  std::stringstream bytes;
  bytes << in.rdbuf();
  DecodedRecord r = decodeRecord(bytes.str());
  return r.ok ? r.values : Json(nullptr);
}

HostOptions driverOptions(const std::string& ads, const std::filesystem::path& dataDir) {
  HostOptions o;
  o.artDir = KH_TEST_ART_DIR;
  o.dataDir = dataDir;
  o.ads = ads;
  return o;
}

ScriptRun runScript(const std::string& script, const HostOptions& options) {
  std::istringstream in(script);
  std::ostringstream out;
  ScriptRun run;
  run.status = runHeadless(options, in, out);
  std::istringstream lines(out.str());
  for (std::string l; std::getline(lines, l);) {
    // With exceptions off, a bad line yields a discarded value. It is reported and still stored,
    // but contains() is false for it, so the filters pass over it.
    Json j = Json::parse(l, nullptr, false);
    EXPECT_FALSE(j.is_discarded()) << "not a JSON line: " << l;
    if (j.is_object() && j.contains("error")) ADD_FAILURE() << "the driver could not run a command: " << l;
    run.lines.push_back(std::move(j));
  }
  return run;
}

}  // namespace kh::test
