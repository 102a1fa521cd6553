#pragma once

/// The solo edition's three short questions.

namespace pelmar {

class ContinueGameModal;
class ExitGameModal;
class SceneObject;
class SoloBridge;

ContinueGameModal& BuildContinueModal(SceneObject& parent);
ExitGameModal& BuildExitModal(SceneObject& parent);
SoloBridge& BuildBridgeModal(SceneObject& parent);

}  // namespace pelmar
