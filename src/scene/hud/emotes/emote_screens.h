#pragma once

/// The ways in which two players talk at the table.

namespace pelmar {

class ChatButton;
class EmotesPicker;
class EmotesPickerButton;
class JuiceBoxModal;
class SceneObject;

/// The drawer goes into `scene`, which is always on, and the players' emotes into `match`.
EmotesPicker& BuildEmotesPicker(SceneObject& scene, SceneObject& match, JuiceBoxModal& juiceBox);
EmotesPickerButton& BuildEmotesButton(SceneObject& parent, EmotesPicker& picker);
ChatButton& BuildChatButton(SceneObject& parent);

}  // namespace pelmar
