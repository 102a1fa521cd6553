#pragma once

#include <string>

#include "scene/hud/banners/banner_view.h"
#include "scene/widgets/multiple_text.h"

namespace pelmar {

/// The banner that calls out what has just happened, such as "Pass!".
class JuiceBoxModal : public BannerView {
 public:
  JuiceBoxModal(Animator& animator, MultipleText& juiceBoxText) : BannerView(animator), _juiceBoxText(juiceBoxText) {}

  void UpdateText(const std::string& text) { _juiceBoxText.SetText(text); }

  using BannerView::Show;
  void Show(const std::string& message) {
    UpdateText(message);
    Show();
  }

 private:
  MultipleText& _juiceBoxText;
};

}  // namespace pelmar
