#pragma once

#include <string>

#include "platform/ui/visuals/image.h"
#include "platform/ui/visuals/label.h"
#include "scene/widgets/tally_animator.h"

namespace pelmar {

/// One player's panel above the board: name, score and avatar.
class PlayerUI : public Component {
 public:
  PlayerUI(Label& name, TallyAnimator& score, Image& avatarImage)
      : _name(name), _score(score), _avatarImage(avatarImage) {}

  /// The score last given, which the panel may still be counting up to.
  int Score() const { return _scoreInt; }
  void SetScore(int score) { _score.Set(_scoreInt = score); }
  void PlayScore(int score) { _score.Play(_scoreInt = score); }

  /// Where the score is written, to which points that are won go.
  const SceneObject& ScoreObject() const { return _score.Object(); }

  void SetName(std::string name) { _name.SetText(std::move(name)); }
  void SetAvatarSprite(Sprite sprite) {
    if (_avatarImage) _avatarImage->SetSprite(std::move(sprite));
  }

 protected:
  void OnDisabled() override { _score.ForceStopAnimation(); }

 private:
  Label& _name;
  TallyAnimator& _score;
  Handle<Image> _avatarImage;
  int _scoreInt = 0;
};

}  // namespace pelmar
