#pragma once

#include <array>

/// The layers that the table is drawn in. The felt and the heads-up display lie behind them all.
namespace pelmar::SortingLayer {

inline constexpr const char* kBoneOnBoard = "BoneOnBoard";
inline constexpr const char* kOpponentsHand = "OpponentsHand";
inline constexpr const char* kBoneyardPanel = "BoneyardPanel";
inline constexpr const char* kBoneyard = "Boneyard";
inline constexpr const char* kPlayersHand = "PlayersHand";
inline constexpr const char* kDraggedBone = "DraggedBone";
/// Banners too.
inline constexpr const char* kModals = "Modals";
inline constexpr const char* kReloadPrompt = "ReloadPrompt";
inline constexpr const char* kPaused = "Paused";

inline constexpr std::array kBackToFront{kBoneOnBoard, kOpponentsHand, kBoneyardPanel, kBoneyard, kPlayersHand,
                                         kDraggedBone, kModals,        kReloadPrompt,  kPaused};

}  // namespace pelmar::SortingLayer
