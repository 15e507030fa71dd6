// Drawings and symbols shared by every screen: raised buttons, round icon buttons, dialog
// cards, small pictograms (star, speaker, bulb, house, padlock, clock) and lines of text.
// Everything here is drawn centred on the pen's origin unless it says otherwise.
#pragma once

#include <string>
#include <vector>

#include "common/palette.h"
#include "common/pen.h"

namespace art::ui {

struct ButtonLook {
  std::string face = pal::plain;
  std::string edge = pal::plainDark;
  std::string text = pal::cream;
  double size = 22;
};

inline const ButtonLook goLook{pal::go, pal::goDark, pal::cream, 24};
inline const ButtonLook stopLook{pal::stop, pal::stopDark, pal::cream, 22};
inline const ButtonLook plainLook{pal::plain, pal::plainDark, pal::cream, 22};
inline const ButtonLook goldLook{pal::gold, pal::goldDeep, pal::ink, 22};
inline const ButtonLook skyLook{pal::sky, pal::skyDark, pal::cream, 20};
inline const ButtonLook greyLook{pal::lockedFace, pal::lockedDark, pal::lockedText, 22};

// A raised, rounded button w x h with a label.
void button(const Pen& p, double w, double h, const std::string& label, const ButtonLook& look);
// A one-frame symbol holding such a button.
Symbol& buttonSymbol(Doc& d, const std::string& name, const std::string& label, double w, double h,
                     const ButtonLook& look);
// A round button face of radius r: dark wood disc, gold rim.
void roundFace(const Pen& p, double r, const std::string& face = pal::wood, const std::string& rim = pal::gold);

// The dim veil over the whole stage behind a dialog, in stage units.
void veil(const Pen& p);
// A parchment card w x h with a wooden border and a title band, centred on the origin.
void card(const Pen& p, double w, double h, const std::string& title, double titleSize = 28);
// Lines of text in a column w wide whose first line is centred on y0.
void lines(const Pen& p, double x, double y0, double w, double step, const std::vector<std::string>& text,
           double size, const std::string& color, bool bold = false, bool left = false);

// Pictograms, each about 2r across.
void star(const Pen& p, double r, const std::string& fill, const std::string& edge = "");
void speaker(const Pen& p, double r, const std::string& color, bool on);
void musicNote(const Pen& p, double r, const std::string& color);
void bulb(const Pen& p, double r);
void house(const Pen& p, double r, const std::string& color);
void padlock(const Pen& p, double r, const std::string& body, const std::string& shackle);
void clockFace(const Pen& p, double r);
void lantern(const Pen& p, double r, bool lit);
// A chevron arrow pointing "left", "right", "up" or "down", about 2r across.
void chevron(const Pen& p, double r, const std::string& dir, const std::string& color);

}  // namespace art::ui
