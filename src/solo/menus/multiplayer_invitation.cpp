/*
 * Opens the multiplayer link, then tracks one event. The same source text goes to both, so the two
 * can be matched.
 */
#include "solo/menus/multiplayer_invitation.h"

#include "services/analytics/analytics_key.h"
#include "services/analytics/i_analytics.h"
#include "solo/menus/solo_linker.h"

namespace pelmar {

void AcceptMultiplayerInvitation(IAnalytics& analytics, const std::string& source) {
  SoloLinker::OpenMultiplayerUrl(source);
  analytics.TrackEvent(AnalyticsKey::SoloGetMultiplayer, "source", source);
}

}  // namespace pelmar
