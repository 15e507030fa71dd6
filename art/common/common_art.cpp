// The pieces every screen shares: buttons, arrows, the top-bar buttons and text fields,
// the switches and dialogs of the game screen, the slot selection ring.
#include "common/icons.h"
#include "common/palette.h"
#include "common/pen.h"
#include "common/ui.h"
#include "registry.h"

namespace {
using namespace art;

// Each block draws about the symbol's own origin, so whoever places a button gives its centre.
// Symbol names must stay distinct across this file: symbol() hands back an existing symbol of that
// name, so a repeated one would be drawn over, not replaced.
void buttons(Doc& d) {
  {  // small gold "Rate" button with a star
    Symbol& s = d.symbol("UI_Rate").frames(1);
    Pen p(s);
    // The label is left empty because star and word share the face and are placed by hand: the
    // star spans x -47 to -21, the word's box -18 to 46, inside the face's -60 to 60.
    ui::button(p, 120, 52, "", ui::goldLook);
    ui::star(p.at(-34, -2), 13, "#fff6c8", pal::goldDeep);
    p.add(text(-18, -26, 64, 48, "Rate", 22, pal::ink).bold());
  }
  {  // the big Play button of the title page and the level start pages
    Symbol& s = d.symbol("UI_PlayBig").frames(1);
    Pen p(s);
    ui::button(p, 240, 80, "", ui::goLook);
    // Triangle and word are both centred on y = -2 (the box runs from -40 to 36), so moving one
    // means moving the other.
    p.add(poly({{-62, -18}, {-62, 14}, {-36, -2}}, pal::cream));
    p.add(text(-30, -40, 110, 76, "Play", 36, pal::cream).bold());
  }
  {
    Symbol& s = d.symbol("UI_Next").frames(1);
    Pen p(s);
    ui::button(p, 180, 62, "", ui::goLook);
    p.add(text(-80, -31, 120, 58, "Next", 26, pal::cream).bold());
    ui::chevron(p.at(52, -2), 14, "right", pal::cream);
  }
  {  // a link: underlined blue text over a thumb-sized tap area
    Symbol& s = d.symbol("UI_Privacy").frames(1);
    Pen p(s);
    p.add({tapArea(-110, -26, 220, 52), text(-110, -20, 220, 36, "Privacy policy", 20, pal::link).bold(),
           line(-78, 12, 78, 12, pal::link, 2)});
  }
  {  // Continue: offered on frame 1, greyed on frame 2
    Symbol& s = d.symbol("UI_Continue").frames(2);
    Pen p(s);
    // Both looks have the same size and label, so changing frame recolours the button without
    // shifting it.
    ui::button(p.during(1), 240, 66, "Continue", {pal::sky, pal::skyDark, pal::cream, 26});
    ui::button(p.during(2), 240, 66, "Continue", {"#6f6a66", "#4a4643", "#a9a39c", 26});
  }
  ui::buttonSymbol(d, "UI_BtnQuit", "Quit", 170, 60, ui::stopLook);
  ui::buttonSymbol(d, "UI_BtnStay", "Stay", 170, 60, ui::goLook);
  ui::buttonSymbol(d, "UI_BtnWatch", "Watch a video to unlock", 330, 62, {pal::go, pal::goDark, pal::cream, 21});
  ui::buttonSymbol(d, "UI_BtnNotNow", "Not now", 170, 56, ui::plainLook);
  ui::buttonSymbol(d, "UI_BtnOK", "OK", 150, 58, ui::goLook);
  ui::buttonSymbol(d, "UI_BtnLeave", "Leave", 170, 60, ui::goldLook);
  ui::buttonSymbol(d, "UI_BtnNo", "Stay here", 170, 60, ui::plainLook);
  ui::buttonSymbol(d, "UI_BtnClose", "Close", 150, 56, ui::plainLook);
  ui::buttonSymbol(d, "UI_BtnHintEntry", "Hint", 160, 60, ui::goldLook);
  ui::buttonSymbol(d, "UI_BtnHotspots", "Show hotspots", 200, 60, {pal::sky, pal::skyDark, pal::cream, 21});
  ui::buttonSymbol(d, "UI_BtnAgain", "Play again", 200, 62, ui::plainLook);
  ui::buttonSymbol(d, "UI_BtnNextLevel", "Next level", 200, 62, ui::goLook);
}

void arrows(Doc& d) {
  // Only the first entry spells out std::pair. The list's type is deduced from it, a pair of const
  // char*, and the other braces convert to that.
  for (auto [name, dir] : {std::pair{"UI_ArrowLeft", "left"}, {"UI_ArrowRight", "right"}, {"UI_ArrowUp", "up"}}) {
    Symbol& s = d.symbol(name).frames(1);
    Pen p(s);
    // the soft shadow ring ends at 32, so an arrow 32 from the stage edge stays whole on it
    p.add(circle(0, 0, 32, "#00000030"));
    ui::roundFace(p, 30, "#3a2415e6", pal::gold);
    // The chevron is nudged 3 units the way it points; y grows downward, so "up" is -3. dir is a
    // const char*, hence the std::string around it: a bare == would compare pointers, not text.
    ui::chevron(p.at(std::string(dir) == "left" ? -3 : std::string(dir) == "right" ? 3 : 0, std::string(dir) == "up" ? -3 : 0),
                17, dir, pal::goldLight);
  }
  {  // back out of a close-up: a wide pill with a down arrow
    Symbol& s = d.symbol("UI_ArrowDown").frames(1);
    Pen p(s);
    // Each radius is half its height (62 and 31, 60 and 30, 54 and 27), which makes the ends fully
    // round. The face is inset 3 units on every side, leaving a gold rim that wide.
    p.add({rrect(-62, -29, 124, 62, 31, "#00000040"), rrect(-60, -30, 120, 60, 30, pal::gold),
           rrect(-57, -27, 114, 54, 27, "#3a2415ee"), rrect(-50, -24, 100, 20, 10, "#ffffff18")});
    ui::chevron(p.at(-30, 0), 14, "down", pal::goldLight);
    p.add(text(-14, -20, 66, 40, "Back", 20, pal::goldLight).bold());
  }
  // The little arrows that scroll the inventory column.
  for (auto [name, dir] : {std::pair{"UI_PanUp", "up"}, {"UI_PanDown", "down"}}) {
    Symbol& s = d.symbol(name).frames(1);
    Pen p(s);
    p.add({rrect(-34, -24, 68, 48, 12, pal::woodDeep), rrect(-32, -22, 64, 44, 10, pal::woodMid).stroke(pal::goldDeep, 2)});
    ui::chevron(p, 13, dir, pal::goldLight);
  }
}

void topBar(Doc& d) {
  {
    Symbol& s = d.symbol("UI_BtnMute").frames(1);
    Pen p(s);
    ui::roundFace(p, 25);
    // The symbol has a single frame, so this picture does not change with the sound's state.
    ui::speaker(p.at(-1, 0), 16, pal::goldLight, true);
  }
  {
    Symbol& s = d.symbol("UI_BtnHint").frames(1);
    Pen p(s);
    ui::roundFace(p, 25);
    ui::bulb(p.at(0, 0), 17);
  }
  {
    Symbol& s = d.symbol("UI_BtnHome").frames(1);
    Pen p(s);
    ui::roundFace(p, 25);
    ui::house(p.at(0, 1), 16, pal::goldLight);
  }
  // Text fields start at the origin instead of being centred on it, so these four are placed by
  // their top left corner. No frames() call is needed, as a symbol starts with one frame.
  d.symbol("UI_TxtTime").textField(0, 0, 80, 30, 22, pal::cream, "left", "");
  d.symbol("UI_TxtScore").textField(0, 0, 110, 30, 22, pal::goldLight, "left", "");
  d.symbol("UI_TxtScene").textField(0, 0, 34, 26, 17, pal::ink, "center", "1");
  d.symbol("UI_TxtTotal").textField(0, 0, 320, 70, 52, pal::ink, "center", "");
  {
    Symbol& s = d.symbol("UI_CloseX").frames(1);
    Pen p(s);
    ui::roundFace(p, 28, pal::stop, pal::cream);
    p.add({line(-10, -10, 10, 10, pal::cream, 6), line(10, -10, -10, 10, pal::cream, 6)});
  }
  // Nothing is drawn here: symbol() alone creates the entry, so the name exists in the file.
  d.symbol("UI_Marker").frames(1);
  {  // the gold ring of a selected slot
    Symbol& s = d.symbol("UI_SlotSelect").frames(1);
    Pen p(s);
    p.add({rrect(-40, -40, 80, 80, 15).stroke("#ffd36a55", 8), rrect(-36, -36, 72, 72, 12).stroke(pal::gold, 5),
           rrect(-33, -33, 66, 66, 10).stroke(pal::goldLight, 1.5)});
    ui::star(p.at(28, -28), 8, "#fffbe0", pal::goldDeep);
    ui::star(p.at(-29, 29), 6, "#fffbe0", pal::goldDeep);
  }
}

// A sound switch: icon, name and a sliding toggle; on (frame 1) or off (frame 2).
void soundSwitch(Doc& d, const std::string& name, const std::string& label, bool music) {
  // What p draws shows on both frames; only the toggle, drawn through the two pens made with
  // during(), differs between them.
  Symbol& s = d.symbol(name).frames(2);
  Pen p(s);
  p.add({rrect(-150, -30, 300, 60, 14, pal::parchmentDark), rrect(-150, -30, 300, 60, 14).stroke(pal::parchmentEdge, 2)});
  if (music) ui::musicNote(p.at(-122, 0), 15, pal::ink);
  else ui::speaker(p.at(-124, 0), 15, pal::ink, true);
  // The label's box ends at x = 20 and the toggle begins at 40, so a longer label has to fit in
  // 120 units.
  p.add(text(-100, -20, 120, 40, label, 22, pal::ink).bold().left());
  Pen on = p.during(1), off = p.during(2);
  // The track runs from x = 40 to 136, with its middle at 88. The knob sits 29 to either side, at
  // 117 for on and 59 for off, 3 units from the track's end. Each word's box keeps to the free
  // side: "On" ends at 96, before the knob's edge at 101.
  on.add({rrect(40, -19, 96, 38, 19, pal::go), rrect(40, -19, 96, 38, 19).stroke(pal::goDark, 2),
          text(46, -14, 50, 28, "On", 18, pal::cream).bold(), circle(117, 0, 16, pal::cream).stroke(pal::goDark, 2)});
  off.add({rrect(40, -19, 96, 38, 19, pal::lockedFace), rrect(40, -19, 96, 38, 19).stroke(pal::lockedDark, 2),
           text(80, -14, 50, 28, "Off", 18, pal::cream).bold(), circle(59, 0, 16, pal::cream).stroke(pal::lockedDark, 2)});
}

// The three dialogs with a veil are drawn in stage units, their origin at the stage's top left
// corner and the card at the centre (400, 240) of 800 x 480. Children refer to their symbols by
// name only, so a renamed button compiles here and must be changed by hand.
void dialogs(Doc& d) {
  soundSwitch(d, "UI_SwitchMusic", "Music", true);
  soundSwitch(d, "UI_SwitchFx", "Sounds", false);
  {
    // The sound switches, then the two helps (the next step, the spots that answer a
    // tap), then rating and closing.
    Symbol& s = d.symbol("UI_SoundPanel").frames(1);
    Pen p(s);
    ui::veil(p);
    ui::card(p.at(400, 240), 440, 440, "Sound and help");
    s.child("bg_snd", "UI_SwitchMusic", 400, 128);
    s.child("e_snd", "UI_SwitchFx", 400, 196);
    // The pair just fits side by side: 160 wide at 300 ends at 380, and 200 wide at 490 starts at
    // 390.
    s.child("hintEntry", "UI_BtnHintEntry", 300, 272);
    s.child("hotspotsEntry", "UI_BtnHotspots", 490, 272);
    s.child("rateBtn", "UI_Rate", 315, 358);
    s.child("cls", "UI_BtnClose", 480, 358);
  }
  {
    Symbol& s = d.symbol("UI_HomeDialog").frames(1);
    Pen p(s);
    ui::veil(p);
    ui::card(p.at(400, 240), 480, 290, "Home");
    ui::lines(p, 180, 205, 440, 30, {"Leave to the level select?", "Your progress is saved."}, 22, pal::ink);
    // The buttons stand 95 to either side of the card's middle, leaving 20 units between them.
    s.child("hmeYesBtn", "UI_BtnLeave", 305, 315);
    s.child("hmeNoBtn", "UI_BtnNo", 495, 315);
  }
  {
    Symbol& s = d.symbol("UI_Offline").frames(1);
    Pen p(s);
    ui::veil(p);
    ui::card(p.at(400, 240), 500, 270, "No internet connection", 24);
    // a little unplugged cable
    p.add({line(330, 210, 372, 210, pal::inkSoft, 5), rect(370, 200, 16, 20, pal::inkSoft),
           rect(414, 200, 16, 20, pal::inkSoft), line(428, 210, 470, 210, pal::inkSoft, 5),
           line(386, 204, 392, 204, pal::inkSoft, 3), line(386, 216, 392, 216, pal::inkSoft, 3)});
    ui::lines(p, 180, 252, 440, 28, {"Connect to the internet to go on playing."}, 19, pal::ink);
    s.child("okBtn", "UI_BtnOK", 400, 315);
  }
  {
    // Unlike the dialogs above, this one has no veil and is centred on its own origin, like a
    // button.
    Symbol& s = d.symbol("UI_Walkthrough").frames(1);
    Pen p(s);
    p.add({rrect(-130, -44, 260, 88, 16, pal::woodMid), rrect(-124, -38, 248, 76, 12, pal::parchment),
           circle(-88, 0, 24, pal::stop), poly({{-96, -12}, {-96, 12}, {-76, 0}}, pal::cream)});
    // The two flags are bold and left. The column starts at x = -60, just clear of the disc's edge
    // at -64.
    ui::lines(p, -60, -12, 180, 26, {"Watch the", "walkthrough"}, 20, pal::ink, true, true);
  }
}

void build(Doc& d) {
  buttons(d);
  arrows(d);
  topBar(d);
  dialogs(d);
}

// Runs before main and only stores build; the drawing, and with it the reading of the palette's
// strings, waits until the generator calls it. The file name does not match the generator's level
// pattern, so these symbols stay out of groups.index.
Register reg("common.json", build);
}  // namespace
