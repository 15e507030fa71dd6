/*
 * Turns inline JSON into a finished symbol library and puts an instance of one symbol on stage as
 * the root from which clips are looked up and tapped.
 */
#include "support/test_stage.h"

#include <gtest/gtest.h>

namespace kh::test {

std::shared_ptr<SymbolLibrary> artFrom(const std::string& json, const std::string& source) {
  auto lib = std::make_shared<SymbolLibrary>();
  addArt(*lib, nlohmann::json::parse(json), source);
  finishArt(*lib);
  return lib;
}

Stage::Stage(const std::string& artJson, const std::string& rootSymbol) : Stage(artFrom(artJson), rootSymbol) {}

// The services are declared before rt, so they exist when it takes their addresses and outlive it.
Stage::Stage(std::shared_ptr<const SymbolLibrary> art, const std::string& rootSymbol)
    : rt(std::move(art), Services{&sound, &stores, &network, &app, &log}) {
  root = rt.make(rootSymbol, "root");
  rt.setRoot(root);
}

ClipPtr Stage::at(std::string_view path) const {
  ClipPtr c = root->find(path);
  EXPECT_TRUE(c) << "no clip at " << path;
  return c;
}

void Stage::tapOn(std::string_view path) {
  if (ClipPtr c = at(path)) rt.tap(c->stageBounds().centre());
}

}  // namespace kh::test
