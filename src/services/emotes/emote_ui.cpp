/*
 * Makes a library's emotes up front as children of its own object, and finds them by key when one
 * is to be shown. The map holds handles, so each use allows for one that gives null.
 */
#include "services/emotes/emote_ui.h"

#include <algorithm>

#include "platform/ui/animation/animator.h"
#include "platform/ui/scene/scene_object.h"
#include "services/emotes/emote_library.h"

namespace pelmar {

void EmoteUI::Init(const EmoteLibrary& library) {
  Object().DestroyChildren();
  // Cleared with the children, or a key used by the previous library would be refused as a
  // duplicate.
  _emoteReference.clear();
  for (const EmoteTemplate& emote : library.imageEmotes) AddEmote(emote);
  for (const EmoteTemplate& emote : library.textEmotes) AddEmote(emote);
}

void EmoteUI::AddEmote(const EmoteTemplate& emote) {
  // Checked before Instantiate, so a refused template leaves no extra child behind.
  if (_emoteReference.contains(emote.Key)) throw ArgumentError("Two emotes have the key " + emote.Key);
  _emoteReference.emplace(emote.Key, emote.Instantiate(Object()));
}

Emote* EmoteUI::ShowEmote(const std::string& key) {
  const auto found = _emoteReference.find(key);
  Emote* emote = found == _emoteReference.end() ? nullptr : found->second.Get();
  return emote ? &emote->Show() : nullptr;
}

bool EmoteUI::IsShowing() const {
  return std::ranges::any_of(_emoteReference, [](const auto& entry) {
    Emote* emote = entry.second.Get();
    // An emote that is still hiding counts as showing, since kShow is cleared only in OnHideEnd.
    return emote && emote->Controller().GetBool(Emote::kShow);
  });
}

}  // namespace pelmar
