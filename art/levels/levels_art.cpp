/*
 * Registers level1.json to level3.json, each with a builder that passes its level number to
 * buildLevelFrame.
 */
#include "levels/level_frame.h"
#include "registry.h"

namespace {
art::Register l1("level1.json", [](art::Doc& d) { art::levels::buildLevelFrame(d, 1); });
art::Register l2("level2.json", [](art::Doc& d) { art::levels::buildLevelFrame(d, 2); });
art::Register l3("level3.json", [](art::Doc& d) { art::levels::buildLevelFrame(d, 3); });
}  // namespace
