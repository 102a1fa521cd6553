/*
 * Makes an emote from its template under a given parent.
 */
#include "services/emotes/emote_library.h"

#include "platform/ui/scene/scene_object.h"
#include "services/emotes/emote.h"

namespace pelmar {

Emote& EmoteTemplate::Instantiate(SceneObject& parent) const {
  auto& emote = parent.AddChild(Key).Add<Emote>(Key, DisplayName);
  // Before Build, so that a scale or rotation set by the template is not reset.
  emote.Init();
  Build(emote);
  return emote;
}

}  // namespace pelmar
