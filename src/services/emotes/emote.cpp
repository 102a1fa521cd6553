/*
 * Runs an emote's appearance through the animator's kShow and kHide flags and its place among its
 * siblings. kShow stays set while the emote is hiding, until OnHideEnd clears both.
 */
#include "services/emotes/emote.h"

#include "platform/ui/animation/animator.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

Animator& Emote::Controller() { return Object().GetOrAdd<Animator>(); }

void Emote::Init() {
  Object().SetScale({1, 1});
  Object().SetRotation(0);
}

Emote& Emote::Show() {
  Object().SetSiblingIndex(Object().Parent()->ChildCount() - 1);
  Object().SetActive(true);
  // Also drops a hide under way: with kHide left set, HideIfVisible would ignore the emote.
  OnHideEnd();
  Controller().SetBool(kShow, true);
  return *this;
}

void Emote::HideIfVisible() {
  if (!Controller().GetBool(kShow) || Controller().GetBool(kHide)) return;
  Object().SetSiblingIndex(0);
  Controller().SetBool(kHide, true);
}

void Emote::SetAsButtonGraphic() { Controller().SetBool(kButtonGraphic, true); }

void Emote::OnHideEnd() {
  Controller().SetBool(kShow, false);
  Controller().SetBool(kHide, false);
}

}  // namespace pelmar
