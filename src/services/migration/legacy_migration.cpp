/*
 * Answers the host's request for the earlier app's session with a single message. Start
 * subscribes, and each request then reads the protected preferences anew and sends the result as a
 * reply. Nothing is written back, so the stored values are there for a further request.
 */
#include "services/migration/legacy_migration.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/extensions/exception_extensions.h"
#include "core/host/i_topic_message_bus.h"
#include "core/logs/i_app_state_logger.h"
#include "core/logs/remote.h"
#include "platform/device/storage/preferences.h"
#include "platform/runtime/random.h"
#include "services/migration/legacy_date.h"

namespace pelmar {
namespace {

const PreferenceStore& Stored() { return ProtectedPreferences::Current(); }

std::string GetUUID() { return Stored().GetString("LocalUser.UUIDPrefsKey"); }

// Only a stored 1 counts; any other number means false.
bool GetAdFree() { return Stored().GetInt("LocalUser.IsAdFreeKey") == 1; }

int GetPipsType(const std::string& uuid) {
  // Without a uuid, the key ends in "guest". Any stored number but 1 is sent as 0.
  return Stored().GetInt(fmt::format("PipPackCacheSaveKey-{0}", uuid.empty() ? "guest" : uuid)) == 1 ? 1 : 0;
}

/// Rounded to what a float holds, so that a stored 0.3 is not sent as 0.30000001192092896.
double GetAudioVolume() {
  constexpr double kSteps = 1e6;
  // A missing volume is sent as 1, and one out of range is clamped, so 1.7 also becomes 1.
  return std::round(std::clamp(Stored().GetFloat("VolumePrefsKey", 1), 0.0f, 1.0f) * kSteps) / kSteps;
}

}  // namespace

void LegacyMigration::Start() {
  // The handler is bound to this object, so the subscription is kept as a member beside it.
  _subscription = _tmb.IncomingMessages("CLIENT.MIGRATION", "REQUEST_LEGACY_SESSION")
                      .Subscribe(std::bind_front(&LegacyMigration::LegacySessionRequested, this));
}

void LegacyMigration::LegacySessionRequested(const TopicMessage& request) {
  _asl.Log("LEGACYMIGRATION: Session Requested");
  // The request's id goes back as the reply's, which ties the two together.
  const TopicMessage reply("MIGRATION", "LEGACY_SESSION",
                           {.ReplyId = request.RequestId(), .Data = Data(ReadSession())});
  _asl.Log("LEGACYMIGRATION: Session Sending");
  _tmb.SendMessage(reply);
}

Json LegacyMigration::ReadSession() const {
  // Read once, since it is both sent and used to find the pips type.
  const std::string uuid = GetUUID();
  return {
      {"player_uuid", uuid},
      {"ad_free", GetAdFree()},
      {"pips_type", GetPipsType(uuid)},
      {"audio_volume", GetAudioVolume()},
      {"single_player_matches", GetAIMatches()},
  };
}

Json LegacyMigration::GetAIMatches() const {
  // Declared outside the try block, so matches converted before an exception are still sent.
  Json matches = Json::array();
  try {
    const std::string text = Stored().GetString("LocalUser.AIMatchesPrefsKey");
    // Missing text becomes a null value, which is no array, so it gives an empty list without the
    // error that parsing it would log.
    const Json stored = text.empty() ? Json() : ParseJson(text);
    if (!stored.is_array()) return matches;
    for (const Json& element : stored)
      if (element.is_object()) matches.push_back(ConvertAIMatch(element));
  } catch (const std::exception& error) {
    Remote::Log(*this, "error getting ai matches", ExceptionExtensions::Log(error));
  }
  return matches;
}

// Works on its own copy. Members other than the uuid and the two dates pass through unchanged.
Json LegacyMigration::ConvertAIMatch(Json match) const {
  // Replaces any stored uuid and is new at each conversion, so the same match has a different one
  // in every reply.
  match["match_uuid"] = NewGuid();
  ConvertDate("created", match);
  ConvertDate("updated", match);
  return match;
}

void LegacyMigration::ConvertDate(const std::string& key, Json& match) const {
  // The order matters: on a missing key, operator[] would insert a null into the match.
  if (!match.contains(key) || !match[key].is_string()) return;
  try {
    // "1/31/2020 1:05:09 PM" becomes "2020-01-31 13:05:09Z". Text that reads as no date stays as
    // it was, and an exception costs only this date, not the match.
    if (const auto moment = LegacyDate::Parse(match[key].get<std::string>()))
      match[key] = LegacyDate::ToHostText(*moment);
  } catch (const std::exception& error) {
    Remote::Log(*this, "error converting AIMatch date", ExceptionExtensions::Log(error) + " " + key);
  }
}

}  // namespace pelmar
