#pragma once

#include <memory>
#include <string>

#include "emulator/doubles/test_utility.h"
#include "match/repository/i_match_repository.h"
#include "services/chat/chat_repository.h"

/// Canned matches, and repositories that need no host.
namespace pelmar::MatchTestUtility {

inline constexpr const char* LocalUserUuid = "local_user_uuid";
inline constexpr const char* MatchUuid = "test_match_uuid";

std::string CasualActiveNoDataJsonPath();
std::string CasualActiveWithDataJsonPath();

/// A match of Fives to 150 that the local user is to deal.
TopicMessageMultiplayerMatch GetCasualActiveNoDataTMMatch();
/// The same match after the opponent has opened with the double five.
TopicMessageMultiplayerMatch GetCasualActiveWithDataTMMatch();

/// Each repository keeps its bus and bridge alive.
std::shared_ptr<IMatchRepository> CreateMockMatchRepo(float delay, const TestUtility::BridgeSetup& bridgeSetup = {},
                                                      MockTopicMessageBridge::SendHandler onSendHandler = {});
std::shared_ptr<ChatRepository> CreateMockChatRepo(float delay, const TestUtility::BridgeSetup& bridgeSetup = {});

}  // namespace pelmar::MatchTestUtility
