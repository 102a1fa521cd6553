#include "player/pointer_player.h"

#include <algorithm>
#include <cmath>

#include "player/driver_client.h"

namespace pelmar {
namespace {

using Play = PointerPlayer::Play;
using Bones = std::vector<SeenBone>;

constexpr int kMostScrolls = 12;

/// In lengths of a hand bone: from the hand to the middle of an empty board.
constexpr float kThrowToBoard = 3;

Bones OpenBoneyard(const Screen& screen) {
  Bones bones = screen.BonesIn("boneyard");
  std::erase_if(bones, [](const SeenBone& bone) { return !bone.IsVisible || !bone.IsTouchable; });
  return bones;
}

/// The opening bone may have to be the highest, so they come highest first.
std::vector<Play> OpeningPlays(Bones hand) {
  std::ranges::sort(hand, std::greater(), [](const SeenBone& bone) {
    return std::tuple(bone.IsDouble(), bone.Top() + bone.Bottom(), bone.Top());
  });
  std::vector<Play> plays;
  for (const SeenBone& bone : hand)
    plays.push_back({bone.Key, bone.Box.Center() - Vec2{0, bone.Box.Height * kThrowToBoard}});
  return plays;
}

/// A half takes one neighbour, a double two. Where `joined` is larger the end is open only on a spinner.
std::vector<Play> PlaysAtEnds(const Bones& hand, const Bones& board, bool onSpinner) {
  std::vector<Play> plays;
  for (const SeenBone& end : board) {
    for (const SeenBone::Half& half : end.Halves()) {
      const auto joined = std::ranges::count_if(
          board, [&](const SeenBone& other) { return other.Key != end.Key && end.Joins(other, half.Pips); });
      const bool isOpen = joined < (end.IsDouble() ? 2 : 1);
      if (isOpen == onSpinner) continue;
      for (const SeenBone& bone : hand)
        if (bone.Has(half.Pips)) plays.push_back({bone.Key, end.Box.Center()});
    }
  }
  return plays;
}

bool IsCovered(const SeenBone& bone, const Bones& hand) {
  return std::ranges::any_of(hand, [&](const SeenBone& other) {
    return other.Key != bone.Key && other.Box.Expanded(1).Contains(bone.Box.Center());
  });
}

Vec2 MiddleOf(const Bones& hand) {
  Rect all = hand.front().Box;
  for (const SeenBone& bone : hand) all = all.Union(bone.Box);
  return all.Center();
}

}  // namespace

bool PointerPlayer::IsToMove(const Screen& screen) {
  return std::ranges::any_of(screen.BonesIn("hand"), &SeenBone::IsTouchable);
}

bool PointerPlayer::Move() {
  const Screen screen = _client.Look();
  if (_client.IsBusy() || !IsToMove(screen)) return false;
  const Bones boneyard = OpenBoneyard(screen);
  if (!boneyard.empty()) {
    DrawFrom(boneyard);
  } else {
    _client.Drag(Reach(Choose(screen)));
  }
  return true;
}

void PointerPlayer::DrawFrom(const Bones& boneyard) {
  _client.TapAt(boneyard[_random.Next(static_cast<int>(boneyard.size()))].Box.Center());
}

Play PointerPlayer::Choose(const Screen& screen) {
  ForgetRefusalsIfChanged(screen);
  const Bones hand = screen.BonesIn("hand");
  const Bones board = screen.BonesIn("board");
  for (const bool onSpinner : {false, true}) {
    std::vector<Play> plays = board.empty() ? OpeningPlays(hand) : PlaysAtEnds(hand, board, onSpinner);
    std::erase_if(plays, [this](const Play& play) { return _tried.contains(play.Key); });
    if (plays.empty()) continue;
    const Play& play = plays[board.empty() ? 0 : _random.Next(static_cast<int>(plays.size()))];
    _tried.insert(play.Key);
    return play;
  }
  throw Error("The game waits for a move, but takes none, in " + _position);
}

std::vector<Vec2> PointerPlayer::Reach(const Play& play) {
  Screen screen = _client.Look();
  for (int scrolls = 0; IsCovered(screen.Bone(play.Key), screen.BonesIn("hand")); ++scrolls) {
    if (scrolls == kMostScrolls) throw Error("The hand does not scroll to " + play.Key);
    const Vec2 middle = MiddleOf(screen.BonesIn("hand"));
    // Gentler each time, as a long hand's momentum can carry a bone from one end to the other.
    const Vec2 pull{(middle.x - screen.Bone(play.Key).Box.Center().x) / static_cast<float>(4 + 2 * scrolls), 0};
    _client.Drag({middle, middle + pull, middle + 2.f * pull, middle + 3.f * pull});
    screen = _client.WaitForRest();
  }
  // Straight up first, or the hand would take the drag for a scroll.
  const Rect box = screen.Bone(play.Key).Box;
  return {box.Center(), box.Center() - Vec2{0, box.Height / 2}, play.Target + Vec2{0, 1}, play.Target};
}

void PointerPlayer::ForgetRefusalsIfChanged(const Screen& screen) {
  std::string position;
  for (const char* place : {"hand", "board"}) {
    position += std::string(place) + ':';
    for (const SeenBone& bone : screen.BonesIn(place)) position += bone.Key + ' ';
  }
  if (std::exchange(_position, position) != position) _tried.clear();
}

}  // namespace pelmar
