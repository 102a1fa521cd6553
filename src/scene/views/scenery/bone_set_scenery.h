#pragma once

namespace pelmar {

class BoneViews;
class SceneObject;

/// Makes the 28 bones as children of `pile`, and puts their registry on it.
BoneViews& BuildBoneSet(SceneObject& pile);

}  // namespace pelmar
