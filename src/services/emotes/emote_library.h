#pragma once

#include <functional>
#include <string>
#include <vector>

namespace pelmar {

class Emote;
class SceneObject;

/// What an emote is made from.
struct EmoteTemplate {
  /// A new emote, initialised and built, as the last child of `parent`.
  Emote& Instantiate(SceneObject& parent) const;

  std::string Key;
  std::string DisplayName;
  /// Dresses the emote's object, and gives its controller the clips for the emote's three parameters.
  std::function<void(Emote&)> Build = [](Emote&) {};
};

/// A catalogue of emotes, in the order of the picker's buttons.
struct EmoteLibrary {
  std::string libraryName;
  std::vector<EmoteTemplate> imageEmotes;
  std::vector<EmoteTemplate> textEmotes;
};

}  // namespace pelmar
