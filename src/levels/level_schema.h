// What is written from the kinds' declarations (spots/kind_decl.h): the level file's
// JSON schema, the declarations as data, and the kinds' reference in docs/levels.md.
#pragma once

#include <string>

#include "platform/stores.h"

namespace kh {

// levels/level.schema.json: the level file's shape, every kind's keys from its declaration.
Json levelSchema();
// levels/kinds.json: every kind's and spot script's declaration, for tools that build
// forms from them (the level editor).
Json kindsData();
// The kinds' reference of docs/levels.md, in Markdown: a table of the kinds, then each
// kind's keys and labels.
std::string kindsReference();

// The marked region of docs/levels.md the reference stands in.
inline constexpr const char* kKindsBegin = "<!-- kinds: written by kelmoor_level_schema from the kinds' declarations; do not edit -->";
inline constexpr const char* kKindsEnd = "<!-- end of kinds -->";
// `doc` with its marked region holding `reference`; "" when the marks are missing.
std::string withKindsReference(const std::string& doc, const std::string& reference);

}  // namespace kh
