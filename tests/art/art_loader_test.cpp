// The art loader refuses broken art with a message that says where the fault is, and the
// art checker reports what code expects but the art lacks.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "art/art_loader.h"
#include "support/temp_dir.h"
#include "support/test_stage.h"

namespace kh {
namespace {

// The name is taken relative to the test's temporary directory, and its ending matters: the rows
// below use only .json names, which the loader reads as art.
struct File {
  std::string name;
  std::string text;
};

// One row of the table: the files that make up a broken art directory and the fragments its error
// must contain. A row needs more than one file only when the fault lies between files, such as a
// symbol defined twice.
struct Broken {
  const char* what;
  std::vector<File> files;
  std::vector<std::string> mentions;  // each must appear in the error message
};

// Indexes in the expected field paths count from 0, so "children[1].frames" is the second child's
// span. Frames count from 1, so with 10 frames label a3 on 12 is refused and the message gives
// 1..10. Where either of two places could be blamed, the row leaves it open: "labels." fits
// whichever of a1 and a2 is named, and the loop through inner and outer names no file or symbol.
const Broken kBroken[] = {
    {"bad JSON",
     {{"broken.json", R"({"symbols": {"lamp": {"frames": 2,}}})"}},
     {"broken.json", "not valid JSON"}},
    {"unknown top-level field",
     {{"room.json", R"({"fsp": 30, "symbols": {}})"}},
     {"room.json", "field \"fsp\"", "unknown field"}},
    {"unknown symbol field",
     {{"room.json", R"({"symbols": {"lamp": {"frames": 2, "lables": {"on": 2}}}})"}},
     {"room.json", "symbol \"lamp\"", "field \"lables\"", "unknown field"}},
    {"unknown shape field",
     {{"room.json", R"({"symbols": {"lamp": {"shapes": [{"rect": [0, 0, 5, 5], "colour": "#fff"}]}}})"}},
     {"room.json", "symbol \"lamp\"", "field \"shapes[0].colour\""}},
    {"unknown child field",
     {{"room.json", R"({"symbols": {"lamp": {}, "room": {"children": [{"symbol": "lamp", "postion": [1, 2]}]}}})"}},
     {"room.json", "symbol \"room\"", "field \"children[0].postion\""}},
    {"child of an unknown symbol",
     {{"room.json", R"({"symbols": {"room": {"children": [{"name": "door", "symbol": "Nowhere"}]}}})"}},
     {"room.json", "symbol \"room\"", "field \"children[0].symbol\"", "Nowhere"}},
    {"label outside the frames",
     {{"room.json", R"({"symbols": {"m3_1": {"frames": 10, "labels": {"a1": 1, "a3": 12}}}})"}},
     {"room.json", "symbol \"m3_1\"", "field \"labels.a3\"", "1..10"}},
    {"two labels on one frame",
     {{"room.json", R"({"symbols": {"m3_1": {"frames": 10, "labels": {"a1": 2, "a2": 2}}}})"}},
     {"room.json", "symbol \"m3_1\"", "field \"labels."}},
    {"child span out of range",
     {{"room.json", R"({"symbols": {"dial": {}, "m3_1": {"frames": 5, "children": [
        {"name": "c0", "symbol": "dial"}, {"name": "c1", "symbol": "dial", "frames": [2, 9]}]}}})"}},
     {"room.json", "symbol \"m3_1\"", "field \"children[1].frames\"", "[2, 9]"}},
    {"shape span starting at frame 0",
     {{"room.json", R"({"symbols": {"dial": {"frames": 3, "shapes": [{"frames": [0, 1], "rect": [0, 0, 1, 1]}]}}})"}},
     {"room.json", "symbol \"dial\"", "field \"shapes[0].frames\""}},
    {"key frame outside the child's span",
     {{"room.json", R"({"symbols": {"lid": {}, "box": {"frames": 12, "children": [
        {"name": "lid", "symbol": "lid", "frames": [2, 12], "keys": [{"frame": 1, "at": [0, 0]}]}]}}})"}},
     {"room.json", "symbol \"box\"", "field \"children[0].keys[0].frame\""}},
    {"bad fill colour",
     {{"room.json", R"({"symbols": {"lamp": {"shapes": [{"rect": [0, 0, 5, 5], "fill": "#12"}]}}})"}},
     {"room.json", "symbol \"lamp\"", "field \"shapes[0].fill\"", "#12"}},
    {"colour with a non-hex digit",
     {{"room.json", R"({"symbols": {"lamp": {"shapes": [{"rect": [0, 0, 5, 5], "stroke": "#ggg"}]}}})"}},
     {"room.json", "symbol \"lamp\"", "field \"shapes[0].stroke\"", "#ggg"}},
    {"colour that is not a string",
     {{"room.json", R"({"symbols": {"lamp": {"textField": {"box": [0, 0, 5, 5], "color": 255}}}})"}},
     {"room.json", "symbol \"lamp\"", "field \"textField.color\""}},
    {"symbol containing itself",
     {{"room.json", R"({"symbols": {"loop": {"children": [{"name": "again", "symbol": "loop"}]}}})"}},
     {"room.json", "symbol \"loop\"", "field \"children\"", "contains itself"}},
    {"symbol containing itself through another",
     {{"a.json", R"({"symbols": {"outer": {"children": [{"symbol": "inner"}]}}})"},
      {"b.json", R"({"symbols": {"inner": {"children": [{"symbol": "outer"}]}}})"}},
     {"field \"children\"", "contains itself"}},
    {"symbol defined in two files",
     {{"first.json", R"({"symbols": {"door": {"frames": 2}}})"},
      {"second.json", R"({"symbols": {"door": {"frames": 3}}})"}},
     {"second.json", "symbol \"door\"", "defined twice", "first.json"}},
};

// Loads a directory of the given files and returns the error, or "" when it loaded.
std::string loadError(const std::vector<File>& files) {
  // A directory of its own for each call, so the files of one row are not there when the next row
  // loads.
  test::TempDir dir;
  for (auto& f : files) dir.write(f.name, f.text);
  try {
    // The library is dropped, since only whether loading throws matters here.
    loadArtDir(dir.path());
  } catch (const ArtError& e) {
    // Only ArtError is turned into text. Another kind of exception passes through and fails the
    // test, so a raw parser error cannot stand in for a proper refusal.
    return e.what();
  }
  return "";
}

TEST(ArtLoader, RefusesBrokenArtNamingFileSymbolAndField) {
  for (const auto& b : kBroken) {
    // Failures inside the loop share the same source lines, so the trace is what tells which row
    // failed.
    SCOPED_TRACE(b.what);
    std::string msg = loadError(b.files);
    // An empty message means the art loaded. This stops the whole test, so later rows are not
    // tried until this one is refused again.
    ASSERT_FALSE(msg.empty()) << "loaded without complaint";
    // Fragments are looked for separately, in no set order, so the message can be reworded as long
    // as the file, symbol and field names stay in it.
    for (auto& m : b.mentions) EXPECT_NE(msg.find(m), std::string::npos) << "\"" << m << "\" missing from: " << msg;
  }
}

TEST(ArtLoader, ReadsWhatTheRuntimeNeeds) {
  auto lib = test::artFrom(R"({
    "fps": 24, "stage": [800, 480],
    "symbols": {
      "tapArea": { "shapes": [ {"rect": [0, 0, 60, 60]}, {"rect": [0, 0, 60, 60], "hit": true} ] },
      "m3_1": { "frames": 20, "labels": {"a1": 1, "a3": 10}, "mask": [0, 0, 700, 440], "autoplay": true,
                "shapes": [ {"frames": [1, 9], "ellipse": [0, 0, 10, 20], "fill": "#abc", "stroke": "#11223380"},
                            {"rect": [0, 0, 100, 20], "text": "Tap", "align": "left", "color": "#fff"} ],
                "children": [ {"name": "clickmc", "symbol": "tapArea", "frames": [1, 1], "at": [300, 160], "scale": [2, 3]},
                              {"name": "lid", "symbol": "tapArea", "frames": [10, 20], "visible": false,
                               "keys": [ {"frame": 19, "at": [300, 20], "alpha": 0.2}, {"frame": 10, "at": [300, 150]} ]} ] }
    } })");
  EXPECT_EQ(lib->fps, 24);
  const Symbol* s = lib->find("m3_1");
  ASSERT_TRUE(s);
  EXPECT_EQ(s->frames, 20);
  EXPECT_EQ(s->frameOf("a3"), 10);
  // Label a1 is on frame 1 and a3 on 10, so frame 15 has no label of its own and belongs to a3.
  EXPECT_EQ(s->labelAt(15), "a3") << "between labels the nearest label before counts";
  EXPECT_TRUE(s->autoplay);
  ASSERT_TRUE(s->mask);
  EXPECT_EQ(s->mask->right, 700);
  // The count is asserted before indexing, because reading past the end of a short vector would
  // crash the test rather than fail it.
  ASSERT_EQ(s->shapes.size(), 2u);
  EXPECT_EQ(s->shapes[0].kind, ShapeKind::Ellipse);
  EXPECT_EQ(s->shapes[0].frames.last, 9);
  // Eight digits give red, green, blue and alpha in that order, so the last pair, 80, is the alpha
  // 0x80.
  EXPECT_EQ(s->shapes[0].stroke, (Color{0x11, 0x22, 0x33, 0x80}));
  EXPECT_EQ(s->shapes[1].kind, ShapeKind::Text);
  EXPECT_EQ(s->shapes[1].align, TextAlign::Left);
  EXPECT_EQ(s->shapes[1].frames.last, 20) << "a shape without frames is on all of them";
  ASSERT_EQ(s->children.size(), 2u);
  // The child's symbol name has been resolved to a pointer, and it is the very object that find
  // returns, not a second copy.
  EXPECT_EQ(s->children[0].symbol, lib->find("tapArea"));
  EXPECT_EQ(s->children[0].scaleY, 3);
  EXPECT_FALSE(s->children[1].visible);
  ASSERT_EQ(s->children[1].keys.size(), 2u);
  // The document lists frame 19 before frame 10, so this fails if the keys are kept in written
  // order.
  EXPECT_EQ(s->children[1].keys[0].frame, 10) << "keys are sorted by frame";
  // A shape with neither fill nor stroke catches taps only when it says so.
  const Symbol* area = lib->find("tapArea");
  EXPECT_FALSE(area->shapes[0].hit);
  EXPECT_TRUE(area->shapes[1].hit);
}

// What a library holds, written out: two libraries read from the same document agree.
std::string describe(const SymbolLibrary& lib) {
  // Collected in a map sorted by name, so the text does not depend on the order in which a library
  // iterates its symbols.
  std::map<std::string, std::string> out;
  // std::to_string writes six decimals, so 1.5 becomes "1.500000", and differences too small to
  // reach the sixth decimal do not show. The space keeps neighbouring numbers apart.
  auto num = [](double v) { return std::to_string(v) + " "; };
  auto col = [](const std::optional<Color>& c) {
    // A missing colour is written as a dash, so that having no fill reads differently from a fill
    // of 0.0.0.0.
    return c ? std::to_string(c->r) + "." + std::to_string(c->g) + "." + std::to_string(c->b) + "." + std::to_string(c->a) + " " : "- ";
  };
  for (auto& [name, s] : lib.symbols) {
    std::string d = std::to_string(s->frames) + (s->autoplay ? " auto " : " ");
    for (auto& [l, f] : s->labels) d += l + "@" + std::to_string(f) + " ";
    if (s->mask) d += "mask " + num(s->mask->left) + num(s->mask->bottom);
    // Shapes are written in stored order, so a reader that kept the same shapes but reordered them
    // would give a different text.
    for (auto& sh : s->shapes) {
      d += "\n shape " + std::to_string(int(sh.kind)) + " " + std::to_string(sh.frames.first) + "-" +
           std::to_string(sh.frames.last) + " " + num(sh.rect.left) + num(sh.rect.top) + num(sh.rect.right) +
           num(sh.rect.bottom) + num(sh.radius) + col(sh.fill) + col(sh.stroke) + num(sh.strokeWidth) + sh.text + " " +
           num(sh.fontSize) + std::to_string(sh.bold) + std::to_string(int(sh.align)) + std::to_string(sh.hit);
      for (auto& p : sh.points) d += num(p.x) + num(p.y);
    }
    for (auto& c : s->children) {
      d += "\n child " + c.name + " " + c.symbolName + " " + std::to_string(c.frames.first) + "-" +
           std::to_string(c.frames.last) + " " + num(c.at.x) + num(c.at.y) + num(c.scaleX) + num(c.scaleY) + num(c.alpha) +
           std::to_string(c.visible);
      // The optional parts of a key are written only when present, so a key that sets just the
      // scale differs from one that also sets a position or alpha.
      for (auto& k : c.keys)
        d += " key " + std::to_string(k.frame) + " " + (k.at ? num(k.at->x) + num(k.at->y) : "") +
             (k.alpha ? num(*k.alpha) : "") + (k.scaleX ? num(*k.scaleX) : "");
    }
    if (s->textField) d += "\n field " + s->textField->text + " " + num(s->textField->size) + num(s->textField->box.right);
    out[name] = d;
  }
  std::string all;
  for (auto& [name, d] : out) all += name + ": " + d + "\n";
  return all;
}

// The build writes a CBOR copy beside each art file; the game reads it in the file's place
// and gets the same symbols, and a damaged copy is refused like damaged JSON.
TEST(ArtLoader, ReadsTheBinaryCopyBesideAnArtFileAsTheSameArt) {
  test::TempDir dir;
  dir.write("room.json", R"({"fps": 24, "symbols": {
      "Lamp": {"frames": 3, "labels": {"off": 1, "on": 2}, "autoplay": true, "mask": [0, 0, 70.5, 44],
               "shapes": [{"frames": [1, 2], "ellipse": [0, 0, 10.25, 20], "fill": "#abc", "stroke": "#11223380", "width": 1.5},
                          {"rect": [0, 0, 100, 20], "radius": 4, "text": "Tap \u00e9", "align": "left", "size": 13.3, "bold": true},
                          {"poly": [[0, 0], [5.1, 0], [2, -3e2]], "fill": "#fff", "hit": false},
                          {"line": [[0, 0], [1, 1]], "stroke": "#000"}]},
      "Room": {"frames": 12, "children": [
               {"name": "lamp", "symbol": "Lamp", "frames": [2, 12], "at": [300.2, -160], "scale": [2, 0.3], "alpha": 0.7,
                "visible": false, "keys": [{"frame": 12, "at": [3, 4], "alpha": 0.1}, {"frame": 2, "scale": 0.5}]}]},
      "Score": {"textField": {"box": [0, 0, 80, 20], "size": 18.5, "text": "0", "color": "#fff"}}}})");
  // Must be taken before the copy is written, because from then on the directory is read through
  // the copy.
  const std::string fromText = describe(*loadArtDir(dir.path()));
  ASSERT_NE(fromText.find("Tap \xc3\xa9"), std::string::npos) << fromText;
  std::string why;
  // Asserted because the steps below mean nothing without a copy: the second load would read the
  // JSON again and agree with itself.
  ASSERT_TRUE(writeBinaryArt(dir.path(), why)) << why;
  ASSERT_TRUE(std::filesystem::exists(dir / "room.cbor"));
  const std::string fromBinary = describe(*loadArtDir(dir.path()));
  EXPECT_EQ(fromBinary, fromText);

  // The JSON is changed behind the copy: the copy is what is read.
  dir.write("room.json", R"({"symbols": {"Other": {}}})");
  // The JSON now holds only the symbol Other, so getting the earlier text back can only come from
  // room.cbor.
  EXPECT_EQ(describe(*loadArtDir(dir.path())), fromBinary);

  // Without the copy the JSON is read again.
  std::filesystem::remove(dir / "room.cbor");
  EXPECT_NE(describe(*loadArtDir(dir.path())), fromBinary);

  // The ten bytes are a map of one pair (a1), a text key of seven bytes (67) with "symbols", and
  // the start of a map of open length (bf) whose entries and closing break never come. The JSON
  // beside it is valid, so the loader must not quietly fall back to it.
  dir.write("room.cbor", std::string("\xa1\x67symbols\xbf", 10));  // cut short
  try {
    loadArtDir(dir.path());
    // Reached only when nothing was thrown. Without it a load that succeeds would pass the test
    // unnoticed.
    ADD_FAILURE() << "a damaged binary copy was read without complaint";
  } catch (const ArtError& e) {
    EXPECT_NE(std::string(e.what()).find("room.cbor"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("not valid CBOR"), std::string::npos) << e.what();
  }
}

// Art damaged or made by hand that nests without end, in either form, or grows past any
// art's size, is refused before it is parsed: the readers recurse once per level.
TEST(ArtLoader, ArtNestedWithoutEndOrTooLargeIsRefusedBeforeItIsRead) {
  // Far beyond the limit of 64, and deep enough that a reader recursing once per level would be
  // likely to overflow the stack, which no catch can handle.
  const std::size_t n = 200000;
  const std::string deepJson = "{\"symbols\": {\"A\": {\"shapes\": " + std::string(n, '[') + std::string(n, ']') + "}}}";
  // The opening of a one-pair CBOR map up to its key, nine bytes long. Each case appends the
  // value, so the damage sits where the symbols belong.
  const std::string symbols = std::string("\xa1\x67symbols", 9);  // {"symbols": ...
  // The CBOR rows give "{}" as the JSON, so a complaint must come from the copy. The nested ones
  // cover arrays of one (81), maps of one, open lists (9f, closed by ff) and tags (c6), since each
  // can hold a further level. The row with 9b claims an array of 2^64-1 items and holds none, so
  // the count must not be believed before the bytes are seen.
  const struct {
    const char* what;
    std::string json, cbor;  // the art file and the binary copy beside it ("" none)
    const char* message;
  } cases[] = {
      {"JSON lists 200000 deep", deepJson, "", "nest deeper than 64 levels"},
      {"CBOR arrays 200000 deep", "{}", symbols + std::string(n, '\x81') + "\xf6", "nest deeper than 64 levels"},
      {"CBOR maps 200000 deep", "{}", symbols + [&] {
         std::string m;
         // Each round adds three bytes: a map of one pair, a text key of length one, and "k". The
         // value of that pair is the next round's map, and the null (f6) after the loop ends the
         // innermost.
         for (std::size_t i = 0; i < n; ++i) m += std::string("\xa1\x61k", 3);
         return m + "\xf6";
       }(), "nest deeper than 64 levels"},
      {"CBOR lists until a break, 200000 deep", "{}", symbols + std::string(n, '\x9f') + std::string(n, '\xff'),
       "nest deeper than 64 levels"},
      {"CBOR tags 200000 deep", "{}", symbols + std::string(n, '\xc6') + "\xf6", "nest deeper than 64 levels"},
      {"CBOR that claims more than it holds", "{}", symbols + "\x9b\xff\xff\xff\xff\xff\xff\xff\xff",
       "not valid CBOR"},
      {"CBOR with a break where none was opened", "{}", symbols + "\xff", "not valid CBOR"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    test::TempDir dir;
    dir.write("room.json", c.json);
    // An empty string means no copy is written at all. An empty room.cbor would be a different
    // case, as the file would exist.
    if (!c.cbor.empty()) dir.write("room.cbor", c.cbor);
    try {
      loadArtDir(dir.path());
      ADD_FAILURE() << "read without complaint";
    } catch (const ArtError& e) {
      // The file named must be the one that was read: the copy where the row has one, otherwise
      // the JSON.
      EXPECT_NE(std::string(e.what()).find(c.cbor.empty() ? "room.json" : "room.cbor"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
    }
  }
  test::TempDir big;
  big.write("room.json", "{}");
  // Stretches the two-byte file to 16,777,217 bytes, one more than 16 MB, filling it with zero
  // bytes. Exactly 16 MB is not tried here.
  std::filesystem::resize_file(big / "room.json", (16u << 20) + 1);
  try {
    loadArtDir(big.path());
    ADD_FAILURE() << "17 MB of art read without complaint";
  } catch (const ArtError& e) {
    // The zero bytes would also make the file invalid JSON, so asking for the size message shows
    // that the size is checked before the parsing.
    EXPECT_NE(std::string(e.what()).find("larger than 16 MB"), std::string::npos) << e.what();
  }
}

TEST(ArtLoader, ParsesColourForms) {
  struct Case {
    const char* text;
    Color c;
  };
  // In the short form each digit is doubled, so f gives ff, 255. Six digits may mix upper and
  // lower case and get alpha 255. With eight, the last pair is alpha: 40 is 64.
  for (Case c : {Case{"#fff", {255, 255, 255, 255}}, {"#0a0B0c", {10, 11, 12, 255}}, {"#10203040", {16, 32, 48, 64}}})
    EXPECT_EQ(parseColor(c.text), c.c) << c.text;
  // Covers the empty text, a missing #, digit counts of 2, 5 and 7, and a right length with g in
  // it.
  for (const char* bad : {"", "fff", "#ff", "#fffff", "#12345g", "#1020304"})
    EXPECT_THROW(parseColor(bad), ArtError) << bad;
}

TEST(ArtCheck, ReportsMissingSymbolsLabelsAndChildren) {
  auto lib = test::artFrom(R"({ "symbols": {
    "dial": {},
    "m3_1": { "frames": 20, "labels": {"a1": 1, "a2": 2, "a3": 10},
              "children": [ {"name": "clickmc", "symbol": "dial", "frames": [1, 1]},
                            {"name": "c1", "symbol": "dial", "frames": [2, 9]} ] } } })");

  // The checker's calls chain and only collect problems; nothing is judged until ok, report or
  // problems is asked. A place can be given as a label or as a frame number in text, as "5" is
  // below.
  ArtCheck good(*lib);
  good.labels("m3_1", {"a1", "a2", "a3"})
      .labelAt("m3_1", "a3", 10)
      .minFrames("m3_1", 20)
      .child("m3_1", "a1", "clickmc")
      .children("m3_1", "5", {"c1"});
  EXPECT_TRUE(good.ok()) << good.report();

  ArtCheck bad(*lib);
  // Each of these seven calls adds one problem. The labels call names a1 as well, which exists and
  // so adds nothing; a2 is on frame 2, not 3.
  bad.symbol("m4_1")
      .labels("m3_1", {"a1", "a4"})
      .labelAt("m3_1", "a2", 3)
      .minFrames("m3_1", 21)
      .child("m3_1", "a3", "c1")       // c1 ends on frame 9
      .child("m3_1", "a9", "clickmc")  // no such label
      .children("m4_1", "a1", {"x"});
  // The whole list is compared, so order and repeats count: problems come in the order of the
  // calls, and m4_1 is reported twice because two calls asked for it.
  EXPECT_EQ(bad.problems(), (std::vector<std::string>{
                                "missing symbol \"m4_1\"",
                                "symbol \"m3_1\" has no label \"a4\"",
                                "symbol \"m3_1\": label \"a2\" should be on frame 3",
                                "symbol \"m3_1\" has 20 frames, needs 21",
                                "symbol \"m3_1\" has no child \"c1\" on \"a3\"",
                                "symbol \"m3_1\" has no label \"a9\"",
                                "missing symbol \"m4_1\"",
                            }));
  EXPECT_FALSE(bad.ok());
  // The newline in the searched text checks that the report ends this problem's line there.
  EXPECT_NE(bad.report().find("no child \"c1\" on \"a3\"\n"), std::string::npos);
}

}  // namespace
}  // namespace kh

namespace kh {
namespace {

// Art read on demand: the groups of the index stay unread until one of their symbols is
// asked for, by name or by a clip showing a child of it; then the whole group is read.
TEST(ArtLoader, ReadsEachIndexedGroupWhenItIsFirstNeeded) {
  test::TempDir dir;
  // Root names Room1, which no file read at the start defines. That is accepted only because the
  // index lists Room1 in a deferred group. The child is on frame 2 alone, so the first frame does
  // not call for it.
  dir.write("shell.json", R"({"symbols": {"Root": {"frames": 2, "children": [
                                {"name": "room", "symbol": "Room1", "frames": [2, 2]}]}}})");
  dir.write("level1.json", R"({"symbols": {"Room1": {"children": [{"name": "lamp", "symbol": "Lamp1"}]}}})");
  dir.write("level1_scene1.json", R"({"symbols": {"Lamp1": {"shapes": [{"rect": [0, 0, 5, 5]}]}}})");
  dir.write("level2.json", R"({"symbols": {"Room2": {}}})");
  // level2_gone.json is never written, which makes level2 the incomplete group. The index also
  // lists each group's symbols, so the loader can tell which group holds a name without opening
  // its files.
  dir.write("groups.index", R"({"deferred": {
      "level1": {"files": ["level1.json", "level1_scene1.json"], "symbols": ["Room1", "Lamp1"]},
      "level2": {"files": ["level2.json", "level2_gone.json"], "symbols": ["Room2"]}}})");

  // The second argument asks for reading on demand.
  auto lib = loadArtDir(dir.path(), true);
  EXPECT_TRUE(lib->symbols.count("Root"));
  // Looked up in the map itself, because asking the library for the symbol by name would read the
  // group and spoil the check.
  EXPECT_FALSE(lib->symbols.count("Room1")) << "level 1 waits until it shows";
  EXPECT_TRUE(lib->symbols.count("Room2")) << "a group with files missing is read at once";

  test::Stage stage(lib, "Root");
  // Moving to frame 2 makes the room show, and that is what sets off the reading of level1.
  stage.rt.dispatch([&] { stage.root->gotoAndStop(2); });
  // Lamp1 is in the group's second file, so finding the lamp inside the room shows that both files
  // were read and their symbols linked.
  ASSERT_TRUE(stage.root->find("room.lamp")) << "the room and its lamp were read as it showed";
  EXPECT_TRUE(lib->symbols.count("Lamp1"));
  // level2 was read at the start and level1 just now, so no group is left waiting.
  EXPECT_TRUE(lib->deferred.empty());

  // Without asking for on-demand reading, everything is read at the start.
  auto all = loadArtDir(dir.path());
  // The same directory and index are used, so the missing second argument alone makes the
  // difference.
  EXPECT_TRUE(all->symbols.count("Room1") && all->symbols.count("Lamp1"));
}

}  // namespace
}  // namespace kh
