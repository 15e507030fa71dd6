/*
 * Builds the art as JSON in memory and writes it out as one file. The free functions each return a
 * Shape that already holds its geometry, and the chained setters then write further keys into that
 * same value. A Symbol stores copies of finished shapes but owns its children, so a child can
 * still be changed through the reference it was returned by. Nothing is serialised until
 * Doc::write calls Doc::toJson, which asks each symbol for its JSON in turn, so all chaining has
 * to be done before that call.
 */
#include "art_builder.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace art {

Node::Node() : p_(std::make_unique<json>(json::object())) {}
Node::Node(const Node& o) : p_(std::make_unique<json>(*o.p_)) {}
Node::Node(Node&& o) noexcept : p_(std::move(o.p_)) {}
// Copies into the value this node already owns, so both nodes must still hold one. A node that was
// moved from holds none until another node is moved into it.
Node& Node::operator=(const Node& o) {
  if (this != &o) *p_ = *o.p_;
  return *this;
}
Node& Node::operator=(Node&& o) noexcept {
  p_ = std::move(o.p_);
  return *this;
}
// Defined here because the header only forward-declares json, and unique_ptr needs the complete
// type to delete it.
Node::~Node() = default;

Shape& Shape::fill(const std::string& c) { (*j)["fill"] = c; return *this; }
Shape& Shape::stroke(const std::string& c, double width) {
  (*j)["stroke"] = c;
  (*j)["width"] = width;
  return *this;
}
Shape& Shape::on(int first, int last) { (*j)["frames"] = {first, last}; return *this; }
Shape& Shape::size(double s) { (*j)["size"] = s; return *this; }
Shape& Shape::color(const std::string& c) { (*j)["color"] = c; return *this; }
Shape& Shape::bold(bool b) { (*j)["bold"] = b; return *this; }
Shape& Shape::left() { (*j)["align"] = "left"; return *this; }
Shape& Shape::right() { (*j)["align"] = "right"; return *this; }
Shape& Shape::hit(bool h) { (*j)["hit"] = h; return *this; }

Child& Child::on(int first, int last) { (*j)["frames"] = {first, last}; return *this; }
Child& Child::scale(double s) { (*j)["scale"] = s; return *this; }
Child& Child::scale(double sx, double sy) { (*j)["scale"] = {sx, sy}; return *this; }
Child& Child::alpha(double a) { (*j)["alpha"] = a; return *this; }
Child& Child::hidden() { (*j)["visible"] = false; return *this; }

namespace {
// Leaves the "fill" key out altogether for an empty colour, which is how outline-only shapes are
// made: call with no fill, then chain stroke.
Shape withFill(json geometry, const std::string& fill) {
  Shape s;
  *s.j = std::move(geometry);
  if (!fill.empty()) (*s.j)["fill"] = fill;
  return s;
}
}  // namespace

Shape rect(double x, double y, double w, double h, const std::string& fill) {
  return withFill({{"rect", {x, y, w, h}}}, fill);
}
Shape rrect(double x, double y, double w, double h, double r, const std::string& fill) {
  return withFill({{"rect", {x, y, w, h}}, {"radius", r}}, fill);
}
Shape ellipse(double x, double y, double w, double h, const std::string& fill) {
  return withFill({{"ellipse", {x, y, w, h}}}, fill);
}
// Turns centre and radius into the bounding box that ellipse takes: circle(10, 20, 5) becomes the
// box 5, 15, 10, 10.
Shape circle(double cx, double cy, double r, const std::string& fill) {
  return ellipse(cx - r, cy - r, 2 * r, 2 * r, fill);
}
Shape poly(const std::vector<std::pair<double, double>>& pts, const std::string& fill) {
  // Starts as an array so that an empty point list is written as [] and not as null.
  json p = json::array();
  for (auto& [x, y] : pts) p.push_back({x, y});
  return withFill({{"poly", p}}, fill);
}
Shape poly(std::initializer_list<std::pair<double, double>> pts, const std::string& fill) {
  return poly(std::vector<std::pair<double, double>>(pts), fill);
}
Shape line(double x1, double y1, double x2, double y2, const std::string& color, double width) {
  Shape s;
  *s.j = {{"line", {{x1, y1}, {x2, y2}}}, {"stroke", color}, {"width", width}};
  return s;
}
Shape text(double x, double y, double w, double h, const std::string& t, double size, const std::string& color) {
  Shape s;
  *s.j = {{"rect", {x, y, w, h}}, {"text", t}, {"size", size}, {"color", color}};
  return s;
}
Shape tapArea(double x, double y, double w, double h) {
  Shape s;
  *s.j = {{"rect", {x, y, w, h}}, {"hit", true}};
  return s;
}

// Appends in call order without sorting. A negative alpha or scale means "not given" and leaves
// its key out, while 0 is a real value and is written.
Child& Child::key(int frame, double x, double y, double a, double sc) {
  json k = {{"frame", frame}, {"at", {x, y}}};
  if (a >= 0) k["alpha"] = a;
  if (sc >= 0) k["scale"] = sc;
  (*j)["keys"].push_back(k);
  return *this;
}

Symbol& Symbol::frames(int n) {
  frames_ = n;
  return *this;
}
Symbol& Symbol::label(const std::string& name, int frame) {
  (*j_)["labels"][name] = frame;
  return *this;
}
Symbol& Symbol::autoplay() {
  (*j_)["autoplay"] = true;
  return *this;
}
Symbol& Symbol::mask(double x, double y, double w, double h) {
  (*j_)["mask"] = {x, y, w, h};
  return *this;
}
Symbol& Symbol::textField(double x, double y, double w, double h, double size, const std::string& color,
                          const std::string& align, const std::string& initial, bool bold) {
  (*j_)["textField"] = {{"box", {x, y, w, h}}, {"size", size}, {"color", color}, {"align", align},
                     {"text", initial}, {"bold", bold}};
  return *this;
}
Symbol& Symbol::add(const Shape& s) {
  (*j_)["shapes"].push_back(*s.j);
  return *this;
}
Symbol& Symbol::add(std::initializer_list<Shape> shapes) {
  for (auto& s : shapes) add(s);
  return *this;
}
// An empty name leaves the "name" key out. The returned reference stays valid while more children
// are added, because a deque does not move its elements when it grows at the end.
Child& Symbol::child(const std::string& name, const std::string& symbol, double x, double y) {
  Child c;
  *c.j = {{"symbol", symbol}, {"at", {x, y}}};
  if (!name.empty()) (*c.j)["name"] = name;
  children_.push_back(std::move(c));
  return children_.back();
}
json Symbol::toJson() const {
  json out = *j_;
  // The count is kept outside the JSON value, so it is written even when frames was never called,
  // as 1.
  out["frames"] = frames_;
  if (!children_.empty()) {
    out["children"] = json::array();
    for (auto& c : children_) out["children"].push_back(*c.j);
  }
  return out;
}

Symbol& Doc::symbol(const std::string& name) {
  // A new map entry starts as a null pointer, which tells a first request from a repeated one.
  // Asking again for a name adds to the same symbol.
  auto& s = symbols_[name];
  if (!s) s = std::make_unique<Symbol>(name);
  return *s;
}
json Doc::toJson() const {
  json syms = json::object();
  for (auto& [name, s] : symbols_) syms[name] = s->toJson();
  return {{"fps", 30}, {"stage", {800, 480}}, {"symbols", syms}};
}
std::vector<std::string> Doc::symbolNames() const {
  std::vector<std::string> out;
  for (auto& [name, sym] : symbols_) out.push_back(name);
  return out;
}

// Creates missing parent directories and replaces an existing file. Throws if the file cannot be
// opened.
void Doc::write(const std::string& dirName) const {
  std::filesystem::path dir(dirName);
  std::filesystem::create_directories(dir);
  auto path = dir / file_;
  std::ofstream out(path);
  if (!out) throw std::runtime_error("cannot write " + path.string());
  out << toJson().dump() << "\n";  // minified: the game reads it faster
}

}  // namespace art
