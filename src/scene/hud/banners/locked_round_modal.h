#pragma once

#include <string>

#include "scene/hud/banners/banner_view.h"
#include "scene/widgets/multiple_text.h"

namespace pelmar {

/// The banner that names who scores a locked round.
class LockedRoundModal : public BannerView {
 public:
  LockedRoundModal(Animator& animator, MultipleText& whoScoredText)
      : BannerView(animator), _whoScoredText(whoScoredText) {}

  void SetWhoScoredName(const std::string& name) { _whoScoredText.SetText(name); }

 private:
  MultipleText& _whoScoredText;
};

}  // namespace pelmar
