#pragma once

namespace pelmar {

class ContinueGameModal;
class ExitGameModal;
class SceneObject;
class SoloBridge;

// The solo edition's three short questions.

ContinueGameModal& BuildContinueModal(SceneObject& parent);
ExitGameModal& BuildExitModal(SceneObject& parent);
SoloBridge& BuildBridgeModal(SceneObject& parent);

}  // namespace pelmar
