#pragma once

/// What a blitz match adds to the table.

namespace pelmar {

class BlitzIntroUI;
class BlitzTimers;
class BoneViews;
class SceneObject;

/// A bar over each player's panel.
BlitzTimers& BuildBlitzTimers(SceneObject& parent, BoneViews& boneViews);
BlitzIntroUI& BuildBlitzIntro(SceneObject& parent);

}  // namespace pelmar
