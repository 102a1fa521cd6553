#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "core/host/topic_message_bus.h"
#include "emulator/doubles/mock_topic_message_bridge.h"

/// Canned host records, and a bus that needs no host.
namespace pelmar::TestUtility {

/// Registers the responders of a new mock bridge.
using BridgeSetup = std::function<void(MockTopicMessageBridge&)>;

std::string GetPathForTestJson(const std::string& fileName);

/// A relative path starts at the folder of the doubles.
std::string ReadTestFile(const std::string& filePath);

template <class T>
T DeserializeFile(const std::string& filePath, T (*jsonConverter)(const Json&) = T::FromJson) {
  return jsonConverter(ParseJson(ReadTestFile(filePath)));
}

TopicMessage GetAckOkTM();
TopicMessage GetAckErrorTM();

/// The bus keeps its bridge alive.
std::shared_ptr<TopicMessageBus> CreateMockTMB(float delay, const BridgeSetup& bridgeSetup = {},
                                               MockTopicMessageBridge::SendHandler onSendHandler = {});

}  // namespace pelmar::TestUtility
