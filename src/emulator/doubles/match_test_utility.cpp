#include "emulator/doubles/match_test_utility.h"

#include "emulator/doubles/mock_app_state_logger.h"
#include "match/repository/match_repository.h"

namespace pelmar::MatchTestUtility {
namespace {

using namespace TestUtility;

/// A service that holds on to its collaborators for as long as it lives.
template <class Service, class... Collaborators>
std::shared_ptr<Service> MakeHolding(const std::shared_ptr<Collaborators>&... collaborators) {
  return {new Service(*collaborators...), [collaborators...](Service* service) { delete service; }};
}

}  // namespace

std::string CasualActiveNoDataJsonPath() { return GetPathForTestJson("CasualMatch-Active-NoData.json"); }

std::string CasualActiveWithDataJsonPath() { return GetPathForTestJson("CasualMatch-Active-WithData.json"); }

TopicMessageMultiplayerMatch GetCasualActiveNoDataTMMatch() {
  return DeserializeFile<TopicMessageMultiplayerMatch>(CasualActiveNoDataJsonPath());
}

TopicMessageMultiplayerMatch GetCasualActiveWithDataTMMatch() {
  return DeserializeFile<TopicMessageMultiplayerMatch>(CasualActiveWithDataJsonPath());
}

std::shared_ptr<IMatchRepository> CreateMockMatchRepo(float delay, const BridgeSetup& bridgeSetup,
                                                      MockTopicMessageBridge::SendHandler onSendHandler) {
  return MakeHolding<MatchRepository>(CreateMockTMB(delay, bridgeSetup, std::move(onSendHandler)),
                                      std::make_shared<MockAppStateLogger>());
}

std::shared_ptr<ChatRepository> CreateMockChatRepo(float delay, const BridgeSetup& bridgeSetup) {
  return MakeHolding<ChatRepository>(CreateMockTMB(delay, bridgeSetup));
}

}  // namespace pelmar::MatchTestUtility
