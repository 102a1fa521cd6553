// The coded game state: its writer and its reader. Other devices read it, so the form is fixed.

#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "platform/runtime/console.h"
#include "platform/runtime/errors.h"
#include "rules/bones/bone_set.h"
#include "rules/state/game_data_helper.h"

namespace pelmar {
namespace {

/// Far beyond any game, and far enough from the limits of an int for play to go on from it.
constexpr int kLargestNumber = 1'000'000'000;
/// A key letter and its colon.
constexpr std::size_t kKeyLength = 2;

// Calls the action once for each separator and once more for the rest, so the number of pieces is
// the number of separators plus one. "64,61" gives two pieces, "64," gives "64" and an empty one,
// and an empty text still gives one empty piece.
template <typename Action>
void ForEachPiece(std::string_view text, char separator, Action action) {
  for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    action(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  action(text);
}

// The whole text has to be one decimal number: from_chars stops at the first other character, and
// the end check then rejects "12x". Empty text, a leading space and a plus sign fail as well,
// while "-5" is accepted.
int ReadNumber(std::string_view text) {
  int number = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || number < -kLargestNumber || number > kLargestNumber) {
    throw FormatError(fmt::format("\"{}\" is not a number of a game state", text));
  }
  return number;
}

// Any number but 0 counts as true, so "1" and "2" both set the flag; a word such as "true" throws.
bool ReadFlag(std::string_view text) { return ReadNumber(text) != 0; }

// An unknown key is only logged and leaves the spinner as it was, so it does not make the whole
// state unreadable as a bad number does.
void ReadSpinner(Board& board, std::string_view key) {
  if (BoneSet::ContainsKey(key)) {
    board.Spinner = BoneSet::Item(key);
  } else {
    Console::Log(fmt::format("MISSING SPINNER KEY: {}", key));
  }
}

// Repeats are let through, but not a list that no hand or branch has room for.
void ReadBones(BoneList& list, std::string_view codes) {
  GameData::AddBonesToListFromString(list, codes);
  if (list.Size() > BoneSet::Count) throw FormatError("a list of a game state holds more bones than the set");
  // The shared list reader accepts the boneyard's space marker in any list. Count leaves those
  // spaces out and Size includes them, so a difference shows that one got into a hand or a branch.
  if (list.Count() != list.Size()) throw FormatError("a game state has a space outside its boneyard");
}

// Spaces are legal here, so the limit is the number of slots and the counts are not compared.
void ReadBoneyard(Boneyard& boneyard, std::string_view codes) {
  GameData::AddBonesToListFromString(boneyard, codes);
  if (boneyard.Size() > Boneyard::kSlots) throw FormatError("the boneyard of a game state has too many slots");
}

// The key letters are those that Serialize writes, and the two have to change together. Items may
// come in any order, since each case touches only its own field.
void ReadValue(GameData& data, char key, std::string_view value) {
  switch (key) {
      // clang-format off
    case 'r': data.Round = ReadNumber(value); break;
    case 't': data.IsGoodGuysTurn = ReadFlag(value); break;
    case 'u': data.DidGoodGuyStartThisRound = ReadFlag(value); break;
    case 'l': data.gameLocked = ReadFlag(value); break;
    case 'v': data.IsOver = ReadFlag(value); break;
    case 'g': data.GoodGuy.Score = ReadNumber(value); break;
    case 'b': data.BadGuy.Score = ReadNumber(value); break;
    case 'm': data.MostRecentScore = ReadNumber(value); break;
    case 'z': data.Step = ReadNumber(value); break;
    case 'p': ReadSpinner(data.Board, value); break;
    case 'o': ReadBones(data.GoodGuy.Bones, value); break;
    case 'a': ReadBones(data.BadGuy.Bones, value); break;
    case 'n': ReadBones(data.Board.BranchOnSide(BranchSide::North), value); break;
    case 's': ReadBones(data.Board.BranchOnSide(BranchSide::South), value); break;
    case 'e': ReadBones(data.Board.BranchOnSide(BranchSide::East), value); break;
    case 'w': ReadBones(data.Board.BranchOnSide(BranchSide::West), value); break;
    case 'y': ReadBoneyard(data.Boneyard, value); break;
    // An unknown letter is skipped, so a state with additional items can still be read.
    default: break;
      // clang-format on
  }
}

// "r:1" has three characters, so the value "1" is read; "n:" has only the key and its colon, so
// the field keeps what it was constructed with. An empty state text or a trailing semicolon
// produces an empty item and throws.
void ReadItem(GameData& data, std::string_view item) {
  if (item.empty()) throw FormatError("a game state has an empty item");
  if (item.size() > kKeyLength) {
    ReadValue(data, item.front(), item.substr(kKeyLength));
  } else if (item.front() == 'p') {
    // An item without a value means that no spinner lies on the board, which is set here
    // explicitly because ReadValue is not reached.
    data.Board.Spinner = Bone::EmptySpinner;
  }
}

}  // namespace

// Fields without an item keep their defaults. The text holds neither heads nor the board count, so
// CalculateAll has to run before those are used. The uuid comes from the caller, as it is not in
// the text either.
GameData::GameData(std::string_view serializedString, std::string uuid) : matchUUID(std::move(uuid)) {
  ForEachPiece(serializedString, ';', [this](std::string_view item) { ReadItem(*this, item); });
}

// Codes are added in text order without clearing the list, which keeps the spaces of a boneyard at
// their slots. Repeats and length are not checked here; the readers above set their own limits.
void GameData::AddBonesToListFromString(BoneList& list, std::string_view bonesString) {
  // Each warning repeats the whole list, so a long list of nonsense must not warn for every code.
  int warningsLeft = BoneSet::Count;
  ForEachPiece(bonesString, ',', [&](std::string_view code) {
    if (BoneSet::ContainsKey(code) || code == Bone::BoneyardSpace.Key()) {
      list.Add(Bone(code));
    } else if (warningsLeft-- > 0) {
      Console::Log(fmt::format("MISSING BONE KEY: {}  {}", code, bonesString));
    }
  });
}

// Flags are written as 1 or 0 to suit ReadFlag. Heads, board count, matchUUID and IsAutoPlaying
// are left out, so a state read back has to get them from elsewhere.
std::string GameDataHelper::Serialize(const GameData& gameData) {
  auto branch = [&](BranchSide side) { return CodedStringForBoneArray(gameData.Board.BranchOnSide(side)); };
  return fmt::format("r:{};t:{:d};u:{:d};l:{:d};v:{:d};g:{};b:{};m:{};z:{};p:{};o:{};a:{};n:{};s:{};e:{};w:{};y:{}",
                     gameData.Round, gameData.IsGoodGuysTurn, gameData.DidGoodGuyStartThisRound, gameData.gameLocked,
                     gameData.IsOver, gameData.GoodGuy.Score, gameData.BadGuy.Score, gameData.MostRecentScore,
                     gameData.Step, CodedStringForBone(gameData.Board.Spinner),
                     CodedStringForBoneArray(gameData.GoodGuy.Bones), CodedStringForBoneArray(gameData.BadGuy.Bones),
                     branch(BranchSide::North), branch(BranchSide::South), branch(BranchSide::East),
                     branch(BranchSide::West), CodedStringForBoneArray(gameData.Boneyard));
}

std::string GameDataHelper::CodedStringForBone(Bone bone) { return bone.Key(); }

// Keeps the list's order, so a hand of 64 and 61 becomes "64,61" and is read back in the same
// order.
std::string GameDataHelper::CodedStringForBoneArray(const BoneList& list) { return list.Join(",", &Bone::Key); }

}  // namespace pelmar
