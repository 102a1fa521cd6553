#pragma once

#include <string>
#include <vector>

#include "platform/runtime/option.h"
#include "platform/ui/drawing/geometry.h"
#include "scene/hud/banners/banner_view.h"
#include "scene/widgets/multiple_text.h"

namespace pelmar {

/// On the canvas: what is of the player whom a callout concerns, by which it stands, the bones that it must leave in
/// sight, and the room in which it stands.
struct CalloutSpot {
  std::vector<Rect> Beside;
  std::vector<Rect> InSight;
  Rect Room;
};

/// The banner that calls out what has just happened, such as "Pass!".
class JuiceBoxModal : public BannerView {
 public:
  JuiceBoxModal(Animator& animator, MultipleText& juiceBoxText) : BannerView(animator), _juiceBoxText(juiceBoxText) {}

  void UpdateText(const std::string& text) { _juiceBoxText.SetText(text); }

  using BannerView::Show;
  /// In the middle of the table.
  void Show(const std::string& message) { Show(message, Nothing); }
  /// Beside the player whom it concerns.
  void Show(const std::string& message, Option<CalloutSpot> spot) {
    _spot = std::move(spot);
    UpdateText(message);
    Show();
  }
  /// Where the callout stands, or nothing for the middle.
  const Option<CalloutSpot>& Spot() const { return _spot; }

 private:
  MultipleText& _juiceBoxText;
  Option<CalloutSpot> _spot;
};

}  // namespace pelmar
