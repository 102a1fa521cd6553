/*
 * Builds a topic message from the page's fields and either just sends it or requests a reply and
 * shows that. Replies and failures share one label and differ by colour.
 */
#include "emulator/pages/tm_test_view.h"

#include <nlohmann/json.hpp>

#include "core/host/i_topic_message_bus.h"
#include "platform/ui/controls/text_input.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/visuals/label.h"

namespace pelmar {

TopicMessage TMTestView::GetTM() const {
  // Empty text is not valid JSON, so it becomes empty Data without being parsed.
  const auto& data = _parts.DataInput.Text();
  return {_parts.TopicInput.Text(),
          _parts.KeyInput.Text(),
          {.Ack = _parts.AckToggle.IsOn(), .Data = data.empty() ? Data() : Data(ParseJson(data))}};
}

void TMTestView::SendTM() {
  try {
    // The message is built inside the try, so mistyped JSON is shown as a failure. A successful
    // send leaves the label as it was.
    _tmb->SendMessage(GetTM());
  } catch (const std::exception& error) {
    Show(error.what(), kFailureInk);
  }
}

Task<> TMTestView::RequestAndShow() {
  try {
    auto answer = _tmb->RequestReply(GetTM());
    const auto reply = co_await answer;
    Show(reply.ToString(), kReplyInk);
  } catch (const std::exception& error) {
    Show(error.what(), kFailureInk);
  }
}

void TMTestView::Show(std::string text, Color ink) {
  _parts.ReplyText.SetText(std::move(text));
  _parts.ReplyText.SetColor(ink);
}

}  // namespace pelmar
