/*
 * Describes a match as parameters and brings the longer forms of tracking down to the one that
 * takes a key and Data, which ends in the edition's LogEvent.
 */
#include "services/analytics/analytics.h"

#include <nlohmann/json.hpp>

#include "core/records/ai_match.h"
#include "core/records/match_win_score.h"
#include "rules/computer/ai_match_difficulty_ext.h"
#include "services/analytics/analytics_key.h"

namespace pelmar {

Data Analytics::GetParamsForMatch(const Match& match) {
  Json parameters;
  parameters[AnalyticsKey::MatchType] = ToString(match.Type()) + "Match";
  parameters[AnalyticsKey::MatchVariant] = ToString(match.Variant);
  // Sent as text, not as a number: the score that the type, variant and level work out to.
  parameters[AnalyticsKey::MatchWinScore] =
      std::to_string(MatchWinScore::Get(match.Type(), match.Variant, match.WinScoreLevel));
  // Matches of other kinds leave the difficulty out altogether.
  if (const auto* computer = dynamic_cast<const AIMatch*>(&match))
    parameters[AnalyticsKey::MatchDifficulty] = AIMatchDifficultyExt::Name(computer->Difficulty);
  return Data(std::move(parameters));
}

void Analytics::TrackEvent(std::string_view key, std::string_view param, std::string_view value) {
  TrackEvent(key, Data(Json::object({{param, value}})));
}

void Analytics::TrackMatchEvent(std::string_view eventKey, const Match& match, std::string_view detail) {
  Json parameters = GetParamsForMatch(match).AsJson();
  if (!detail.empty()) parameters[AnalyticsKey::MatchDetail] = detail;
  TrackEvent(eventKey, Data(std::move(parameters)));
}

}  // namespace pelmar
