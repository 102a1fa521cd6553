/*
 * Reads and writes the stored form of a turn and its events as JSON. MatchData handles the list
 * and leaves each entry to MatchDataEvent. Reading is lenient about missing members but strict
 * about the list itself, which must be an array of limited length.
 */
#include "match/forms/match_data.h"

#include <nlohmann/json.hpp>

namespace pelmar {
namespace {

/// Several times what the longest turn holds. A turn is replayed within one frame, which thousands would stall.
constexpr std::size_t kMostEvents = 256;

}  // namespace

MatchDataEvent::MatchDataEvent(std::string matchUuid, std::string eventKey, std::string serializedGameData)
    : SerializedGameData(std::move(serializedGameData)),
      EventKey(std::move(eventKey)),
      MatchUuid(std::move(matchUuid)) {
  if (MatchUuid.empty()) throw ArgumentNullError("matchUuid");
  if (EventKey.empty()) throw ArgumentNullError("eventKey");
  if (SerializedGameData.empty()) throw ArgumentNullError("serializedGameData");
}

MatchDataEvent MatchDataEvent::FromJson(const Json& json) {
  // Starts from the default constructor because the other one would throw for a missing member,
  // which here becomes an empty text.
  MatchDataEvent event;
  event.SerializedGameData = ReadMember<std::string>(json, "g").GetOrElse("");
  event.EventKey = ReadMember<std::string>(json, "e").GetOrElse("");
  event.MatchUuid = ReadMember<std::string>(json, "matchUUID").GetOrElse("");
  return event;
}

Json MatchDataEvent::ToJson() const { return {{"g", SerializedGameData}, {"e", EventKey}, {"matchUUID", MatchUuid}}; }

std::string MatchDataEvent::ToString() const { return DumpJson(ToJson()); }

bool MatchData::IsNullOrEmpty(const Option<MatchData>& matchData) {
  return !matchData || matchData->MatchDataEvents.empty();
}

MatchData MatchData::FromJson(const Json& json) {
  MatchData data{.IsTurnOpen = ReadMember<bool>(json, "o").GetOrElse(false),
                 .CreatorUuid = ReadMember<std::string>(json, "id")};
  if (const Json* events = FindMember(json, "ges")) {
    if (!events->is_array()) throw FormatError("Member \"ges\": Expected an array");
    // Checked before any event is converted, so a list that is too long costs no further work. 256
    // events pass and 257 fail.
    if (events->size() > kMostEvents) throw FormatError("Member \"ges\": Too many events for one turn");
    for (const Json& event : *events) data.MatchDataEvents.push_back(MatchDataEvent::FromJson(event));
  }
  return data;
}

Json MatchData::ToJson() const {
  Json events = Json::array();
  for (const auto& event : MatchDataEvents) events.push_back(event.ToJson());
  // A missing creator is written as null, not as an empty text, which would name a player who is
  // not signed in.
  return {{"ges", std::move(events)}, {"o", IsTurnOpen}, {"id", CreatorUuid ? Json(*CreatorUuid) : Json()}};
}

std::string MatchData::ToString() const { return DumpJson(ToJson()); }

}  // namespace pelmar
