#pragma once

namespace pelmar {

class EmotesPicker;
class GameMenu;
class SceneObject;
class WaitingForOpponentView;
struct TableScene;

/// What the hosted edition adds to the table. The scope registers these three; the rest inject themselves.
struct HostedHud {
  GameMenu& Menu;
  WaitingForOpponentView& Waiting;
  EmotesPicker& Emotes;
};

/// Builds all of it, and wires it to the table.
HostedHud BuildHostedHud(SceneObject& scene, const TableScene& table);

}  // namespace pelmar
