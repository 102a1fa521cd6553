#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/device/graphics/pixel_size.h"
#include "platform/ui/drawing/draw_list.h"
#include "platform/ui/drawing/picture.h"

struct SDL_Renderer;
struct SDL_Surface;

namespace pelmar {

class GradientRasterizer;
struct Texture;
class TextureCache;

/// One call to SDL: a part of a texture, or a plain fill; or a gradient painted straight into the canvas. Rectangles
/// are whole pixels from the window's top left.
struct Stamp {
  std::shared_ptr<const Texture> Source;  ///< Null for a fill or a gradient.
  Rect From;
  Rect To;
  Pixel Tint;
  float Degrees = 0;  ///< Anticlockwise, about the centre of `To`.
  bool IsMirrored = false;
  Rect Clip;
  /// Turned without smoothing, for a frame in which it moves: in software that costs a fraction.
  bool IsRough = false;
  /// Part of a group that stands still, and so never rough, though the last frame painted the group as one picture.
  bool IsStill = false;
  /// Painted unstretched at `To`, by `PaintStraight`, where its texture would be as large as the window.
  std::shared_ptr<const GradientRasterizer> Gradient;

  /// Holds every pixel that the stamp can touch.
  Rect Reach() const;
  /// Hides what lies beneath it.
  bool IsOpaque() const;

  struct Hash {
    std::size_t operator()(const Stamp& stamp) const;
  };

  bool operator==(const Stamp&) const = default;
};

/// Turns draw lists into stamps, frame after frame.
class Stamper {
 public:
  /// Only where a renderer keeps the last frame's pixels is a group ever painted as one picture. Gradients are
  /// painted straight where the renderer can, but never within a group's picture.
  Stamper(TextureCache& textures, bool paintsGroupsWhole, bool paintsGradientsStraight)
      : _textures(textures), _paintsGroupsWhole(paintsGroupsWhole), _paintsGradientsStraight(paintsGradientsStraight) {}

  /// The stamps that paint the list's items in a window of this size, back to front. A group whose items have
  /// changed since the last list is one stamp, if it can be; the same items again are their own stamps.
  std::vector<Stamp> StampsFor(const DrawList& list, PixelSize window);
  /// Whether the last list had a group in one stamp: painting the same list again then paints its parts.
  bool HasPaintedAGroupWhole() const { return _hasPaintedAGroupWhole; }
  void Clear() { _groups.clear(); }

 private:
  /// A group as it was last painted whole, which is stretched and turned while it moves on.
  struct GroupPicture {
    std::shared_ptr<const Texture> Source;
    std::vector<DrawItem> Items;  ///< In the group's own frame.
    float Quarter = 0;            ///< The group's turn, but for what the stamp turns.
    float Scale = 1;              ///< Pixels for a unit of the group.
    Vec2 Center{};                ///< From the group's origin, as it stands square.
    Vec2 Size{};
  };
  struct Group {
    std::vector<DrawItem> Items;
    std::uint64_t Frame = 0;
    GroupPicture Whole;
  };

  void Add(const DrawItem& item, const Transform2D& toWindow, const Rect& clip, std::vector<Stamp>& stamps,
           bool paintsGradientsStraight);
  /// Whether the group was in the last list with other items; remembers them. One that has just come is not moving.
  bool Moves(Group& group, std::span<const DrawItem> items) const;
  /// The group as one stamp: its items are stamped as if it stood square, painted together on a texture, and the
  /// texture is turned as the group is. None if the items would not look the same that way: when some are
  /// see-through as a whole, are cut off differently, or are mirrored or turned other than by quarter turns within the
  /// group.
  std::optional<Stamp> Whole(GroupPicture& picture, std::span<const DrawItem> items, const Transform2D& toWindow,
                             const Rect& clip);
  /// Paints the picture afresh. False if it cannot be.
  bool Draw(GroupPicture& picture, std::span<const DrawItem> items, const Transform2D& toWindow, Vec2 origin,
            float turn);

  TextureCache& _textures;
  bool _paintsGroupsWhole;
  bool _paintsGradientsStraight;
  bool _hasPaintedAGroupWhole = false;
  std::unordered_map<const void*, Group> _groups;
  std::uint64_t _frame = 0;
};

/// Paints the part of the stamp that lies in `area`; not a gradient's.
void Paint(SDL_Renderer& target, const Stamp& stamp, const Rect& area);
/// Paints the part of a gradient's stamp that lies in `area` into the canvas that `target` paints, which holds
/// 0x00RRGGBB words. What `target` was asked to paint before is painted first.
void PaintStraight(SDL_Renderer& target, SDL_Surface& canvas, const Stamp& stamp, const Rect& area);

}  // namespace pelmar
