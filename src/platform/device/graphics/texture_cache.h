#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "platform/device/graphics/pixel_size.h"
#include "platform/device/graphics/sdl_ptr.h"
#include "platform/device/graphics/sprite_raster.h"
#include "platform/device/graphics/stamp.h"
#include "platform/ui/drawing/draw_list.h"

namespace pelmar {

class GradientRasterizer;
class Typeface;

/// A sprite, or plain white when there is none, cut to a rounded rectangle or to the rim of one.
struct SpriteRecipe {
  Sprite Source;
  PixelSize Size;
  float CornerRadius = 0;
  float Rim = 0;
  int QuarterTurns = 0;  ///< Anticlockwise. Turning once here is far cheaper than turning in every frame.

  bool operator==(const SpriteRecipe&) const = default;
};

struct GradientRecipe {
  GradientShape Colors;
  PixelSize Size;

  bool operator==(const GradientRecipe&) const = default;
};

/// A text in white.
struct TextRecipe {
  std::string Text;
  TextStyle Style;
  float BoxWidth = 0;
  float Scale = 1;

  bool operator==(const TextRecipe&) const = default;
};

/// Stamps painted in turn on a clear texture of this size, as they would be on the window.
struct LayersRecipe {
  /// Clear pixels that the layers leave on every side.
  static constexpr int kMargin = 2;

  std::vector<Stamp> Layers;
  PixelSize Size;

  bool operator==(const LayersRecipe&) const = default;
};

/// All that decides a texture's pixels.
using Recipe = std::variant<SpriteRecipe, GradientRecipe, TextRecipe, LayersRecipe>;

struct Texture {
  SdlPtr<SDL_Texture> Pixels;
  PixelSize Size;
  int Margin = 0;  ///< Clear pixels on every side, counted in the size; they keep a turned edge smooth.
  bool IsOpaque = false;
};

/// Makes textures from their recipes, and keeps those used lately within a budget of memory.
class TextureCache {
 public:
  static constexpr std::size_t kBudget = 12 << 20;

  TextureCache(SDL_Renderer& target, Typeface& typeface) : _target(target), _typeface(typeface) {}

  std::shared_ptr<const Texture> Get(const Recipe& recipe);
  /// A sprite whose size changes in every frame, as one that flies or zooms does, would be drawn afresh in every
  /// frame. So a size not made yet is stood in for by a texture of the same sprite at a size near it, which the
  /// renderer stretches, until the size has been asked for in two frames in a row: then it rests, and is made
  /// exactly, a few in each frame.
  std::shared_ptr<const Texture> GetNear(const SpriteRecipe& recipe);
  /// What paints the gradient straight into a canvas, without a texture: the same one from frame to frame, while
  /// each frame asks for it, so that stamps that paint it stay equal.
  std::shared_ptr<const GradientRasterizer> PainterOf(const GradientRecipe& recipe);
  /// Whether every texture of the last frame was made at its size; otherwise the frame should be drawn again.
  bool IsSharp() const { return _stoodInBefore.empty(); }

  /// Drops the longest unused when over budget. What this frame used always stays.
  void EndFrame();
  void Clear();

  std::size_t Bytes() const { return _bytes; }

 private:
  struct Entry {
    std::shared_ptr<const Texture> Made;
    std::uint64_t LastUsed = 0;
  };
  struct RecipeHash {
    std::size_t operator()(const Recipe& recipe) const;
    std::size_t operator()(const SpriteRecipe& recipe) const;
    std::size_t operator()(const GradientRecipe& recipe) const;
  };
  struct Painter {
    std::shared_ptr<const GradientRasterizer> Made;
    std::uint64_t LastUsed = 0;
  };
  using Recipes = std::unordered_set<SpriteRecipe, RecipeHash>;

  /// The cached texture of the same sprite, cut and turned alike, whose size is nearest, within `ratio` on each side.
  Entry* Nearest(const SpriteRecipe& recipe, float ratio);

  Texture Make(const SpriteRecipe& recipe);
  Texture Make(const GradientRecipe& recipe);
  Texture Make(const TextRecipe& recipe);
  Texture Make(const LayersRecipe& recipe);
  /// The picture's own clear margin is `margin` pixels wide.
  Texture Upload(const Picture& picture, int margin);
  /// With a margin of `frame` clear pixels added on every side.
  Texture UploadFramed(const Picture& picture, int frame);
  Texture Blank(PixelSize size, int margin, bool isOpaque);
  void DropOlderHalf();

  SDL_Renderer& _target;
  Typeface& _typeface;
  SpriteRasterizer _sprites;
  std::unordered_map<Recipe, Entry, RecipeHash> _entries;
  std::unordered_map<GradientRecipe, Painter, RecipeHash> _painters;
  /// The sizes made of each sprite, by its recipe without a size.
  std::unordered_map<SpriteRecipe, std::vector<PixelSize>, RecipeHash> _sizes;
  /// Asked for in this frame and in the last, and stood in for.
  Recipes _stoodIn;
  Recipes _stoodInBefore;
  int _madeAtRest = 0;
  std::size_t _bytes = 0;
  std::uint64_t _frame = 0;
};

}  // namespace pelmar
