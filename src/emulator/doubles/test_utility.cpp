#include "emulator/doubles/test_utility.h"

#include <filesystem>

#include "platform/device/storage/files.h"
#include "platform/runtime/json.h"

namespace pelmar::TestUtility {
namespace {

struct BusOverMockBridge {
  BusOverMockBridge(float delay, MockTopicMessageBridge::SendHandler onSendHandler)
      : Bridge(delay, std::move(onSendHandler)) {}

  MockTopicMessageBridge Bridge;
  TopicMessageBus Bus{Bridge};
};

TopicMessage CannedMessage(const std::string& fileName) {
  return TopicMessage::FromJson(ReadTestFile(GetPathForTestJson(fileName))).ValueUnsafe();
}

}  // namespace

std::string GetPathForTestJson(const std::string& fileName) { return "Assets/Tests/Tests-Shared/TestJson/" + fileName; }

std::string ReadTestFile(const std::string& filePath) {
  const auto text = ReadFile(std::filesystem::path(PELMAR_DOUBLES_FOLDER) / filePath, JsonLimits::kBytes);
  if (!text) throw IoError("Cannot read " + filePath);
  return *text;
}

TopicMessage GetAckOkTM() { return CannedMessage("AckOk.json"); }

TopicMessage GetAckErrorTM() { return CannedMessage("AckError.json"); }

std::shared_ptr<TopicMessageBus> CreateMockTMB(float delay, const BridgeSetup& bridgeSetup,
                                               MockTopicMessageBridge::SendHandler onSendHandler) {
  const auto whole = std::make_shared<BusOverMockBridge>(delay, std::move(onSendHandler));
  if (bridgeSetup) bridgeSetup(whole->Bridge);
  return {whole, &whole->Bus};
}

}  // namespace pelmar::TestUtility
