#pragma once

#include <string>

#include "core/host/topic_message.h"
#include "platform/ui/drawing/color.h"
#include "platform/ui/scene/component.h"

namespace pelmar {

class ITopicMessageBus;
class Label;
class TextInput;
class Toggle;

/// The console page, on which any topic message can be written by hand and sent to the host.
class TMTestView : public Component {
 public:
  static constexpr Color kReplyInk{1, 1, 1, 1};
  static constexpr Color kFailureInk{1, 0.5f, 0.5f, 1};

  struct Parts {
    TextInput& TopicInput;
    TextInput& KeyInput;
    TextInput& DataInput;
    Toggle& AckToggle;
    Label& ReplyText;
  };

  explicit TMTestView(const Parts& parts) : _parts(parts) {}

  void SetDependencies(ITopicMessageBus& tmb) { _tmb = &tmb; }

  /// Fails when the data is neither empty nor a JSON object.
  TopicMessage GetTM() const;
  void SendTM();
  /// Shows the reply, an error reply like any other, or else why there is none.
  void RequestReply() { _tasks.Start(RequestAndShow()); }

 private:
  Task<> RequestAndShow();
  void Show(std::string text, Color ink);

  Parts _parts;
  ITopicMessageBus* _tmb = nullptr;
};

}  // namespace pelmar
