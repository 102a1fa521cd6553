#pragma once

#include "platform/ui/scene/scene_object.h"

namespace pelmar {

class BlitzIntroUI;
class BoardView;
class BoneViews;
class BoneyardView;
class Button;
class ChatButton;
class EmotesPickerButton;
class FirstMoveIndicator;
class GameOverModalManager;
class GameStatsView;
class JuiceBoxModal;
class LockedRoundModal;
class MatchDescriptionView;
class PlayIndicator;
class PlayerUIManager;
class PlayersHand;

/// The views through which the animations and the touch handler reach the scene. All live as long as it does.
class GameViewRefs : public Component {
 public:
  /// Everywhere that a bone can lie, and the markers among them.
  struct TableViews {
    SceneObject& DefaultBoneParent;
    pelmar::BoneViews& BoneViews;
    pelmar::BoardView& BoardView;
    pelmar::PlayIndicator& PlayIndicator;
    SceneObject& BoneyardParent;
    pelmar::BoneyardView& BoneyardView;
    SceneObject& SelectedBoneyardBoneRect;
    pelmar::FirstMoveIndicator& FirstMoveIndicator;
    PlayersHand& PlayerHand;
    SceneObject& OpponentHand;
    SceneObject& PlayerRevealParent;
    SceneObject& OpponentRevealParent;
    Button& EndRoundTappableAreaButton;
  };

  struct HudViews {
    pelmar::JuiceBoxModal& JuiceBoxModal;
    pelmar::LockedRoundModal& LockedRoundModal;
    pelmar::GameOverModalManager& GameOverModalManager;
    pelmar::PlayerUIManager& PlayerUIManager;
    pelmar::GameStatsView& GameStatsView;
    pelmar::MatchDescriptionView& MatchDescriptionView;
  };

  /// What the solo edition lacks.
  struct HostedViews {
    pelmar::BlitzIntroUI* BlitzIntroUI = nullptr;
    pelmar::ChatButton* ChatButton = nullptr;
    pelmar::EmotesPickerButton* EmotesPickerButton = nullptr;
  };

  GameViewRefs(const TableViews& table, const HudViews& hud) : _table(table), _hud(hud) {}

  /// Part of building the hosted scene.
  void AddHostedViews(const HostedViews& hosted) { _hosted = hosted; }

  /// The parent of bones that are not in play.
  SceneObject& DefaultBoneParent() const { return _table.DefaultBoneParent; }
  pelmar::BoneViews& BoneViews() const { return _table.BoneViews; }

  pelmar::BoardView& BoardView() const { return _table.BoardView; }
  pelmar::PlayIndicator& PlayIndicator() const { return _table.PlayIndicator; }

  SceneObject& BoneyardParent() const { return _table.BoneyardParent; }
  pelmar::BoneyardView& BoneyardView() const { return _table.BoneyardView; }
  /// Where a drawn bone waits for the host: on the canvas, and the same in the open boneyard's own frame.
  Vec2 SelectedBoneyardBonePosition() const { return _table.SelectedBoneyardBoneRect.WorldPosition(); }

  pelmar::FirstMoveIndicator& FirstMoveIndicator() const { return _table.FirstMoveIndicator; }
  PlayersHand& PlayerHand() const { return _table.PlayerHand; }
  SceneObject& OpponentHand() const { return _table.OpponentHand; }
  SceneObject& PlayerRevealParent() const { return _table.PlayerRevealParent; }
  SceneObject& OpponentRevealParent() const { return _table.OpponentRevealParent; }

  pelmar::JuiceBoxModal& JuiceBoxModal() const { return _hud.JuiceBoxModal; }
  pelmar::LockedRoundModal& LockedRoundModal() const { return _hud.LockedRoundModal; }
  pelmar::GameOverModalManager& GameOverModalManager() const { return _hud.GameOverModalManager; }
  Button& EndRoundTappableAreaButton() const { return _table.EndRoundTappableAreaButton; }

  pelmar::PlayerUIManager& PlayerUIManager() const { return _hud.PlayerUIManager; }
  pelmar::GameStatsView& GameStatsView() const { return _hud.GameStatsView; }
  pelmar::MatchDescriptionView& MatchDescriptionView() const { return _hud.MatchDescriptionView; }
  pelmar::BlitzIntroUI* BlitzIntroUI() const { return _hosted.BlitzIntroUI; }
  pelmar::ChatButton* ChatButton() const { return _hosted.ChatButton; }
  pelmar::EmotesPickerButton* EmotesPickerButton() const { return _hosted.EmotesPickerButton; }

 private:
  TableViews _table;
  HudViews _hud;
  HostedViews _hosted;
};

}  // namespace pelmar
