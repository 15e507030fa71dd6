/*
 * Breaks text into lines and works out where each line goes. LayoutCache::lines looks a text up by
 * its key and runs wrapText with the caller's measure only on a miss, then keeps the result until
 * endFrame drops it. wrapWidth gives the width to wrap to; firstLineTop and lineLeft place the
 * finished lines in the box.
 */
#include "frontends/common/text_layout.h"

#include <algorithm>
#include <cmath>

namespace kh::frontend {

namespace {

// The length of the UTF-8 character starting at s[i].
std::size_t charLength(std::string_view s, std::size_t i) {
  auto c = static_cast<unsigned char>(s[i]);
  // A stray continuation byte or other invalid lead byte counts as one byte, so a caller stepping
  // by this length still moves on.
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
  return std::min(n, s.size() - i);
}

}  // namespace

// ---- wrapping ----

std::vector<std::string> wrapText(std::string_view text, int maxWidth,
                                  const std::function<int(std::string_view)>& width) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (true) {
    std::size_t nl = text.find('\n', start);
    std::string_view para = text.substr(start, nl == std::string_view::npos ? std::string_view::npos : nl - start);
    if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
    std::string line;
    std::size_t i = 0;
    while (i < para.size()) {
      while (i < para.size() && para[i] == ' ') ++i;
      if (i >= para.size()) break;
      std::size_t end = para.find(' ', i);
      if (end == std::string_view::npos) end = para.size();
      std::string_view word = para.substr(i, end - i);
      i = end;
      std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
      // A maxWidth of zero or less turns wrapping off, and only newlines split the text.
      if (maxWidth <= 0 || width(candidate) <= maxWidth) {
        line = std::move(candidate);
        continue;
      }
      if (!line.empty()) out.push_back(std::move(line));
      line.clear();
      if (width(word) <= maxWidth) {
        line = std::string(word);
        continue;
      }
      // A word longer than the line: as many characters as fit on each line, at least one.
      std::size_t j = 0;
      while (j < word.size()) {
        std::size_t len = charLength(word, j);
        std::string next = line + std::string(word.substr(j, len));
        // The test for an empty line lets one character through even when it is too wide, so j
        // advances and the loop ends.
        if (!line.empty() && width(next) > maxWidth) {
          out.push_back(std::move(line));
          line.clear();
          continue;
        }
        line = std::move(next);
        j += len;
      }
    }
    // An empty paragraph still gives a line: two newlines in a row leave a blank one, and empty
    // text gives one empty line.
    out.push_back(std::move(line));
    if (nl == std::string_view::npos) break;
    start = nl + 1;
  }
  return out;
}

// ---- the layout cache ----

std::string textKey(const std::string& text, int px, bool bold, int extra) {
  std::string k = std::to_string(px) + (bold ? "b" : "r") + std::to_string(extra) + "|";
  k += text;
  return k;
}

const std::vector<std::string>& LayoutCache::lines(const std::string& text, int px, bool bold, int width,
                                                   const Measure& measure) {
  std::string key = textKey(text, px, bold, width);
  auto it = layouts_.find(key);
  // The returned reference points into layouts_ and holds until endFrame or clear drops the entry.
  if (it == layouts_.end()) it = layouts_.emplace(key, Layout{wrapText(text, width, measure), 0}).first;
  it->second.used = frame_;
  return it->second.lines;
}

void LayoutCache::endFrame() {
  ++frame_;
  if (frame_ % 60 != 0) return;
  // With a sweep every 60 frames, an entry last used in frame 10 survives the one at 180 and goes
  // at 240.
  std::erase_if(layouts_, [&](const auto& kv) { return frame_ - kv.second.used > kKeepTextFrames; });
}

// ---- placing lines ----

int wrapWidth(const TextRun& run) { return int(std::floor(run.box.width() / run.stretch)); }

double firstLineTop(const Rect& box, double skip, std::size_t count) {
  return box.top + (box.height() - skip * double(count)) / 2;
}

double lineLeft(const Rect& box, double width, TextAlign align) {
  return align == TextAlign::Left    ? box.left
         : align == TextAlign::Right ? box.right - width
                                     : box.left + (box.width() - width) / 2;
}

}  // namespace kh::frontend
