/*
 * Reads one JSON entry of a level file key by key, checks types and ranges, and throws a
 * LevelFileError naming the place and key when something is wrong. Values are fetched through
 * at(), which records the key, so checkAllRead has to come after the last read to refuse whatever
 * was not asked for. A declaration attached by declared() or object() supplies defaults, minimums
 * and choices; without one, any key may be requested. Nested objects get a reader of their own,
 * whose prefix extends the key shown in messages.
 */
#include "spots/params.h"

#include <cmath>
#include <limits>

#include "puzzles/puzzle_kit.h"
#include "spots/kind_decl.h"

namespace kh {

namespace {
// A static value, so that at() can return a reference for an absent key without it dangling.
const Json& nullJson() {
  static const Json n;
  return n;
}

// Goes by the stored JSON type, not the value: 3 is whole, 3.0 is a floating-point number and is
// refused.
bool isWhole(const Json& v) { return v.is_number_integer() || v.is_number_unsigned(); }
}  // namespace

// An empty prefix means the entry itself. A nested prefix ends in a dot, which is cut for the
// message: "marks[1]." is reported as "marks[1]".
Params::Params(const Json& entry, std::string where, const LevelLimits& limits, std::string prefix)
    : j_(entry), where_(std::move(where)), limits_(limits), prefix_(std::move(prefix)) {
  if (!j_.is_object()) {
    if (prefix_.empty()) failHere("expected an object");
    throw LevelFileError(where_ + ": \"" + prefix_.substr(0, prefix_.size() - 1) + "\": expected an object");
  }
}

void Params::fail(const std::string& key, const std::string& what) const {
  throw LevelFileError(where_ + ": \"" + prefix_ + key + "\": " + what);
}

void Params::failHere(const std::string& what) const { throw LevelFileError(where_ + ": " + what); }

// Returns a copy that checks its reads against `keys`. Only the address is stored, so the vector
// must outlive the copy.
Params Params::declared(const std::vector<KeyDecl>& keys, std::string who) const {
  Params p = *this;
  p.keys_ = &keys;
  p.who_ = std::move(who);
  return p;
}

// An undeclared key is a mistake in the reading code, not in the level file, hence a logic_error
// in place of a LevelFileError. A null result means that this reader has no declaration at all.
const KeyDecl* Params::decl(const char* key) const {
  if (!keys_) return nullptr;
  for (const KeyDecl& k : *keys_)
    if (k.name == key) return &k;
  throw std::logic_error(where_ + ": " + who_ + " reads \"" + prefix_ + key + "\", a key its declaration lacks");
}

const Json* Params::fallbackOf(const char* key) const {
  const KeyDecl* d = decl(key);
  return d && !d->fallback.is_null() ? &d->fallback : nullptr;
}

// An absent key and an explicit null look the same to callers, since both come back as null.
const Json& Params::at(const char* key) const {
  read_->insert(key);
  auto it = j_.find(key);
  return it == j_.end() ? nullJson() : *it;
}

// A declared default is returned as it stands, without the minimum test. Without a default an
// absent key fails, even one declared optional, so callers test has() first or use the overload
// with a fallback.
int Params::whole(const char* key) const {
  const KeyDecl* d = decl(key);
  const Json& v = at(key);
  if (v.is_null() && d && !d->fallback.is_null()) return d->fallback.get<int>();
  if (v.is_null()) fail(key, "missing (a whole number)");
  if (!isWhole(v)) fail(key, "expected a whole number");
  if (v.is_number_integer() && v.get<long long>() < 0) fail(key, "expected a whole number of 0 or more");
  // Compared as long long before narrowing: 3000000000 would not fit an int.
  if (v.get<long long>() > std::numeric_limits<int>::max()) fail(key, "too large");
  // Items and flags say which numbers the level has themselves (item() and flag()).
  const bool ranged = d && (d->type == KeyType::Item || d->type == KeyType::Flag);
  if (d && !ranged && v.get<int>() < d->min)
    fail(key, d->belowMin.empty() ? "expected at least " + std::to_string(d->min) : d->belowMin);
  return v.get<int>();
}

// The comma expression calls at() only to record the key as read, then yields the fallback.
int Params::whole(const char* key, int fallback) const { return has(key) ? whole(key) : (at(key), fallback); }

// None is allowed if either the caller or the declaration says so. An absent optional key gives
// its default, or 0, without the range test; a present one must lie within 1 to the level's item
// count.
int Params::item(const char* key, bool allowNone) const {
  if (const KeyDecl* d = decl(key)) {
    allowNone = allowNone || d->zeroIsNone;
    if (!has(key) && !d->required) return (at(key), d->fallback.is_null() ? 0 : d->fallback.get<int>());
  }
  int k = whole(key);
  if (k == 0 && allowNone) return 0;
  if (k < 1 || k > limits_.items)
    fail(key, "item " + std::to_string(k) + " is not an item of the level (1 to " + std::to_string(limits_.items) + ")");
  return k;
}

// Follows the same rules as item(), with the level's flag count as the upper bound.
int Params::flag(const char* key, bool allowNone) const {
  if (const KeyDecl* d = decl(key)) {
    allowNone = allowNone || d->zeroIsNone;
    if (!has(key) && !d->required) return (at(key), d->fallback.is_null() ? 0 : d->fallback.get<int>());
  }
  int f = whole(key);
  if (f == 0 && allowNone) return 0;
  if (f < 1 || f > limits_.flags)
    fail(key, "flag " + std::to_string(f) + " is not a flag of the level (1 to " + std::to_string(limits_.flags) + ")");
  return f;
}

double Params::number(const char* key, double fallback) const {
  const Json& v = at(key);
  if (v.is_null()) return fallback;
  if (!v.is_number()) fail(key, "expected a number");
  double d = v.get<double>();
  if (!std::isfinite(d) || d < 0) fail(key, "expected a number of 0 or more");
  return d;
}

// Once the key is known to be present, the 0 passed on is just a filler; the other overload does
// the type and range checks.
double Params::number(const char* key) const {
  const Json* f = fallbackOf(key);
  if (!f && !has(key)) fail(key, "missing (a number)");
  return number(key, f ? f->get<double>() : 0);
}

bool Params::boolean(const char* key) const {
  const Json* f = fallbackOf(key);
  if (!f && !has(key)) fail(key, "missing (true or false)");
  return boolean(key, f ? f->get<bool>() : false);
}

std::string Params::text(const char* key) const {
  const Json* f = fallbackOf(key);
  if (!f && !has(key)) fail(key, "missing (a text)");
  return text(key, f ? f->get<std::string>() : "");
}

// The default passes through the same comparison, so it has to be one of the choices. The message
// joins them as "a", "b" or "c", and fail() throws, so nothing is returned after it.
std::string Params::choice(const char* key) const {
  const KeyDecl* d = decl(key);
  std::string v = text(key);
  if (!d) return v;
  for (const std::string& c : d->choices)
    if (c == v) return v;
  std::string all;
  for (std::size_t i = 0; i < d->choices.size(); ++i)
    all += (i == 0 ? "" : i + 1 == d->choices.size() ? " or " : ", ") + ("\"" + d->choices[i] + "\"");
  fail(key, "expected " + all);
}

bool Params::boolean(const char* key, bool fallback) const {
  const Json& v = at(key);
  if (v.is_null()) return fallback;
  if (!v.is_boolean()) fail(key, "expected true or false");
  return v.get<bool>();
}

std::string Params::text(const char* key, const std::string& fallback) const {
  const Json& v = at(key);
  if (v.is_null()) return fallback;
  if (!v.is_string()) fail(key, "expected a text");
  return v.get<std::string>();
}

// Bounds come from the caller, not from the declaration, and both ends are allowed. An empty list
// passes, so a caller that needs a certain length follows up with expectLength. Entries are
// numbered from 1 in messages.
std::vector<int> Params::list(const char* key, int lo, int hi) const {
  const Json& v = at(key);
  if (v.is_null()) fail(key, "missing (a list of whole numbers)");
  if (!v.is_array()) fail(key, "expected a list of whole numbers");
  std::vector<int> out;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const Json& e = v[i];
    std::string entry = "entry " + std::to_string(i + 1);
    if (!isWhole(e)) fail(key, entry + ": expected a whole number");
    long long n = e.get<long long>();
    if (n < lo || n > hi)
      fail(key, entry + ": " + std::to_string(n) + " is outside " + std::to_string(lo) + " to " + std::to_string(hi));
    out.push_back(static_cast<int>(n));
  }
  return out;
}

// Absent and 0 both give an empty list, and 3 gives {3}. Inside a list 0 is refused, because
// entries there start at 1.
std::vector<int> Params::items(const char* key) const {
  const Json& v = at(key);
  if (v.is_null()) return {};
  if (isWhole(v)) {
    int k = item(key, true);
    return k ? std::vector<int>{k} : std::vector<int>{};
  }
  if (!v.is_array()) fail(key, "expected an item number or a list of item numbers");
  return list(key, 1, limits_.items);
}

Glow Params::glowFrom(const Json& g, const std::string& key) const {
  Params p(g, where_, limits_, prefix_ + key + ".");
  // The shape is checked before std::stoul, which therefore sees exactly six hex digits: "#FF8000"
  // gives 0xFF8000.
  std::string colour = p.text("color", "");
  if (colour.size() != 7 || colour[0] != '#' ||
      colour.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
    p.fail("color", "expected a colour #RRGGBB");
  Glow out = glowOf(static_cast<std::uint32_t>(std::stoul(colour.substr(1), nullptr, 16)), p.number("alpha", -1),
                    p.number("blurX", -1), p.number("blurY", -1), p.number("strength", -1), p.whole("quality"),
                    p.boolean("inner", false), p.boolean("knockout", false));
  // The -1 defaults above only stand in for absent numbers, as number() refuses negative input;
  // this loop then reports the absent key by name.
  for (const char* k : {"alpha", "blurX", "blurY", "strength"})
    if (!g.contains(k)) p.fail(k, "missing (a number)");
  p.checkAllRead({});
  return out;
}

// Falls back to the level's glow whether or not the key is declared required. Errors inside that
// shared glow are reported under "glow", not under this key.
Glow Params::glow(const char* key) const {
  const Json& v = at(key);
  if (!v.is_null()) return glowFrom(v, key);
  if (limits_.glow) return glowFrom(*limits_.glow, "glow");
  fail(key, "missing (a glow), and the level has no \"glow\"");
}

// A negative index reads the value as one object; 0 or more picks an element of a list, shown
// one-based, so index 1 of "marks" gives the prefix "marks[2].". The caller must keep the index
// within the list and run checkAllRead on the result, since the outer check does not look inside.
Params Params::object(const char* key, int index) const {
  const KeyDecl* d = decl(key);
  const Json& v = at(key);
  if (v.is_null()) fail(key, "missing");
  // Inner keys are attached only where the declaration lists some; otherwise the nested reader
  // accepts requests for any key.
  auto inner = [&](Params p) {
    if (d && !d->keys.empty()) {
      p.keys_ = &d->keys;
      p.who_ = "\"" + prefix_ + key + "\"";
    }
    return p;
  };
  if (index < 0) return inner(Params(v, where_, limits_, prefix_ + key + "."));
  std::string name = std::string(key) + "[" + std::to_string(index + 1) + "]";
  if (!v.is_array()) fail(key, "expected a list");
  return inner(Params(v.at(static_cast<std::size_t>(index)), where_, limits_, prefix_ + name + "."));
}

void Params::checkAllRead(const std::set<std::string>& alsoKnown) const {
  // Any entry may carry a designer's "note" and the art builder's "art" object; the game
  // reads neither (the art builder checks its own keys).
  for (auto it = j_.begin(); it != j_.end(); ++it) {
    if (it.key() == "art" || it.key() == "note") continue;
    // Being declared is not enough: a key has to have been read, or be passed in `alsoKnown`. The
    // declaration only serves to list the known names in the message.
    if (read_->count(it.key()) || alsoKnown.count(it.key())) continue;
    if (!keys_) fail(it.key(), "not a key this entry knows");
    std::string known;
    for (const KeyDecl& k : *keys_) known += (known.empty() ? "" : ", ") + k.name;
    for (const std::string& k : alsoKnown) known += (known.empty() ? "" : ", ") + k;
    fail(it.key(), "not a key this entry knows (" + who_ + " knows " + (known.empty() ? "none" : known) + ")");
  }
}

// list() accepts any length, so this is where a list is tied to a count, such as 4 faces for 4
// tiles.
void Params::expectLength(const char* key, const std::vector<int>& v, int n, const std::string& per) const {
  if (static_cast<int>(v.size()) != n)
    fail(key, "expected " + std::to_string(n) + " entries (" + per + "), found " + std::to_string(v.size()));
}

}  // namespace kh
