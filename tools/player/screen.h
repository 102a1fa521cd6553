#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/runtime/json.h"
#include "platform/ui/drawing/geometry.h"

namespace pelmar {

/// A bone as the driver's `look` shows it. Boxes are in window pixels, from the top left.
struct SeenBone {
  /// One half of the face.
  struct Half {
    int Pips = 0;
    Rect Box;
  };

  std::string Key;
  std::string Place;
  Rect Box;
  float Angle = 0;
  bool IsFaceUp = false;
  bool IsVisible = false;
  bool IsTouchable = false;

  int Top() const { return Key.at(0) - '0'; }
  int Bottom() const { return Key.at(1) - '0'; }
  bool IsDouble() const { return Top() == Bottom(); }
  bool Has(int pips) const { return Top() == pips || Bottom() == pips; }
  /// Top, then bottom. For a bone that lies square.
  std::vector<Half> Halves() const;
  /// Whether a half of this bone and a half of the other, both showing `pips`, lie edge to edge.
  bool Joins(const SeenBone& other, int pips) const;

  bool operator==(const SeenBone&) const = default;
};

/// What a player sees: the driver's answer to `look`.
struct Screen {
  std::vector<SeenBone> Bones;
  std::map<std::string, std::string> Labels;
  std::map<std::string, Rect> Controls;

  static Screen FromJson(const Json& answer);

  bool Offers(const std::string& control) const { return Controls.contains(control); }
  /// Empty when no such label shows.
  std::string Label(const std::string& name) const;
  const SeenBone& Bone(const std::string& key) const;
  /// "hand", "opponent", "board", "boneyard" or "other".
  std::vector<SeenBone> BonesIn(const std::string& place) const;

  bool operator==(const Screen&) const = default;
};

}  // namespace pelmar
