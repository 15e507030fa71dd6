/*
 * Reads art files, JSON or CBOR, into a SymbolLibrary and refuses with an ArtError whatever breaks
 * the format. The bytes become a flat ArtDoc, the parse functions check its values field by field
 * and copy them into Symbols, and finishArt then links children to their symbols by pointer.
 * Linking has to come after the files are added, because a child may name a symbol from another
 * file. With reading on demand, loadArtDir leaves some groups of files out and gives the library a
 * function that adds and links a group later. ArtCheck looks at a library from outside and gathers
 * problems where the loader would throw.
 */
#include "art/art_loader.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <sstream>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/art_files.h"
#include "platform/record_codec.h"

namespace kh {

namespace {

// An art file is at most 140 KB and nests 8 deep; past these it is not art, and it is
// refused before it is parsed (the CBOR reader recurses once per level of nesting).
constexpr std::size_t kMaxArtBytes = 16u << 20;
// One limit for JSON text, CBOR and the group index, and the number their error messages quote.
constexpr int kMaxArtDepth = 64;

// TooDeep is kept apart from Malformed so that the error can tell art nested too far from bytes
// that are cut short.
enum class CborShape { Ok, TooDeep, Malformed };

// Walks one CBOR item without recursing, keeping a count of what each open array, map,
// tag or chunked string still holds; stops at the first level past maxDepth.
CborShape cborShape(std::string_view b, std::size_t maxDepth) {
  // Its size is the current depth. It is tested right after each push, so it holds at most
  // maxDepth + 1 entries, however long the input.
  std::vector<std::uint64_t> open;  // items still to come in each open container
  // Marks a container of unknown length, closed by a break byte. No real count can equal it, as
  // counts are checked against the bytes left before they are stored.
  constexpr std::uint64_t kUntilBreak = ~std::uint64_t{0};
  std::size_t at = 0;
  for (;;) {
    if (at >= b.size()) return CborShape::Malformed;
    const auto head = static_cast<std::uint8_t>(b[at++]);
    // The top three bits give the kind of item and the low five its size or how to find it: 0x83
    // is major 4, info 3, an array of three items.
    const int major = head >> 5, info = head & 31;
    std::uint64_t arg = static_cast<std::uint64_t>(info);
    if (info >= 24 && info <= 27) {
      // Info 24, 25, 26 and 27 mean that 1, 2, 4 or 8 bytes follow, highest byte first. Floats of
      // major 7 keep their bits here too, so this step also moves past them.
      std::size_t n = std::size_t{1} << (info - 24);
      if (b.size() - at < n) return CborShape::Malformed;
      arg = 0;
      for (std::size_t k = 0; k < n; ++k) arg = arg << 8 | static_cast<std::uint8_t>(b[at++]);
    } else if (info >= 28 && info <= 30) {
      return CborShape::Malformed;
    }
    // Info 31 starts an item of open length for strings, arrays and maps, and is the break itself
    // under major 7.
    const bool chunked = info == 31;
    std::uint64_t holds = 0;  // what the item opens: 0 for a whole item
    switch (major) {
      case 0:
      case 1:
        if (chunked) return CborShape::Malformed;
        break;
      case 2:
      case 3:
        if (chunked) holds = kUntilBreak;
        else if (arg > b.size() - at) return CborShape::Malformed;
        else at += static_cast<std::size_t>(arg);
        break;
      case 4:
      case 5:
        // The check on the count also keeps 2 * arg from overflowing: a map's arg counts pairs,
        // and each pair is two items. An empty array or map leaves holds at 0 and is handled as a
        // whole item.
        if (chunked) holds = kUntilBreak;
        else if (arg > b.size() - at) return CborShape::Malformed;  // every item takes a byte at least
        else holds = major == 5 ? 2 * arg : arg;
        break;
      case 6:
        if (chunked) return CborShape::Malformed;
        // A tag wraps the one item after it, so it opens a level that closes as soon as that item
        // ends.
        holds = 1;
        break;
      default:  // 7: simple values and floats; 31 closes what was opened until a break
        if (chunked) {
          // A break fits only when the innermost open container waits for one; inside a counted
          // array it is an error. After the pop, the closed container goes on below as a whole
          // item of its own parent.
          if (open.empty() || open.back() != kUntilBreak) return CborShape::Malformed;
          open.pop_back();
        }
        break;
    }
    if (holds) {
      // Nothing is counted yet: an opened container counts against its parent only when it closes.
      open.push_back(holds);
      if (open.size() > maxDepth) return CborShape::TooDeep;
      continue;
    }
    // A whole item: it counts against its container, which may be whole in turn.
    while (!open.empty() && open.back() != kUntilBreak && --open.back() == 0) open.pop_back();
    if (open.empty()) return CborShape::Ok;
  }
}

// ---- the parsed document ----
// An art file parsed once by the JSON library's event (SAX) reader into one flat table of
// values: no tree of maps and strings to build and free again, which was most of the cost
// of reading the art. Objects keep their members in file order; `Value` is a cheap view.
class ArtDoc {
 public:
  enum class Type : std::uint8_t { Null, Bool, Int, Float, String, Array, Object };
  // One value of the document. The type says which member of the union is in use; null and boolean
  // values use none. Offsets and counts fit 32 bits because a document is capped at 16 MB.
  struct Node {
    Type type = Type::Null;
    bool flag = false;
    std::uint16_t keyLen = 0;
    std::uint32_t key = 0;  // member name in the pool (object members)
    union {
      std::int64_t whole = 0;
      double number;
      struct {
        std::uint32_t at, len;  // string value in the pool
      } text;
      struct {
        std::uint32_t first, count;  // array elements / object members in `kids`
      } kids;
    };
  };

  // A document pointer and a node index, cheap to copy and valid only while the ArtDoc lives and
  // stays where it is. A null document pointer stands for a missing member, which differs from a
  // null written in the file: both answer is_null, but only the written one satisfies contains.
  class Value {
   public:
    Value() = default;
    Value(const ArtDoc* d, std::uint32_t i) : d_(d), i_(i) {}
    bool is_null() const { return !d_ || node().type == Type::Null; }
    bool is_object() const { return d_ && node().type == Type::Object; }
    bool is_array() const { return d_ && node().type == Type::Array; }
    bool is_string() const { return d_ && node().type == Type::String; }
    bool is_boolean() const { return d_ && node().type == Type::Bool; }
    bool is_number() const { return d_ && (node().type == Type::Int || node().type == Type::Float); }
    bool is_number_integer() const { return d_ && node().type == Type::Int; }
    // Needs a value that is_number accepts. Whole numbers are widened, so a field that takes a
    // number accepts both 3 and 3.5.
    double number() const { return node().type == Type::Int ? double(node().whole) : node().number; }
    std::int64_t whole() const { return node().whole; }
    bool flag() const { return node().flag; }
    // Copies the text out of the pool, so the result outlives the document, while key() returns a
    // view that does not.
    std::string str() const { return std::string(d_->pool_.data() + node().text.at, node().text.len); }
    std::string_view key() const { return {d_->pool_.data() + node().key, node().keyLen}; }
    std::size_t size() const { return is_array() || is_object() ? node().kids.count : 0; }
    // The member of that name (the last one, as a repeated name overrides), or a null value.
    Value operator[](std::string_view name) const {
      if (!is_object()) return {};
      // Searches from the last member back, which is what lets a repeated name override. The
      // search is linear, and on anything but an object the result is a missing value, so lookups
      // need no type check first.
      for (std::uint32_t k = node().kids.count; k-- > 0;) {
        Value m(d_, d_->kids_[node().kids.first + k]);
        if (m.key() == name) return m;
      }
      return {};
    }
    bool contains(std::string_view name) const { return !(*this)[name].missing(); }
    // Does not check k or the type; spanOf, for one, tests for an array of two before it calls
    // this.
    Value at(std::size_t k) const { return Value(d_, d_->kids_[node().kids.first + k]); }
    // Elements of an array or members of an object, in file order.
    struct Iter {
      const ArtDoc* d;
      std::uint32_t k;
      Value operator*() const { return Value(d, d->kids_[k]); }
      Iter& operator++() { ++k; return *this; }
      bool operator!=(const Iter& o) const { return k != o.k; }
    };
    // Gives an empty range for a value that is neither array nor object.
    Iter begin() const { return {d_, is_array() || is_object() ? node().kids.first : 0}; }
    Iter end() const { return {d_, is_array() || is_object() ? node().kids.first + node().kids.count : 0}; }

   private:
    bool missing() const { return !d_; }
    const Node& node() const { return d_->nodes_[i_]; }
    const ArtDoc* d_ = nullptr;
    std::uint32_t i_ = 0;
  };

  // Parses a document, JSON text or its CBOR encoding; throws ArtError naming `source`
  // when the bytes are neither.
  ArtDoc(std::string_view bytes, const std::string& source, bool cbor = false) {
    // Comes before anything is reserved or parsed. The message spells the size out, so it has to
    // change together with kMaxArtBytes.
    if (bytes.size() > kMaxArtBytes) throw ArtError(source + ": larger than 16 MB");
    if (cbor) {
      // Walked before the library's reader sees the bytes, so its recursion is bounded by
      // kMaxArtDepth. The walk stops at the end of the first item; bytes left over after it are
      // refused by the library's parse.
      CborShape shape = cborShape(bytes, kMaxArtDepth);
      if (shape == CborShape::Malformed) throw ArtError(source + ": not valid CBOR: cut short or malformed");
      if (shape == CborShape::TooDeep)
        throw ArtError(source + ": lists and objects nest deeper than " + std::to_string(kMaxArtDepth) + " levels");
    } else if (!nestingWithin(bytes, kMaxArtDepth)) {
      throw ArtError(source + ": lists and objects nest deeper than " + std::to_string(kMaxArtDepth) + " levels");
    }
    // About one value per eight characters of the generated art: reserved, not regrown.
    nodes_.reserve(bytes.size() / (cbor ? 5 : 8) + 16);
    kids_.reserve(bytes.size() / (cbor ? 5 : 8) + 16);
    pool_.reserve(bytes.size() / 4 + 16);
    // Needed only during the parse: what it gathers ends up in nodes_, kids_ and pool_.
    Reader r{*this};
    bool ok = cbor ? nlohmann::json::sax_parse(bytes, &r, nlohmann::json::input_format_t::cbor)
                   : nlohmann::json::sax_parse(bytes, &r);
    if (!ok) throw ArtError(source + (cbor ? ": not valid CBOR: " : ": not valid JSON: ") + r.error);
  }
  // The root is the first value the reader adds, so it sits at index 0.
  Value root() const { return nodes_.empty() ? Value() : Value(this, 0); }

 private:
  using json = nlohmann::json;
  // The JSON library's events, turned into nodes.
  struct Reader : nlohmann::json_sax<json> {
    ArtDoc& d;
    std::string error;
    // open, pending and marks work as stacks. Children's indices wait in pending until their
    // container ends, because nested containers finish first and a container's entries in kids_
    // must lie side by side.
    std::vector<std::uint32_t> open;     // containers being read
    std::vector<std::uint32_t> pending;  // their children so far, in order
    std::vector<std::size_t> marks;      // where each open container's children start
    std::uint32_t keyAt = 0, keyLen = 0;
    bool haveKey = false;
    explicit Reader(ArtDoc& doc) : d(doc) {}
    // Adds a node in document order and gives it the name read just before, if there is one. The
    // name is used up at once, so an object's own name cannot pass on to its first member. The
    // outermost value has no container open and is not put in pending.
    std::uint32_t add(Node n) {
      if (haveKey) {
        n.key = keyAt;
        n.keyLen = keyLen;
        haveKey = false;
      }
      auto i = std::uint32_t(d.nodes_.size());
      d.nodes_.push_back(n);
      if (!open.empty()) pending.push_back(i);
      return i;
    }
    std::uint32_t pooled(const std::string& s) {
      auto at = std::uint32_t(d.pool_.size());
      d.pool_ += s;
      return at;
    }
    bool scalar(Node n) { add(n); return true; }
    bool null() override { return scalar({}); }
    bool boolean(bool v) override { Node n; n.type = Type::Bool; n.flag = v; return scalar(n); }
    bool number_integer(number_integer_t v) override { Node n; n.type = Type::Int; n.whole = v; return scalar(n); }
    // The library reports whole numbers without a minus sign here, so they are stored as Int for
    // integer() to accept them. One above INT64_MAX becomes a Float, which integer() then refuses.
    bool number_unsigned(number_unsigned_t v) override {
      Node n;
      if (v > std::uint64_t(INT64_MAX)) { n.type = Type::Float; n.number = double(v); }
      else { n.type = Type::Int; n.whole = std::int64_t(v); }
      return scalar(n);
    }
    bool number_float(number_float_t v, const string_t&) override { Node n; n.type = Type::Float; n.number = v; return scalar(n); }
    bool string(string_t& v) override {
      Node n;
      n.type = Type::String;
      n.text.at = pooled(v);
      n.text.len = std::uint32_t(v.size());
      return scalar(n);
    }
    // A CBOR byte string is kept as a null value, so it still takes its place among its
    // container's children.
    bool binary(binary_t&) override { return scalar({}); }
    bool begin(Type t) {
      Node n;
      n.type = t;
      std::uint32_t i = add(n);
      open.push_back(i);
      // Taken after add, so the container's own index, which belongs to its parent, stays below
      // the mark.
      marks.push_back(pending.size());
      return true;
    }
    // Moves the container's children from pending to kids_. For {"a":[1,2]} the nodes are 0
    // object, 1 array, 2 and 3 the numbers. When the array ends pending is 1, 2, 3 with its mark
    // at 1, so kids_ becomes 2, 3 and the array gets first 0, count 2. The object then adds 1,
    // with first 2, count 1.
    bool end() {
      // The reference holds because only kids_ grows below; adding to nodes_ while it is in use
      // could leave it dangling.
      Node& n = d.nodes_[open.back()];
      std::size_t from = marks.back();
      n.kids.first = std::uint32_t(d.kids_.size());
      n.kids.count = std::uint32_t(pending.size() - from);
      d.kids_.insert(d.kids_.end(), pending.begin() + std::ptrdiff_t(from), pending.end());
      pending.resize(from);
      open.pop_back();
      marks.pop_back();
      return true;
    }
    bool start_object(std::size_t) override { return begin(Type::Object); }
    bool end_object() override { return end(); }
    bool start_array(std::size_t) override { return begin(Type::Array); }
    bool end_array() override { return end(); }
    bool key(string_t& k) override {
      // A node keeps the length of its name in 16 bits. Returning false stops the parse, and the
      // constructor puts this text into its ArtError.
      if (k.size() > UINT16_MAX) {
        error = "a field name longer than " + std::to_string(UINT16_MAX) + " characters";
        return false;
      }
      keyAt = pooled(k);
      keyLen = std::uint32_t(k.size());
      haveKey = true;
      return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
      error = e.what();
      return false;
    }
  };
  std::vector<Node> nodes_;
  std::vector<std::uint32_t> kids_;
  std::string pool_;
};

using json = ArtDoc::Value;


// The place an error is reported at. A message grows from the outside in, for example: art.json:
// symbol "Spot": field "shapes[0].rect": expected a list of 4 numbers. The source is held by
// reference, so the string must outlive this object.
struct Where {
  const std::string& source;
  std::string symbol;
  [[noreturn]] void fail(const std::string& field, const std::string& what) const {
    std::string msg = source;
    if (!symbol.empty()) msg += ": symbol \"" + symbol + "\"";
    if (!field.empty()) msg += ": field \"" + field + "\"";
    throw ArtError(msg + ": " + what);
  }
};

double num(const json j, const Where& w, const std::string& field) {
  if (!j.is_number()) w.fail(field, "expected a number");
  return j.number();
}

// Goes by how the number is written: 3 passes, while 3.0 is a Float and is refused. The range
// check makes the narrowing to int exact.
int integer(const json j, const Where& w, const std::string& field) {
  if (!j.is_number_integer() || j.whole() < INT_MIN || j.whole() > INT_MAX) w.fail(field, "expected a whole number");
  return int(j.whole());
}

// The list must have exactly n entries, which is why callers can index the result without looking
// at its size.
std::vector<double> numbers(const json j, std::size_t n, const Where& w, const std::string& field) {
  if (!j.is_array() || j.size() != n) w.fail(field, "expected a list of " + std::to_string(n) + " numbers");
  std::vector<double> out;
  for (auto v : j) out.push_back(num(v, w, field));
  return out;
}

// The file gives x, y, width and height. A width or height of zero passes.
Rect rectOf(const json j, const Where& w, const std::string& field) {
  auto v = numbers(j, 4, w, field);
  if (v[2] < 0 || v[3] < 0) w.fail(field, "width and height must not be negative");
  return Rect::fromXYWH(v[0], v[1], v[2], v[3]);
}

Point pointOf(const json j, const Where& w, const std::string& field) {
  auto v = numbers(j, 2, w, field);
  return {v[0], v[1]};
}

std::vector<Point> pointsOf(const json j, std::size_t min, const Where& w, const std::string& field) {
  if (!j.is_array() || j.size() < min) w.fail(field, "expected a list of at least " + std::to_string(min) + " points");
  std::vector<Point> out;
  out.reserve(j.size());
  for (auto p : j) out.push_back(pointOf(p, w, field));
  return out;
}

Color colorOf(const json j, const Where& w, const std::string& field) {
  if (!j.is_string()) w.fail(field, "expected a colour such as \"#a0b0c0\"");
  // parseColor does not know which field it reads for, so its error is thrown again with the
  // source, symbol and field in front.
  try {
    return parseColor(j.str());
  } catch (const ArtError& e) {
    w.fail(field, e.what());
  }
}

TextAlign alignOf(const json j, const Where& w, const std::string& field) {
  std::string a = j.is_string() ? j.str() : "";
  if (a == "left") return TextAlign::Left;
  if (a == "center" || a == "centre") return TextAlign::Centre;
  if (a == "right") return TextAlign::Right;
  w.fail(field, "expected \"left\", \"center\" or \"right\"");
}

// Frames count from 1 and both ends are included. Without a span the item is there on every frame.
// In a symbol of 10 frames [10, 10] is valid and [3, 12] is refused.
FrameSpan spanOf(const json j, int frames, const Where& w, const std::string& field) {
  if (j.is_null()) return {1, frames};
  if (!j.is_array() || j.size() != 2) w.fail(field, "expected [first, last]");
  FrameSpan s{integer(j.at(0), w, field), integer(j.at(1), w, field)};
  if (s.first < 1 || s.last > frames || s.first > s.last)
    w.fail(field, "span [" + std::to_string(s.first) + ", " + std::to_string(s.last) + "] is outside frames 1.." +
                      std::to_string(frames));
  return s;
}

// Refuses a field name outside the list, so that a misspelt one is reported and not silently
// ignored. The path in the message leads to the member, as in shapes[2].colour.
void checkKeys(const json obj, std::initializer_list<const char*> allowed, const Where& w, const std::string& what) {
  for (auto m : obj) {
    bool ok = std::any_of(allowed.begin(), allowed.end(), [&](const char* a) { return m.key() == a; });
    if (!ok) w.fail(what.empty() ? std::string(m.key()) : what + "." + std::string(m.key()), "unknown field");
  }
}

Shape parseShape(const json j, int frames, const Where& w, const std::string& at) {
  if (!j.is_object()) w.fail(at, "expected an object");
  checkKeys(j, {"frames", "rect", "radius", "ellipse", "poly", "line", "fill", "stroke", "width", "text", "size",
                "bold", "align", "color", "hit"},
            w, at);
  Shape s;
  // A missing "frames" arrives here as a null value, which spanOf turns into the whole length of
  // the symbol.
  s.frames = spanOf(j["frames"], frames, w, at + ".frames");
  // With exactly one geometry certain, the last branch below can take "line" without testing for
  // it.
  int geometry = int(j.contains("rect")) + int(j.contains("ellipse")) + int(j.contains("poly")) + int(j.contains("line"));
  if (geometry != 1) w.fail(at, "needs exactly one of rect, ellipse, poly or line");
  if (j.contains("rect")) {
    s.rect = rectOf(j["rect"], w, at + ".rect");
    s.kind = ShapeKind::Rect;
    if (j.contains("radius")) {
      s.radius = num(j["radius"], w, at + ".radius");
      s.kind = ShapeKind::RoundRect;
    }
  } else if (j.contains("ellipse")) {
    s.rect = rectOf(j["ellipse"], w, at + ".ellipse");
    s.kind = ShapeKind::Ellipse;
  } else if (j.contains("poly")) {
    s.points = pointsOf(j["poly"], 3, w, at + ".poly");
    s.kind = ShapeKind::Polygon;
  } else {
    s.points = pointsOf(j["line"], 2, w, at + ".line");
    s.kind = ShapeKind::Line;
  }
  if (j.contains("fill")) s.fill = colorOf(j["fill"], w, at + ".fill");
  if (j.contains("stroke")) s.stroke = colorOf(j["stroke"], w, at + ".stroke");
  if (j.contains("width")) s.strokeWidth = num(j["width"], w, at + ".width");
  if (j.contains("text")) {
    // Must run after the geometry has set the kind, and before the kind turns into Text; the rect
    // stays as the box of the text.
    if (s.kind != ShapeKind::Rect && s.kind != ShapeKind::RoundRect) w.fail(at + ".text", "text needs a rect box");
    if (!j["text"].is_string()) w.fail(at + ".text", "expected a string");
    s.text = j["text"].str();
    s.kind = ShapeKind::Text;
  }
  if (j.contains("size")) s.fontSize = num(j["size"], w, at + ".size");
  // fail never returns; the false after the comma only gives both branches the same type.
  if (j.contains("bold")) s.bold = j["bold"].is_boolean() ? j["bold"].flag() : (w.fail(at + ".bold", "expected true or false"), false);
  if (j.contains("align")) s.align = alignOf(j["align"], w, at + ".align");
  if (j.contains("color")) s.textColor = colorOf(j["color"], w, at + ".color");
  if (j.contains("hit")) {
    if (!j["hit"].is_boolean()) w.fail(at + ".hit", "expected true or false");
    s.hit = j["hit"].flag();
  }
  // Runs last because it needs the final kind, fill, stroke and hit. A bare rect ends with hit
  // false, and the same rect with "hit": true keeps it.
  if (s.kind != ShapeKind::Text && s.kind != ShapeKind::Line && !s.fill && !s.stroke)
    s.hit = s.hit && j.contains("hit");  // an outline-less, fill-less shape is a tap area only when asked
  return s;
}

// An instance's or a key frame's "scale" (one number, or x and y) and "alpha", where given;
// what is not given keeps its value.
template <typename Value>
void scaleAndAlpha(const json& j, const Where& w, const std::string& at, Value& scaleX, Value& scaleY, Value& alpha) {
  // A scale of 0.5 sets both axes, and [0.5, 1] narrows x alone.
  if (j.contains("scale")) {
    if (j["scale"].is_number()) {
      scaleX = scaleY = num(j["scale"], w, at + ".scale");
    } else {
      auto v = numbers(j["scale"], 2, w, at + ".scale");
      scaleX = v[0];
      scaleY = v[1];
    }
  }
  if (j.contains("alpha")) alpha = num(j["alpha"], w, at + ".alpha");
}

ChildDef parseChild(const json j, int frames, const Where& w, const std::string& at) {
  if (!j.is_object()) w.fail(at, "expected an object");
  checkKeys(j, {"name", "symbol", "frames", "at", "scale", "alpha", "visible", "keys"}, w, at);
  ChildDef c;
  if (!j.contains("symbol") || !j["symbol"].is_string()) w.fail(at + ".symbol", "missing symbol name");
  // Only the name is stored here. The pointer to the symbol is filled in by finishArt, as the
  // symbol may not have been read yet.
  c.symbolName = j["symbol"].str();
  if (j.contains("name")) {
    if (!j["name"].is_string()) w.fail(at + ".name", "expected a string");
    c.name = j["name"].str();
  }
  // Read before "keys", since each key frame is checked against this span.
  c.frames = spanOf(j["frames"], frames, w, at + ".frames");
  if (j.contains("at")) c.at = pointOf(j["at"], w, at + ".at");
  scaleAndAlpha(j, w, at, c.scaleX, c.scaleY, c.alpha);
  if (j.contains("visible")) {
    if (!j["visible"].is_boolean()) w.fail(at + ".visible", "expected true or false");
    c.visible = j["visible"].flag();
  }
  if (j.contains("keys")) {
    if (!j["keys"].is_array()) w.fail(at + ".keys", "expected a list");
    c.keys.reserve(j["keys"].size());
    int i = 0;
    for (auto k : j["keys"]) {
      std::string kat = at + ".keys[" + std::to_string(i++) + "]";
      if (!k.is_object()) w.fail(kat, "expected an object");
      checkKeys(k, {"frame", "at", "scale", "alpha"}, w, kat);
      KeyFrame kf;
      if (!k.contains("frame")) w.fail(kat + ".frame", "missing");
      kf.frame = integer(k["frame"], w, kat + ".frame");
      // The key's frame is counted in the parent's frames, like the span, and not from the child's
      // first frame: a child on [5, 8] takes keys on 5 to 8.
      if (!c.frames.contains(kf.frame)) w.fail(kat + ".frame", "key frame outside the child's frames");
      if (k.contains("at")) kf.at = pointOf(k["at"], w, kat + ".at");
      scaleAndAlpha(k, w, kat, kf.scaleX, kf.scaleY, kf.alpha);
      c.keys.push_back(kf);
    }
    // Keys may stand in any order in the file: frames 9, 1, 5 are kept as 1, 5, 9.
    std::sort(c.keys.begin(), c.keys.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
  }
  return c;
}

std::unique_ptr<Symbol> parseSymbol(const std::string& name, const json j, const Where& w) {
  if (!j.is_object()) w.fail("", "expected an object");
  checkKeys(j, {"frames", "labels", "shapes", "children", "mask", "autoplay", "textField"}, w, "");
  auto s = std::make_unique<Symbol>();
  s->name = name;
  // Read before everything else, because labels, shapes and children are all checked against the
  // number of frames.
  if (j.contains("frames")) s->frames = integer(j["frames"], w, "frames");
  if (s->frames < 1) w.fail("frames", "a symbol needs at least one frame");
  if (j.contains("labels")) {
    if (!j["labels"].is_object()) w.fail("labels", "expected an object of label: frame");
    // Frames that already have a label: a frame may carry only one.
    std::set<int> used;
    for (auto m : j["labels"]) {
      const std::string label(m.key());
      int f = integer(m, w, "labels." + label);
      if (label.empty()) w.fail("labels", "empty label name");
      if (f < 1 || f > s->frames) w.fail("labels." + label, "frame " + std::to_string(f) + " is outside 1.." + std::to_string(s->frames));
      if (!used.insert(f).second) w.fail("labels." + label, "two labels on frame " + std::to_string(f));
      s->labels[label] = f;
    }
  }
  if (j.contains("autoplay")) {
    if (!j["autoplay"].is_boolean()) w.fail("autoplay", "expected true or false");
    s->autoplay = j["autoplay"].flag();
  }
  if (j.contains("mask")) s->mask = rectOf(j["mask"], w, "mask");
  if (j.contains("shapes")) {
    if (!j["shapes"].is_array()) w.fail("shapes", "expected a list");
    s->shapes.reserve(j["shapes"].size());  // held for the library's life: no room to spare
    int i = 0;
    for (auto sh : j["shapes"]) s->shapes.push_back(parseShape(sh, s->frames, w, "shapes[" + std::to_string(i++) + "]"));
  }
  if (j.contains("children")) {
    if (!j["children"].is_array()) w.fail("children", "expected a list");
    s->children.reserve(j["children"].size());
    int i = 0;
    for (auto c : j["children"]) s->children.push_back(parseChild(c, s->frames, w, "children[" + std::to_string(i++) + "]"));
  }
  if (j.contains("textField")) {
    // A view into the document, so nothing is copied until its fields are read.
    const json t = j["textField"];
    if (!t.is_object()) w.fail("textField", "expected an object");
    checkKeys(t, {"box", "size", "bold", "align", "color", "text"}, w, "textField");
    TextFieldDef tf;
    if (!t.contains("box")) w.fail("textField.box", "missing");
    tf.box = rectOf(t["box"], w, "textField.box");
    if (t.contains("size")) tf.size = num(t["size"], w, "textField.size");
    if (t.contains("bold")) tf.bold = t["bold"].is_boolean() && t["bold"].flag();
    if (t.contains("align")) tf.align = alignOf(t["align"], w, "textField.align");
    if (t.contains("color")) tf.color = colorOf(t["color"], w, "textField.color");
    if (t.contains("text")) {
      if (!t["text"].is_string()) w.fail("textField.text", "expected a string");
      tf.text = t["text"].str();
    }
    // Set only once complete; a symbol without "textField" keeps this member as it was
    // constructed.
    s->textField = tf;
  }
  return s;
}

}  // namespace

// Takes #rgb, #rrggbb or #rrggbbaa with digits in either case, and throws an ArtError quoting the
// whole text for anything else.
Color parseColor(const std::string& t) {
  auto hex = [&](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw ArtError("bad colour \"" + t + "\"");
  };
  if (t.empty() || t[0] != '#') throw ArtError("bad colour \"" + t + "\"");
  Color c;
  if (t.size() == 4) {
    // A single digit stands for the same digit twice, and times 17 does that: a is 10, and 170 is
    // 0xaa; f gives 255.
    c.r = std::uint8_t(hex(t[1]) * 17);
    c.g = std::uint8_t(hex(t[2]) * 17);
    c.b = std::uint8_t(hex(t[3]) * 17);
  } else if (t.size() == 7 || t.size() == 9) {
    // Two digits make one byte: b0 is 11 * 16 + 0 = 176. Alpha is set only by the nine-character
    // form and otherwise keeps the default of Color.
    c.r = std::uint8_t(hex(t[1]) * 16 + hex(t[2]));
    c.g = std::uint8_t(hex(t[3]) * 16 + hex(t[4]));
    c.b = std::uint8_t(hex(t[5]) * 16 + hex(t[6]));
    if (t.size() == 9) c.a = std::uint8_t(hex(t[7]) * 16 + hex(t[8]));
  } else {
    throw ArtError("bad colour \"" + t + "\"");
  }
  return c;
}

namespace {
// Checks one document and adds its symbols to those already in the library. A file that gives
// "fps" or "stage" replaces the values of files added before it. Symbols added before an error
// stay in the library.
void addDoc(SymbolLibrary& lib, const json doc, const std::string& source) {
  Where w{source, ""};
  if (!doc.is_object()) w.fail("", "an art file is a JSON object with \"symbols\"");
  checkKeys(doc, {"fps", "stage", "symbols", "comment"}, w, "");
  if (doc.contains("fps")) {
    lib.fps = integer(doc["fps"], w, "fps");
    if (lib.fps < 1 || lib.fps > 240) w.fail("fps", "must be 1..240");
  }
  if (doc.contains("stage")) {
    auto v = numbers(doc["stage"], 2, w, "stage");
    lib.stageWidth = v[0];
    lib.stageHeight = v[1];
  }
  if (!doc.contains("symbols") || !doc["symbols"].is_object()) w.fail("symbols", "missing or not an object");
  auto& sources = lib.sources;
  for (auto m : doc["symbols"]) {
    const std::string name(m.key());
    Where sw{source, name};
    // Names are unique across all the files of a library. Replacing a symbol would free one that
    // linked children may already point to, so a second definition is an error that names the
    // first file.
    if (lib.symbols.count(name))
      sw.fail("", "defined twice (also in " + sources[name] + ")");
    lib.symbols[name] = parseSymbol(name, m, sw);
    sources[name] = source;
  }
}
}  // namespace

// The document lives only for this call, which is enough because the symbols copy what they keep.
// The caller runs finishArt once its files are added; the same goes for addArtBinary, addArt and
// addArtFile.
void addArtText(SymbolLibrary& lib, std::string_view text, const std::string& source) {
  ArtDoc doc(text, source);
  addDoc(lib, doc.root(), source);
}

void addArtBinary(SymbolLibrary& lib, std::string_view bytes, const std::string& source) {
  ArtDoc doc(bytes, source, true);
  addDoc(lib, doc.root(), source);
}

// Goes back to text so that art built in memory passes the same limits and checks as a file.
void addArt(SymbolLibrary& lib, const nlohmann::json& doc, const std::string& source) {
  addArtText(lib, doc.dump(), source);
}


namespace {
// One art file read whole, at most kMaxArtBytes of a regular file (a FIFO or a device
// put in its place would hang the read or never end).
std::string readArtFile(const std::filesystem::path& file) {
  std::string text, why;
  if (!artfiles::read(file.string(), text, kMaxArtBytes, why)) throw ArtError(file.string() + ": " + why);
  return text;
}

// One art file: its CBOR copy when the build wrote one beside it (the same document in
// binary, read about four times faster), else the JSON text.
void addOneArtFile(SymbolLibrary& lib, const std::filesystem::path& file) {
  std::filesystem::path binary = file;
  binary.replace_extension(".cbor");
  // The copy takes the place of the JSON whenever it is there, so an edit to the JSON shows only
  // after the copy has been written again.
  if (file.extension() == ".json" && artfiles::isRegularFile(binary.string())) {
    ArtDoc doc(readArtFile(binary), binary.string(), true);
    // Errors in the bytes name the .cbor file, but errors in the art name the JSON, which is the
    // file one would edit.
    addDoc(lib, doc.root(), file.string());
  } else {
    addArtText(lib, readArtFile(file), file.string());
  }
}

// Several files, added in the order given. (Parsing them on threads side by side gained
// nothing measurable, and the browser build has no threads.)
void addArtFiles(SymbolLibrary& lib, const std::vector<std::filesystem::path>& files) {
  for (auto& f : files) addOneArtFile(lib, f);
}
}  // namespace

void addArtFile(SymbolLibrary& lib, const std::string& file) { addOneArtFile(lib, file); }

// Links each child to its symbol, then looks for cycles. It may run again on the same library:
// children already linked are skipped, so after a group is read only the waiting ones are looked
// up.
void finishArt(SymbolLibrary& lib) {
  auto& sources = lib.sources;
  for (auto& [name, sym] : lib.symbols) {
    Where w{sources[name], name};
    for (std::size_t i = 0; i < sym->children.size(); ++i) {
      ChildDef& c = sym->children[i];
      if (c.symbol) continue;
      auto found = lib.symbols.find(c.symbolName);
      if (found != lib.symbols.end()) c.symbol = found->second.get();
      else if (!lib.deferred.count(c.symbolName))
        w.fail("children[" + std::to_string(i) + "].symbol", "no symbol named \"" + c.symbolName + "\"");
    }
  }
  // A symbol may not contain itself, however deep.
  std::map<const Symbol*, int> state;  // 1 visiting, 2 done
  // Goes depth first. A child in state 1 is still on the path from the start, so reaching it again
  // closes a circle; one in state 2 is done and can be shared freely. With A holding B and B
  // holding A, the error names B as containing itself through A.
  std::function<void(const Symbol*)> visit = [&](const Symbol* s) {
    state[s] = 1;
    for (auto& c : s->children) {
      // A circle that runs through this child is found later, when its group is read and finishArt
      // goes over all the symbols again.
      if (!c.symbol) continue;  // not read yet
      if (state[c.symbol] == 1)
        Where{sources[s->name], s->name}.fail("children", "contains itself through \"" + c.symbolName + "\"");
      if (state[c.symbol] == 0) visit(c.symbol);
    }
    state[s] = 2;
  };
  for (auto& [name, sym] : lib.symbols)
    if (state[sym.get()] == 0) visit(sym.get());
}

namespace {
// The groups of art read on demand, from the index the art generator writes beside the
// art: group -> its files and its symbols. Empty when there is no index.
struct Group {
  // File names are relative to the art directory; the symbols are those whose reading can wait.
  std::vector<std::string> files, symbols;
};
std::map<std::string, Group> readGroupIndex(const std::filesystem::path& dir) {
  std::map<std::string, Group> groups;
  const std::string source = (dir / "groups.index").string();
  if (!artfiles::exists(source)) return groups;
  std::string text = readArtFile(dir / "groups.index");
  if (!nestingWithin(text, kMaxArtDepth))
    throw ArtError(source + ": lists and objects nest deeper than " + std::to_string(kMaxArtDepth) + " levels");
  // Parsed without exceptions: text that is not JSON gives a discarded value, which is no object
  // and so fails the check below.
  nlohmann::json index = nlohmann::json::parse(text, nullptr, false);
  const Where w{source, ""};
  if (!index.is_object() || !index.contains("deferred") || !index["deferred"].is_object())
    w.fail("deferred", "expected an object of groups");
  for (auto it = index["deferred"].begin(); it != index["deferred"].end(); ++it) {
    Group g;
    try {
      // Both at and get throw when a list is missing or of the wrong type; the catch turns that
      // into an ArtError naming the group.
      g.files = it.value().at("files").get<std::vector<std::string>>();
      g.symbols = it.value().at("symbols").get<std::vector<std::string>>();
    } catch (const nlohmann::json::exception&) {
      w.fail("deferred." + it.key(), "expected lists of files and symbols");
    }
    groups[it.key()] = std::move(g);
  }
  return groups;
}
}  // namespace

// Reads a directory of art. Without onDemand every .json file is read now. With it, the files of
// complete groups are left out and their symbols marked as deferred until readGroup is called.
std::shared_ptr<SymbolLibrary> loadArtDir(const std::string& dirName, bool onDemand) {
  const std::filesystem::path dir(dirName);
  if (!artfiles::isDirectory(dir.string())) throw ArtError(dir.string() + ": art directory not found");
  std::vector<std::filesystem::path> files;
  for (const std::string& f : artfiles::list(dir.string(), ".json")) files.push_back(f);
  if (files.empty()) throw ArtError(dir.string() + ": no art files (*.json)");
  auto lib = std::make_shared<SymbolLibrary>();
  std::set<std::string> later;
  if (onDemand) {
    // Shared, because readGroup keeps using the index after this function has returned.
    auto groups = std::make_shared<std::map<std::string, Group>>(readGroupIndex(dir));
    for (auto& [name, g] : *groups) {
      // A group whose files are not all here is read at once, like any other art.
      bool complete = std::all_of(g.files.begin(), g.files.end(),
                                  [&](const std::string& f) { return artfiles::exists((dir / f).string()); });
      if (!complete) continue;
      later.insert(g.files.begin(), g.files.end());
      // Maps each symbol to its group, so a lookup by symbol name can tell which group to read.
      for (auto& s : g.symbols) lib->deferred[s] = name;
    }
    // The library comes in as a parameter and is not captured: a library holding a shared pointer
    // to itself would never be freed. An unknown group does nothing.
    lib->readGroup = [dir, groups](SymbolLibrary& l, const std::string& group) {
      auto it = groups->find(group);
      if (it == groups->end()) return;
      // Taken off the deferred list before linking, so that finishArt reports a child whose symbol
      // the index promised but the files do not define.
      for (auto& s : it->second.symbols) l.deferred.erase(s);
      std::vector<std::filesystem::path> paths;
      for (auto& f : it->second.files) paths.push_back(dir / f);
      addArtFiles(l, paths);
      // Links the new symbols, and also children of symbols read earlier that were waiting for
      // this group.
      finishArt(l);
    };
  }
  // The index lists bare file names while files holds paths, so only the last part of each path is
  // compared.
  std::erase_if(files, [&](const std::filesystem::path& f) { return later.count(f.filename().string()) != 0; });
  addArtFiles(*lib, files);
  finishArt(*lib);
  return lib;
}

// Writes a .cbor copy beside each .json file and stops at the first failure, leaving the copies
// already written. Bad JSON and failed writes return false with the reason in why; a file that
// cannot be read throws the ArtError of readArtFile. Only the JSON syntax is checked here, the art
// itself when it is loaded.
bool writeBinaryArt(const std::string& dirName, std::string& why) {
  if (!artfiles::isDirectory(dirName)) {
    why = dirName + ": not a directory";
    return false;
  }
  for (const std::string& file : artfiles::list(dirName, ".json")) {
    std::filesystem::path out = file;
    out.replace_extension(".cbor");
    nlohmann::json doc = nlohmann::json::parse(readArtFile(file), nullptr, false);
    if (doc.is_discarded()) {
      why = file + ": not valid JSON";
      return false;
    }
    // The library's objects sort their members, so symbols stand in name order in the copy. Arrays
    // such as shapes and children keep the order of the file.
    std::vector<std::uint8_t> bytes = nlohmann::json::to_cbor(doc);
    if (!artfiles::writeReplacing(out.string(), std::string(bytes.begin(), bytes.end()), why)) return false;
  }
  return true;
}

// Several children may share a name on different frames, so both name and span must match; the
// first match wins. The pointer leads into the symbol and lives no longer than its list of
// children.
const ChildDef* childOnFrame(const Symbol& s, int frame, const std::string& name) {
  for (auto& c : s.children)
    if (c.name == name && c.frames.contains(frame)) return &c;
  return nullptr;
}

// ---- checker ----

const Symbol* ArtCheck::get(const std::string& name) {
  // A missing symbol is noted and null returned, so the checks that follow on it are skipped and
  // the chain of calls goes on to the next symbol.
  const Symbol* s = lib_.find(name);
  if (!s) problems_.push_back("missing symbol \"" + name + "\"");
  return s;
}

ArtCheck& ArtCheck::symbol(const std::string& name) {
  get(name);
  return *this;
}

// Notes each missing label separately, so one run shows them all.
ArtCheck& ArtCheck::labels(const std::string& name, std::initializer_list<std::string> labels) {
  if (const Symbol* s = get(name))
    for (auto& l : labels)
      if (!s->frameOf(l)) problems_.push_back("symbol \"" + name + "\" has no label \"" + l + "\"");
  return *this;
}

// A label that is missing and one on another frame give the same message, which names the frame
// expected.
ArtCheck& ArtCheck::labelAt(const std::string& name, const std::string& label, int frame) {
  if (const Symbol* s = get(name)) {
    auto f = s->frameOf(label);
    if (!f || *f != frame)
      problems_.push_back("symbol \"" + name + "\": label \"" + label + "\" should be on frame " + std::to_string(frame));
  }
  return *this;
}

ArtCheck& ArtCheck::minFrames(const std::string& name, int frames) {
  if (const Symbol* s = get(name))
    if (s->frames < frames)
      problems_.push_back("symbol \"" + name + "\" has " + std::to_string(s->frames) + " frames, needs " +
                          std::to_string(frames));
  return *this;
}

// Looks for a child on one frame, given by a label or by a number in digits. A label is tried
// first, so "3" means frame 3 only if no label has that name. Text that is neither, the empty one
// included, is noted as a missing label.
ArtCheck& ArtCheck::child(const std::string& name, const std::string& at, const std::string& childName) {
  const Symbol* s = get(name);
  if (!s) return *this;
  int frame = 0;
  if (auto f = s->frameOf(at)) {
    frame = *f;
  } else if (!at.empty() && std::all_of(at.begin(), at.end(), ::isdigit)) {
    frame = std::stoi(at);
  } else {
    problems_.push_back("symbol \"" + name + "\" has no label \"" + at + "\"");
    return *this;
  }
  if (!childOnFrame(*s, frame, childName))
    problems_.push_back("symbol \"" + name + "\" has no child \"" + childName + "\" on \"" + at + "\"");
  return *this;
}

ArtCheck& ArtCheck::children(const std::string& name, const std::string& at, std::initializer_list<std::string> kids) {
  for (auto& k : kids) child(name, at, k);
  return *this;
}

// One problem to a line, in the order found; an empty string means none was noted.
std::string ArtCheck::report() const {
  std::ostringstream o;
  for (auto& p : problems_) o << p << "\n";
  return o.str();
}

}  // namespace kh
