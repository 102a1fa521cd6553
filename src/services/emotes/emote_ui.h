#pragma once

#include <map>
#include <string>

#include "platform/ui/scene/component.h"
#include "platform/ui/scene/handle.h"
#include "services/emotes/emote.h"

namespace pelmar {

struct EmoteLibrary;
struct EmoteTemplate;

/// Holds one of every emote of a library, so that showing one makes nothing new.
class EmoteUI : public Component {
 public:
  /// Replaces all its children. Two templates with one key fail with an ArgumentError.
  void Init(const EmoteLibrary& library);

  /// Without a sound. Null for an unknown key.
  Emote* ShowEmote(const std::string& key);
  bool IsShowing() const;

 private:
  void AddEmote(const EmoteTemplate& emote);

  std::map<std::string, Handle<Emote>> _emoteReference;
};

}  // namespace pelmar
