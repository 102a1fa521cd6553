#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ambient.h"
#include "platform/runtime/event.h"
#include "platform/runtime/task.h"
#include "platform/ui/drawing/i_text_measurer.h"
#include "platform/ui/input/input_router.h"
#include "platform/ui/scene/canvas.h"
#include "platform/ui/scene/composition.h"
#include "platform/ui/scene/lifecycle.h"
#include "platform/ui/scene/scene_object.h"

namespace pelmar {

class LifetimeScope;

/// Holds the loaded scenes on one canvas and runs them on the current frame loop, which must outlive it.
/// A scene is a named child of the root, stretched over the canvas; destroying it unloads it.
class Stage : public Ambient<Stage> {
 public:
  /// Without a measurer of the real typeface, every letter is taken to be equally wide.
  explicit Stage(ITextMeasurer* measurer = nullptr);
  /// Destroys every scene.
  ~Stage();

  /// Raised after a change and before it is shown or touched, for whatever places other objects.
  Event<> Arranging;

  SceneObject& Root() { return *_root; }
  pelmar::Canvas& Canvas() { return _canvas; }
  InputRouter& Input() { return _input; }
  ITextMeasurer& TextMeasurer() { return _measurer; }

  /// Builds and wakes a scene at once, in front of the others. The first becomes the active scene.
  SceneObject& AddScene(std::string name, const SceneObject::Builder& build);
  void DefineScene(std::string name, SceneObject::Builder build);
  /// Adds a defined scene in the next frame. Fails for an unknown name, or with the error of its builder.
  Task<Handle<SceneObject>> LoadScene(std::string name);
  /// Where objects go that are made for no scene in particular; the root when there is none.
  SceneObject& ActiveScene() { return _activeScene ? *_activeScene : Root(); }
  void SetActiveScene(SceneObject& scene) { _activeScene = scene; }

  /// Back to front. What is in no layer, or in one that is not listed, lies behind them all.
  void SetSortingLayers(std::vector<std::string> layers);
  int RankOfLayer(std::string_view layer) const;
  /// Shows wherever nothing else does, as beside the canvas in a wide window.
  void SetBackground(Color color);

  /// Pausing or losing the focus also lets go of the pointer.
  void SetAppPaused(bool paused);
  void SetAppFocused(bool focused);

  /// Brings `Drawing` up to date. False, at no cost when nothing was touched, if it is as the last call left it.
  bool Compose();
  const DrawList& Drawing() const { return _drawing; }
  /// What is on the screen now.
  const Composition& Composed();

 private:
  friend class Component;
  friend class LifetimeScope;
  friend class SceneObject;

  void MarkChanged() { _needsArranging = _needsComposing = true; }
  void FitRootToCanvas();
  void EndFrame();
  void Arrange();
  void Recompose();

  ITextMeasurer& _measurer;
  pelmar::Canvas _canvas;
  Lifecycle _lifecycle;
  InputRouter _input{*this};
  std::map<std::string, SceneObject::Builder> _definedScenes;
  std::vector<std::string> _sortingLayers;
  Color _background = Color::Black();
  Composition _composition;
  DrawList _drawing;
  DrawList _nextDrawing;
  bool _needsArranging = true;
  bool _needsComposing = true;
  bool _hasNewDrawing = true;
  Handle<SceneObject> _activeScene;
  Handle<LifetimeScope> _parentOfNewScopes;
  std::unique_ptr<SceneObject> _root;
  Subscriptions _subscriptions;
};

}  // namespace pelmar
