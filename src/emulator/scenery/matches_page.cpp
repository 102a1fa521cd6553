/*
 * Fills the matches page with three sections, for your turn, their turn and past matches, and a
 * button that hides the past ones. Each section is a MatchList that gets the shared column, its
 * heading, a note for when it is empty, and MatchRow as the function that makes a row. MatchesView
 * then holds the three lists and the button.
 */
#include "core/records/local_user.h"
#include "emulator/pages/match_list.h"
#include "emulator/pages/matches_view.h"
#include "emulator/repositories/proxy_match_repository.h"
#include "emulator/scenery/page_builders.h"
#include "platform/ui/scene/injection.h"
#include "platform/ui/scene/lifetime_scope.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/pictures.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr float kRowHeight = 188;
constexpr Vec2 kAvatarPosition{96, 0};
constexpr float kAvatarSize = 120;
constexpr Vec2 kBadgePosition{140, -44};
constexpr float kBadgeSize = 60;
constexpr float kBadgeInset = 8;
// Both text boxes start at 192, beyond the avatar, which ends at 96 + 60 = 156, and the badge,
// which ends at 140 + 30 = 170. In a row 188 high the upper box spans 22 to 188 - 86 = 102, the
// lower one 100 to 160.
constexpr Insets kUpperLeft{.Left = 192, .Right = 270, .Top = 22, .Bottom = 86};
constexpr Insets kLowerLeft{.Left = 192, .Right = 290, .Top = 100, .Bottom = 28};
constexpr Vec2 kUpperRight{-40, 32};
constexpr Vec2 kLowerRight{-40, -36};
constexpr Vec2 kRightSize{240, 70};
constexpr TextLook kEmptyNote = Theme::kNote.In(Theme::kIvory.WithAlpha(0.7f)).Left();

SceneObject& BlitzBadge(SceneObject& row) {
  auto& disc =
      Plate(row, Theme::kAmber, Theme::kRound, Place::At(Anchor::kLeft, kBadgePosition, Vec2(kBadgeSize))).Object();
  Icon(disc, "bolt", Theme::kInk, Place::Fill(Insets::All(kBadgeInset)));
  return disc;
}

Label& AtRight(SceneObject& row, const TextLook& look, Vec2 position) {
  return FittedText(row, "", "", look.Right(), Place::Pinned(Anchor::kRight, position, kRightSize));
}

// Builds the row with blank texts, to be filled through the MatchCell. The avatar is added ahead
// of the badge, which overlaps it between 110 and 156 across.
MatchCell& MatchRow(SceneObject& column) {
  auto& button = BlankButton(column, "", Place::Centered({Theme::kContentWidth, kRowHeight}));
  auto& row = button.Object();
  Avatar(row, Place::At(Anchor::kLeft, kAvatarPosition, Vec2(kAvatarSize)));
  return row.Add<MatchCell>(MatchCell::Parts{
      .Tap = button,
      .BlitzBadge = BlitzBadge(row),
      .StatusText = AtRight(row, Theme::kNote, kLowerRight),
      .OpponentNameText = Text(row, "", "", Theme::kControl.Left(), Place::Fill(kUpperLeft)),
      .MatchTypeText = Text(row, "", "", Theme::kNote.Left(), Place::Fill(kLowerLeft)),
      .ScoreText = AtRight(row, Theme::kControl, kUpperRight),
  });
}

/// The note that stands for an empty list is named `name`.
MatchList& Section(SceneObject& column, std::string name, std::string caption, std::string whenEmpty, Color ink) {
  Spacer(column, 0);
  auto& heading = Text(column, "", std::move(caption), Theme::kCaption.Left().In(ink)).Object();
  auto& note = Text(column, std::move(name), std::move(whenEmpty), kEmptyNote).Object();
  // Hidden at first, so that the page does not claim a list is empty before anything is known
  // about it.
  note.SetActive(false);
  // The list is a component of its own heading, which lets three lists share one column without an
  // extra object for each.
  return InjectFromScene(heading.Add<MatchList>(MatchList::Parts{column, heading, note, MatchRow}));
}

}  // namespace

void BuildMatchesPage(SceneObject& column) {
  auto& yours =
      Section(column, "your-turn-empty", "YOUR TURN", "No move to make. Start a new match below.", Theme::kAmber);
  auto& theirs = Section(column, "their-turn-empty", "THEIR TURN", "Nobody to wait for.", Theme::kMint);
  auto& past = Section(column, "past-empty", "PAST MATCHES", "Nothing finished yet.", Theme::kMint);
  auto& hide = MenuButton(column, "hide-past", "trash", "Hide past matches");
  // Starts hidden for the same reason as the notes: there may be no past matches to hide. The view
  // gets the bare object, while the click is wired here.
  hide.Object().SetActive(false);

  auto& view = InjectFromScene(column.Add<MatchesView>(MatchesView::Parts{yours, theirs, past, hide.Object()}));
  hide.OnClick([&view] {
    // The order counts: matches are hidden first, so that the fetch is started with them already
    // marked as such.
    view.HideCompletedMatches();
    view.FetchMatches();
  });
}

}  // namespace pelmar
