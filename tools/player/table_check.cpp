/*
 * Compares a screen with the game's state and gathers a sentence for each mismatch. Labels come
 * first; then, unless the game is over, the place and face of each bone, the joints along the
 * branches of the board, and overlaps.
 */
#include "player/table_check.h"

#include <fmt/format.h>

#include "player/screen.h"
#include "rules/state/game_data.h"

namespace pelmar {
namespace {

class TableCheck {
 public:
  TableCheck(const Screen& screen, const GameData& state) : _screen(screen), _state(state) {}

  std::vector<std::string> Run() {
    CheckLabel("player-score", _state.GoodGuy.Score, /*isRequired=*/true);
    CheckLabel("opponent-score", _state.BadGuy.Score, /*isRequired=*/true);
    CheckLabel("board-count", _state.Board.IsEmpty() ? 0 : _state.Board.BoardCount);
    CheckLabel("boneyard-count", _state.Boneyard.Count());
    // A game that is over keeps showing how its last round ended.
    if (!_state.IsOver) CheckRound();
    // Moves the list out, so a TableCheck is good for one Run.
    return std::move(_faults);
  }

 private:
  void CheckRound() {
    for (const SeenBone& seen : _screen.Bones) CheckPlace(seen);
    _state.Board.ForEachBranch([this](const Branch& branch, BranchSide side) { CheckBranch(branch, side); });
    CheckNothingOverlaps(_screen.BonesIn("board"));
  }

  void CheckLabel(const std::string& name, int value, bool isRequired = false) {
    // A required label that is absent reads as an empty string, which equals no number and so
    // counts as a fault. An optional one is checked only while it shows.
    if (isRequired || _screen.Labels.contains(name))
      Expect(_screen.Label(name) == std::to_string(value), "{} reads \"{}\", not {}", name, _screen.Label(name), value);
  }

  std::string PlaceOf(Bone bone) const {
    if (_state.GoodGuy.Bones.Contains(bone)) return "hand";
    if (_state.BadGuy.Bones.Contains(bone)) return "opponent";
    if (_state.Board.GetBones().Contains(bone)) return "board";
    return _state.Boneyard.Contains(bone) ? "boneyard" : "other";
  }

  void CheckPlace(const SeenBone& seen) {
    const std::string place = PlaceOf(Bone(seen.Top(), seen.Bottom()));
    // A bone that nobody holds only has to be hidden; its place, face and angle do not matter.
    if (place == "other") return Expect(!seen.IsVisible, "{} is out of play but shows", seen.Key);
    Expect(seen.Place == place, "{} is in {}, not {}", seen.Key, seen.Place, place);
    Expect(seen.IsFaceUp == (place == "hand" || place == "board"), "{} is on the wrong face", seen.Key);
    Expect(seen.IsVisible || place == "boneyard", "{} does not show", seen.Key);
    Expect(static_cast<int>(seen.Angle) % 90 == 0, "{} lies askew", seen.Key);
  }

  void CheckBranch(const Branch& branch, BranchSide side) {
    // Each branch is followed outwards from the spinner, with pips as the value at which the next
    // bone must join.
    Bone inner = _state.Board.Spinner;
    int pips = side == BranchSide::West ? inner.BottomValue() : inner.TopValue();
    for (const Bone outer : branch) {
      Expect(_screen.Bone(inner.Key()).Joins(_screen.Bone(outer.Key()), pips), "{} and {} do not touch at their {}s",
             inner.Key(), outer.Key(), pips);
      // The open value is the half that did not join: after a join at 5, the bone 5-3 leaves 3,
      // and so does 3-5. A double leaves its own value.
      pips = outer.TopValue() == pips ? outer.BottomValue() : outer.TopValue();
      inner = outer;
    }
  }

  void CheckNothingOverlaps(const std::vector<SeenBone>& board) {
    // Starting the second after the first tests each pair once. The box shrinks by a pixel so that
    // bones lying edge to edge do not count as overlapping.
    for (auto first = board.begin(); first != board.end(); ++first)
      for (auto second = first + 1; second != board.end(); ++second)
        Expect(!first->Box.Expanded(-1).Overlaps(second->Box), "{} and {} overlap", first->Key, second->Key);
  }

  template <class... Details>
  void Expect(bool holds, fmt::format_string<Details...> fault, Details&&... details) {
    if (!holds) _faults.push_back(fmt::format(fault, std::forward<Details>(details)...));
  }

  const Screen& _screen;
  const GameData& _state;
  std::vector<std::string> _faults;
};

}  // namespace

std::vector<std::string> Discrepancies(const Screen& screen, GameData state) {
  // The state came by value, so the caller's object is not the one recalculated.
  state.CalculateAll();
  return TableCheck(screen, state).Run();
}

}  // namespace pelmar
