// The art loader: reads the JSON art files into a SymbolLibrary, refusing a broken file
// with a message that names the file, the symbol and the field; and the art checker that
// tests use to verify the labels, frames and child names the code relies on.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/symbol.h"

namespace kh {

class ArtError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Adds the symbols of one art document (JSON text) to a library; `source` names it in errors.
void addArtText(SymbolLibrary& lib, std::string_view text, const std::string& source);
// The same for the document's binary copy (CBOR bytes, as writeBinaryArt writes them).
void addArtBinary(SymbolLibrary& lib, std::string_view bytes, const std::string& source);
// The same for a document already parsed (art built in memory by tests).
void addArt(SymbolLibrary& lib, const nlohmann::json& doc, const std::string& source);
// Reads and adds one art file (name.json); a name.cbor beside it, the same document in
// CBOR that the build writes for speed, is read in its place.
void addArtFile(SymbolLibrary& lib, const std::string& file);
// Writes name.cbor beside every name.json of a directory; false (and why) when one fails.
bool writeBinaryArt(const std::string& dir, std::string& why);
// Resolves child symbols and checks the whole library (unknown symbols, cycles); a child
// of a symbol still deferred is resolved once its group has been read.
void finishArt(SymbolLibrary& lib);
// Loads every *.json file of a directory (sorted by name) into a finished library.
// `onDemand`: the groups its "groups.index" lists (each level's file, each of its rooms',
// the puzzles') are read only when one of their symbols is first asked for.
std::shared_ptr<SymbolLibrary> loadArtDir(const std::string& dir, bool onDemand = false);
// Parses colours written "#rgb", "#rrggbb" or "#rrggbbaa".
Color parseColor(const std::string& text);

// The instance definition of a named child present on a frame of a symbol, or null.
const ChildDef* childOnFrame(const Symbol& s, int frame, const std::string& name);

// Collects problems with what code expects of the art.
class ArtCheck {
 public:
  explicit ArtCheck(const SymbolLibrary& lib) : lib_(lib) {}
  // The symbol exists.
  ArtCheck& symbol(const std::string& name);
  // The symbol carries every one of these labels.
  ArtCheck& labels(const std::string& name, std::initializer_list<std::string> labels);
  // A label sits on a given frame number.
  ArtCheck& labelAt(const std::string& name, const std::string& label, int frame);
  // The symbol has at least this many frames.
  ArtCheck& minFrames(const std::string& name, int frames);
  // A named child is present on the frame of a label (or frame number as text).
  ArtCheck& child(const std::string& name, const std::string& frameOrLabel, const std::string& child);
  // The same for several children.
  ArtCheck& children(const std::string& name, const std::string& frameOrLabel,
                     std::initializer_list<std::string> children);
  const std::vector<std::string>& problems() const { return problems_; }
  bool ok() const { return problems_.empty(); }
  // All problems, one per line.
  std::string report() const;

 private:
  const Symbol* get(const std::string& name);
  const SymbolLibrary& lib_;
  std::vector<std::string> problems_;
};

}  // namespace kh
