// Helpers for tests of every layer: art written inline as JSON, and a runtime on the
// in-memory services with a root clip on stage.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "art/art_loader.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/stores.h"

namespace kh::test {

// A finished library from one art document; `source` is the file name errors will show.
std::shared_ptr<SymbolLibrary> artFrom(const std::string& json, const std::string& source = "test.json");

// A runtime on recording services, with an instance of `rootSymbol` as its root.
struct Stage {
  explicit Stage(const std::string& artJson, const std::string& rootSymbol = "Root");
  Stage(std::shared_ptr<const SymbolLibrary> art, const std::string& rootSymbol);

  // A clip by path from the root; fails the test (and returns null) when it is missing.
  ClipPtr at(std::string_view path) const;
  // Taps the centre of a clip's on-stage bounds, as the headless driver does.
  void tapOn(std::string_view path);

  RecordingSound sound;
  MemoryStoreProvider stores;
  ScriptedNetwork network;
  ScriptedApp app;
  DebugLog log{false};
  Runtime rt;
  ClipPtr root;
};

}  // namespace kh::test
