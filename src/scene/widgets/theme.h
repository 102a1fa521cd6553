#pragma once

#include "platform/ui/drawing/color.h"
#include "platform/ui/drawing/text_style.h"

namespace pelmar {

/// A size and a colour of type.
struct TextLook {
  float Size;
  Color Ink;
  float LetterSpacing = 0;
  HorizontalAlign Align = HorizontalAlign::Center;

  constexpr TextLook In(Color ink) const { return {Size, ink, LetterSpacing, Align}; }
  constexpr TextLook Left() const { return {Size, Ink, LetterSpacing, HorizontalAlign::Left}; }
  constexpr TextLook Right() const { return {Size, Ink, LetterSpacing, HorizontalAlign::Right}; }
};

/// The colours, type, sizes and pace of every screen. Lengths are canvas units.
namespace Theme {

inline constexpr Color kFeltCentre = Color::Hex(0x1B6B6B);
inline constexpr Color kFeltEdge = Color::Hex(0x0C3840);
inline constexpr Color kPanel = Color::Hex(0x0B2B31);
inline constexpr Color kIvory = Color::Hex(0xFBF5E6);
inline constexpr Color kIvoryEdge = Color::Hex(0xC9B890);
/// The one thing to do next.
inline constexpr Color kAmber = Color::Hex(0xFFB938);
inline constexpr Color kAmberEdge = Color::Hex(0xB97A12);
/// Text on a light ground.
inline constexpr Color kInk = Color::Hex(0x14262B);
inline constexpr Color kSoftInk = Color::Hex(0x4A5E61);
/// Secondary text.
inline constexpr Color kMint = Color::Hex(0x9FD8CB);
/// Warnings and badges.
inline constexpr Color kCoral = Color::Hex(0xF0604D);

/// The ground of a quiet control, on felt or on a panel.
inline constexpr Color kGlass = kIvory.WithAlpha(0.09f);
inline constexpr Color kHoveredGlass = kIvory.WithAlpha(0.14f);
inline constexpr Color kPressedGlass = kIvory.WithAlpha(0.22f);
inline constexpr Color kHairline = kIvory.WithAlpha(0.18f);
/// A panel that the felt shows through.
inline constexpr Color kTray = kPanel.WithAlpha(0.7f);
inline constexpr Color kScrim = Color::Hex(0x04171B, 0.74f);

inline constexpr TextLook kDisplay{200, kIvory};
inline constexpr TextLook kBanner{128, kAmber};
inline constexpr TextLook kTitle{92, kIvory};
inline constexpr TextLook kHeading{68, kIvory};
inline constexpr TextLook kControl{54, kIvory};
inline constexpr TextLook kBody{46, kIvory};
inline constexpr TextLook kNote{40, kMint};
/// For a word or two in capitals.
inline constexpr TextLook kCaption{36, kMint, 5};

inline constexpr float kButtonCorner = 40;
inline constexpr float kPanelCorner = 48;
inline constexpr float kModalCorner = 64;
inline constexpr float kBoneCorner = 22;
/// Makes a disc of a square and a pill of a bar.
inline constexpr float kRound = 1000;

inline constexpr float kHairlineWidth = 3;
inline constexpr float kOutlineWidth = 7;

/// No control is lower than this.
inline constexpr float kTouchSize = 120;
inline constexpr float kControlHeight = 140;
inline constexpr float kPrimaryHeight = 168;
inline constexpr float kIconSize = 76;
inline constexpr float kContentWidth = 840;
inline constexpr float kModalWidth = 920;
inline constexpr float kGap = 28;
inline constexpr float kPadding = 64;

inline constexpr float kEaseInSeconds = 0.28f;
inline constexpr float kEaseOutSeconds = 0.2f;
/// What the table shows of a match waits this long before it goes, longer than the table takes to start the next
/// game: a rematch then changes the header in one go, rather than taking it away and bringing it back.
inline constexpr float kBetweenGamesSeconds = 1.2f;

}  // namespace Theme

}  // namespace pelmar
