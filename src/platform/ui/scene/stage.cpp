/*
 * Connects the canvas, input, component lifecycle and drawing to the current frame loop. Input is
 * dispatched and components are updated in their phases, and the end of the frame destroys what
 * was doomed and arranges the rest. Changes merely set flags: Arrange and Composed do their work
 * when a flag is set, and Compose tells whether the resulting draw list differs from the last one
 * it reported.
 */
#include "platform/ui/scene/stage.h"

#include <algorithm>

#include "platform/runtime/errors.h"
#include "platform/runtime/frame_loop.h"
#include "platform/ui/drawing/utf8.h"

namespace pelmar {
namespace {

class EvenTextMeasurer final : public ITextMeasurer {
 public:
  float WidthInEms(std::string_view line) override {
    // A line of four ASCII letters is 4 * 0.5 = 2 ems wide.
    return kLetterWidth * static_cast<float>(DecodeUtf8(line).size());
  }

 private:
  static constexpr float kLetterWidth = 0.5f;
};

ITextMeasurer& OrEven(ITextMeasurer* measurer) {
  static EvenTextMeasurer even;
  return measurer ? *measurer : even;
}

}  // namespace

Stage::Stage(ITextMeasurer* measurer)
    : _measurer(OrEven(measurer)), _root(new SceneObject(*this, nullptr, "Canvas", {})) {
  FitRootToCanvas();
  FrameLoop& loop = FrameLoop::Current();
  // _subscriptions is the last member and so the first destroyed, before anything these callbacks
  // use.
  _subscriptions += _canvas.Resized.Subscribe([this] { FitRootToCanvas(); });
  _subscriptions += loop.On(FramePhase::Input, [this] { _input.Dispatch(); });
  _subscriptions += loop.On(FramePhase::Update, [this] { _lifecycle.Update(); });
  _subscriptions += loop.On(FramePhase::EndOfFrame, [this] { EndFrame(); });
}

Stage::~Stage() {
  // Repeats because a callback may add another scene while these are destroyed. Later scenes are
  // doomed first.
  while (_root->ChildCount() > 0) {
    const std::vector<SceneObject*> scenes = _root->Children();
    std::for_each(scenes.rbegin(), scenes.rend(), [](SceneObject* scene) { scene->Destroy(); });
    _lifecycle.DestroyDoomed();
  }
}

SceneObject& Stage::AddScene(std::string name, const SceneObject::Builder& build) {
  const auto buildScene = [&](SceneObject& scene) {
    // Set before build runs, so what it makes for no particular scene already goes into this one.
    if (!_activeScene) _activeScene = scene;
    build(scene);
  };
  return _root->Instantiate(std::move(name), buildScene, Place::Fill());
}

void Stage::DefineScene(std::string name, SceneObject::Builder build) {
  _definedScenes.insert_or_assign(std::move(name), std::move(build));
}

Task<Handle<SceneObject>> Stage::LoadScene(std::string name) {
  auto frame = NextFrame();
  co_await frame;
  // Looked up after the wait, so a scene defined in the meantime is found.
  const auto scene = _definedScenes.find(name);
  if (scene == _definedScenes.end()) throw ArgumentError("There is no scene '" + name + "'");
  co_return AddScene(name, scene->second);
}

void Stage::SetSortingLayers(std::vector<std::string> layers) {
  _sortingLayers = std::move(layers);
  MarkChanged();
}

int Stage::RankOfLayer(std::string_view layer) const {
  const auto found = std::ranges::find(_sortingLayers, layer);
  // Listed layers rank from 1, which leaves 0 for the rest: with layers A and B, A gives 1, B
  // gives 2 and C gives 0.
  return found == _sortingLayers.end() ? 0 : static_cast<int>(found - _sortingLayers.begin()) + 1;
}

void Stage::SetBackground(Color color) {
  _background = color;
  MarkChanged();
}

void Stage::SetAppPaused(bool paused) {
  if (paused) _input.CancelPointers();
  _lifecycle.TellAppPaused(*_root, paused);
}

void Stage::SetAppFocused(bool focused) {
  if (!focused) _input.CancelPointers();
  _lifecycle.TellAppFocused(*_root, focused);
}

bool Stage::Compose() {
  Composed();
  // The flag outlasts calls to Composed() made in between, so a change they picked up is still
  // reported here.
  return std::exchange(_hasNewDrawing, false);
}

const Composition& Stage::Composed() {
  Arrange();
  // Cleared before the rebuild, so a change marked during it is kept for the next call.
  if (std::exchange(_needsComposing, false)) Recompose();
  return _composition;
}

void Stage::FitRootToCanvas() {
  _root->SetSize(_canvas.Size());
  MarkChanged();
}

void Stage::EndFrame() {
  _lifecycle.DestroyDoomed();
  // What moved in this frame will most likely move in the next.
  if (_needsArranging || _input.IsPointerDown()) FrameLoop::Current().KeepAwake();
  _input.HoverUnderRestingPointer();
  // Comes last, as it clears the _needsArranging flag that the test above reads.
  Arrange();
}

void Stage::Arrange() {
  if (!_needsArranging) return;
  Arranging.Raise();
  // Cleared after the event, so what its handlers move does not ask for another pass;
  // _needsComposing stays set for the redraw.
  _needsArranging = false;
}

void Stage::Recompose() {
  _nextDrawing.PixelsPerUnit = _canvas.PixelsPerUnit();
  _nextDrawing.Background = _background;
  // The area is the whole window in canvas units, centred on the origin: 1600 by 900 pixels at 2
  // per unit gives 800 by 450.
  _composition.Rebuild(*_root, Rect::FromCenterAndSize({0, 0}, _canvas.WindowSize() / _canvas.PixelsPerUnit()));
  _composition.TakeItems(_nextDrawing.Items);
  if (_nextDrawing == _drawing) return;
  // The old drawing becomes the buffer for the next rebuild.
  std::swap(_drawing, _nextDrawing);
  _hasNewDrawing = true;
}

}  // namespace pelmar
