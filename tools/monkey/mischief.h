#pragma once

#include "monkey/antic.h"
#include "monkey/habitats/habitat.h"

namespace pelmar {

/// What a pointer, a keyboard and a window can do to any edition. A press lasts until some later antic ends it.
class Mischief {
 public:
  /// The antic that no spell can do without.
  static constexpr const char* kLetGo = "let go";

  Mischief(Habitat& habitat, Random& random) : _habitat(habitat), _client(habitat.Client()), _random(random) {}

  Antics All();
  /// Lets go, and brings the window back to the front. Its size stays.
  void Calm();
  /// A double tap may have left the ends of the board beyond the window.
  void ZoomOut();

 private:
  Vec2 AnyPixel();
  Vec2 AnyControl();
  Vec2 AnyBone();
  void TapWithinAFrame(Vec2 pixel);
  void DragAbout(Vec2 from);
  void PickUpABoneThatFits();
  void Resize();
  void Stall();
  void UseKeyboard();
  Stage& GetStage() { return _habitat.GetShell().Stage(); }

  Habitat& _habitat;
  DriverClient& _client;
  Random& _random;
  /// Where the pointer was last seen.
  Vec2 _pixel{};
};

}  // namespace pelmar
