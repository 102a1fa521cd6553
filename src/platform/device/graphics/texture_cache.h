#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <variant>

#include "platform/device/graphics/pixel_size.h"
#include "platform/device/graphics/sdl_ptr.h"
#include "platform/device/graphics/sprite_raster.h"
#include "platform/ui/drawing/draw_list.h"

namespace pelmar {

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

/// All that decides a texture's pixels.
using Recipe = std::variant<SpriteRecipe, GradientRecipe, TextRecipe>;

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
  };

  Texture Make(const SpriteRecipe& recipe);
  Texture Make(const GradientRecipe& recipe);
  Texture Make(const TextRecipe& recipe);
  Texture Upload(const Picture& picture, int margin);
  Texture Blank(PixelSize size, int margin, bool isOpaque);
  void DropOlderHalf();

  SDL_Renderer& _target;
  Typeface& _typeface;
  SpriteRasterizer _sprites;
  std::unordered_map<Recipe, Entry, RecipeHash> _entries;
  std::size_t _bytes = 0;
  std::uint64_t _frame = 0;
};

}  // namespace pelmar
