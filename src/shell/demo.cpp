/*
 * Runs a small stage with two tappable clips: the lamp flips between frames 1 and 2, and the box
 * plays open or jumps shut. The tap handlers and the frame script are registered under the owner
 * of life_.
 */
#include "shell/demo.h"

namespace kh {

namespace {
class Demo : public HostedGame {
 public:
  explicit Demo(Runtime& rt) : rt_(rt) {}
  void start() override {
    auto root = rt_.make("Demo", "root");
    rt_.setRoot(root);
    auto lamp = root->child("lamp");
    auto box = root->child("box");
    lamp->setButtonMode(true);
    lamp->onTap("LAMP_FUN", [lamp, this](const PointerEvent&) {
      lamp->gotoAndStop(lamp->currentFrame() == 1 ? 2 : 1);
      rt_.sound().play("Button");
    }, life_.owner());
    box->setButtonMode(true);
    // Holds the box on its last frame; without this stop it would play on past the opening.
    box->addFrameScript(box->totalFrames(), [box] { box->stop(); }, life_.owner());
    box->onTap("BOX_FUN", [box, this](const PointerEvent&) {
      if (box->currentFrame() == 1) box->gotoAndPlay("opening");
      else box->gotoAndStop(1);
      rt_.sound().play("Button");
    }, life_.owner());
  }

 private:
  Runtime& rt_;
  Lifetime life_;
};
}  // namespace

std::unique_ptr<HostedGame> makeDemo(Runtime& rt) { return std::make_unique<Demo>(rt); }

}  // namespace kh
