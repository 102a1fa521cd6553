/*
 * Converts a match between its stored JSON, the form in memory and the JSON that one player is
 * shown. SeenBy and ToJson both start from HostForm, so the members added there appear in the
 * stored record as well as in what is sent. FromJson reads the form back through the form's own
 * reader.
 */
#include "emulator/host/stored_match.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "match/forms/match_mask.h"

namespace pelmar {
namespace {

/// The form with the members that a module reads and never writes.
Json HostForm(const TopicMessageMultiplayerMatch& form) {
  Json json = form.ToJson();
  // The players are an object keyed by Uuid, so each mask lands in its own player's entry.
  for (const auto& player : form.Players) json["players"][player.Uuid()]["access_mask"] = player.AccessMask;
  // A turn duration of 0 leaves "expires" out altogether, while "timeout" is still written as 0.
  if (form.TurnDuration > 0) json["expires"] = ToIsoText(form.ExpireTime);
  json["timeout"] = form.TurnDuration;
  return json;
}

}  // namespace

bool StoredMatch::IsBlitz() const { return MatchMask::GetMatchType(Form.Mask) == MatchType::Blitz; }

bool StoredMatch::Seats(const std::string& playerUuid) const {
  return std::ranges::count(Form.Players, playerUuid, &Player::Uuid) > 0;
}

std::string StoredMatch::OpponentOf(const std::string& playerUuid) const {
  // For a uuid that holds no seat, every player differs from it, so the first one is returned.
  const auto other =
      std::ranges::find_if(Form.Players, [&](const Player& player) { return player.Uuid() != playerUuid; });
  return other != Form.Players.end() ? other->Uuid() : "";
}

Json StoredMatch::SeenBy(const std::string& playerUuid) const {
  Json json = HostForm(Form);
  // The bit goes into this reader's copy only; Form.Mask is untouched, so the opponent's view does
  // not change.
  if (std::ranges::count(MutedBy, playerUuid) > 0) json["mask"] = Form.Mask | MatchMask::kMutedBit;
  return json;
}

StoredMatch StoredMatch::FromJson(const Json& json) {
  return {.Form = TopicMessageMultiplayerMatch::FromJson(json.at("form")),
          .MutedBy = json.at("muted_by").get<std::vector<std::string>>(),
          .RematchUuid = json.at("rematch").get<std::string>()};
}

Json StoredMatch::ToJson() const { return {{"form", HostForm(Form)}, {"muted_by", MutedBy}, {"rematch", RematchUuid}}; }

}  // namespace pelmar
