// A small builder for the JSON art files: symbols with frames, labels, shapes, children
// and key frames. Each screen and level describes its art with it; the art generator
// writes one JSON file per screen or level into the build tree.
//
// The JSON values sit behind a small handle (Node), so that the many art sources that
// only call these builders compile without the JSON library.
#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace art {

using nlohmann::json;

// A JSON value of its own (an empty object to start with), copied with its holder.
class Node {
 public:
  Node();
  Node(const Node& o);
  Node(Node&& o) noexcept;
  Node& operator=(const Node& o);
  Node& operator=(Node&& o) noexcept;
  ~Node();
  json& operator*() const { return *p_; }
  json* operator->() const { return p_.get(); }

 private:
  std::unique_ptr<json> p_;
};

// A shape: start with one of rect/rrect/ellipse/poly/line/text, then chain options.
struct Shape {
  Node j;
  Shape& fill(const std::string& c);
  Shape& stroke(const std::string& c, double width = 2);
  Shape& on(int first, int last);
  Shape& on(int frame) { return on(frame, frame); }
  Shape& size(double s);
  Shape& color(const std::string& c);
  Shape& bold(bool b = true);
  Shape& left();
  Shape& right();
  Shape& hit(bool h);
};

Shape rect(double x, double y, double w, double h, const std::string& fill = "");
Shape rrect(double x, double y, double w, double h, double r, const std::string& fill = "");
Shape ellipse(double x, double y, double w, double h, const std::string& fill = "");
Shape circle(double cx, double cy, double r, const std::string& fill = "");
Shape poly(std::initializer_list<std::pair<double, double>> pts, const std::string& fill = "");
Shape poly(const std::vector<std::pair<double, double>>& pts, const std::string& fill = "");
Shape line(double x1, double y1, double x2, double y2, const std::string& color, double width = 2);
Shape text(double x, double y, double w, double h, const std::string& t, double size = 18,
           const std::string& color = "#ffffff");
// An invisible shape that only catches taps.
Shape tapArea(double x, double y, double w, double h);

// A child instance: placement, frame span and key frames.
struct Child {
  Node j;
  Child& on(int first, int last);
  Child& on(int frame) { return on(frame, frame); }
  Child& scale(double s);
  Child& scale(double sx, double sy);
  Child& alpha(double a);
  Child& hidden();
  // A key frame: position (and optionally alpha and scale) at a frame of the parent.
  Child& key(int frame, double x, double y, double alpha = -1, double scale = -1);
};

class Symbol {
 public:
  explicit Symbol(std::string name) : name_(std::move(name)) {}
  Symbol& frames(int n);
  Symbol& label(const std::string& name, int frame);
  Symbol& autoplay();
  Symbol& mask(double x, double y, double w, double h);
  Symbol& textField(double x, double y, double w, double h, double size, const std::string& color,
                    const std::string& align = "center", const std::string& initial = "", bool bold = true);
  Symbol& add(const Shape& s);
  Symbol& add(std::initializer_list<Shape> shapes);
  // Adds a child instance and returns it for placement options.
  Child& child(const std::string& name, const std::string& symbol, double x = 0, double y = 0);
  int frameCount() const { return frames_; }
  const std::string& name() const { return name_; }
  json toJson() const;

 private:
  std::string name_;
  int frames_ = 1;
  Node j_;
  std::deque<Child> children_;
};

// One art file.
class Doc {
 public:
  explicit Doc(std::string fileName) : file_(std::move(fileName)) {}
  // A new symbol (or the existing one of that name).
  Symbol& symbol(const std::string& name);
  bool has(const std::string& name) const { return symbols_.count(name) != 0; }
  // The names of its symbols, sorted.
  std::vector<std::string> symbolNames() const;
  json toJson() const;
  // Writes <dir>/<fileName>.
  void write(const std::string& dir) const;
  const std::string& fileName() const { return file_; }

 private:
  std::string file_;
  std::map<std::string, std::unique_ptr<Symbol>> symbols_;
};

}  // namespace art
