#pragma once

#include <string>

#include "rules/state/game_data.h"

/// Copies of a game state, and its coded form: the one line of text in which it is stored and sent.
namespace pelmar::GameDataHelper {

/// The copy has no heads and no board count until its receiver runs `CalculateAll`.
GameData Copy(const GameData& gameData);

/// The same position as the other player sees it.
GameData CopyWithSwappedPlayers(const GameData& gameData);

/// For example "r:1;t:0;u:1;l:0;v:0;g:10;b:0;m:10;z:4;p:55;o:64,61;a:63,00;n:;s:;e:;w:;y:41,XX".
std::string Serialize(const GameData& gameData);

std::string CodedStringForBone(Bone bone);
std::string CodedStringForBoneArray(const BoneList& list);

}  // namespace pelmar::GameDataHelper
