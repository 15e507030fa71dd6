// What every spot kind is built from: finding a spot's close-up and scene picture,
// registering frame scripts tied to the level, arming the close-up's tap, and showing a
// scene picture in a state.
//
// Every kind shows the spot's scene picture m<n>_2 on the spot's "a1" and registers the
// scripts of its close-up m<n>_1 on the spot's "a2"; every state is derived afresh from
// the flags and taken marks each time one of those scripts runs.
#pragma once

#include <functional>
#include <string>

#include "model/room.h"

namespace kh::spots {

// How long a close-up that closes itself waits after its last animation.
inline constexpr int kSelfCloseMs = 300;

// The close-up m<n>_1 and the scene picture m<n>_2 of a spot clip m<n>.
ClipPtr closeUpOf(const ClipPtr& spot);
ClipPtr pictureOf(const ClipPtr& spot);
// A named clip in a view or below it.
ClipPtr below(const ClipPtr& view, const std::string& name);
// Registers a frame script on a label of a clip, tied to the level run; the script gets
// the clip (it never runs once the clip is gone).
void onLabel(Room& room, const ClipPtr& clip, const std::string& label,
             std::function<void(const ClipPtr&)> script);
// Makes the child `clickmc` of a close-up answer one tap under a handler name: the tap
// takes the answer away again and runs `then` with the close-up.
void armClick(Room& room, const ClipPtr& closeUp, const std::string& handler,
              std::function<void(const ClipPtr&)> then);
// A waiting label of a close-up: once the flag `done` is set (0: never) the close-up goes
// on to `doneLabel`; until then it rests on `label` with its hitMc taking the needed item.
void awaitItem(Room& room, const ClipPtr& closeUp, const std::string& label, int needs, int done,
               const std::string& doneLabel);
// A closed label: once the flag `done` is set (0: never) the close-up goes on to
// `doneLabel`; until then it rests on `label` and a tap on its clickmc (answered under
// `handler`) runs `then` with the close-up.
void awaitTap(Room& room, const ClipPtr& closeUp, const std::string& label, int done,
              const std::string& doneLabel, const std::string& handler, std::function<void(const ClipPtr&)> then);
// A label that rests with input on until a tap on clickmc plays on from `next`, input off.
void playOnTap(Room& room, const ClipPtr& closeUp, const std::string& label, const std::string& handler,
               const std::string& next);
// A using label: input goes off while its animation plays, and the flag is set.
void onUse(Room& room, const ClipPtr& closeUp, const std::string& label, int flag);
// Shows a scene picture on a label and hides the picture obj<k>_0 of an item once taken.
void showPicture(Room& room, const ClipPtr& picture, const std::string& label, int offered);
// Puts the child `hit1` of a view on "a2" once the item is in, else on "a1".
void showHit1(const ClipPtr& view, bool in);
// The close of a close-up that ends its own work: once its start flag is set and its done
// flag not yet, a moment later the done flag is set and the zoom view closes. Input stays
// off; what the close starts in the scene turns it on again.
void closeItself(Room& room, int start, int done, std::function<void()> before = {});

std::string num(int n);

}  // namespace kh::spots
