/*
 * Turns a draw list into stamps, rectangles of whole window pixels, and paints such stamps with
 * SDL. `StampsFor` goes through the items in order and sends them to `ItemStamper`, which picks a
 * texture from the cache or a plain fill by the kind of shape. A group that has changed since the
 * last list goes through `Whole` instead, which has `Draw` stamp its items on a texture of their
 * own and then moves, stretches and turns that texture. The frame counter and `_groups` carry over
 * from one call to the next, so a call counts as one frame and calls have to come in the order in
 * which frames are shown.
 */
#include "platform/device/graphics/stamp.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <SDL.h>

#include "platform/device/graphics/shape_raster.h"
#include "platform/device/graphics/texture_cache.h"

namespace pelmar {
namespace {

constexpr float kQuarterTurn = 90;
// In degrees for turns, but `Whole` also uses it as a fraction: the two scales of a group may
// differ by a twentieth.
constexpr float kAngleTolerance = 0.05f;
// Half a step of an 8-bit channel. What is fainter is left out before a texture is made for it.
constexpr float kLeastAlpha = 0.5f / 255;
/// How far a group's picture may be stretched while the group moves, on each side.
constexpr float kStretchWhileMoving = 0.15f;

/// Anything larger is drawn from a texture of this size, stretched.
constexpr float kLongestTextureSide = 4096;
// In pixels. It also caps the corners of a box, whose texture is twice as wide as one corner.
constexpr float kLargestEm = 512;

/// Text that grows or shrinks is drawn again only when its em has changed by this many pixels.
constexpr float kEmStep = 0.25f;

/// The nudge keeps rounding errors from tossing a coordinate that lies on a half between two pixels.
float Snap(float coordinate) { return std::floor(coordinate + 0.51f); }
Vec2 Snap(Vec2 point) { return {Snap(point.x), Snap(point.y)}; }
Rect SnapEdges(const Rect& rect) { return Rect::FromMinMax(Snap(rect.Min()), Snap(rect.Max())); }

/// Rounds the size first, so that a thing that moves keeps its texture.
Rect SnapAround(Vec2 center, Vec2 size) {
  // A width of 10.4 becomes 10 wherever the thing is. With its centre at 20.3 the left edge lands
  // on 15, with its centre at 20.6 on 16.
  const Vec2 whole = Snap(size);
  const Vec2 corner = Snap(center - whole / 2.f);
  return {corner.x, corner.y, whole.x, whole.y};
}

// The size of the texture, not of the place where it is painted: a length of 5000 gets 4096 pixels
// and is stretched over 5000. The lower bound avoids a texture without pixels.
PixelSize TextureSizeFor(Vec2 size) {
  const auto side = [](float length) { return static_cast<int>(std::clamp(Snap(length), 1.f, kLongestTextureSide)); };
  return {side(size.x), side(size.y)};
}

// The margin is counted on both sides: 34 pixels with a margin of 2 leave 30.
Vec2 InnerSize(const Texture& texture) { return texture.Size.AsVec2() - 2.f * static_cast<float>(texture.Margin); }

/// The centre of a block of text that is aligned in `box`.
Vec2 AlignedCenter(const Rect& box, Vec2 block, const TextStyle& style) {
  // Half of the room that is left, so a block of 60 in a box of 100 moves by 20 to touch a side.
  // It is negative when the block is larger than the box, which then sticks out on the far side.
  // The y axis points up here, which is why the top is plus.
  const Vec2 slack = (box.Size() - block) / 2.f;
  Vec2 center = box.Center();
  if (style.Align != HorizontalAlign::Center) center.x += style.Align == HorizontalAlign::Left ? -slack.x : slack.x;
  if (style.VAlign != VerticalAlign::Middle) center.y += style.VAlign == VerticalAlign::Top ? slack.y : -slack.y;
  return center;
}

/// Adds the stamps of one item.
class ItemStamper {
 public:
  ItemStamper(const DrawItem& item, const Transform2D& toWindow, const Rect& clip, TextureCache& textures,
              std::vector<Stamp>& stamps, bool paintsGradientsStraight)
      : _item(item),
        _toWindow(toWindow * item.ToCanvas),
        _clip(clip),
        _textures(textures),
        _stamps(stamps),
        _paintsGradientsStraight(paintsGradientsStraight) {
    // Lengths have no sign, so the window's upside-down y axis and a mirrored item drop out here.
    // Mirroring and turning are read from the item's own transform instead.
    _scale = {Length(_toWindow.XAxis), Length(_toWindow.YAxis)};
    _isMirrored = item.ToCanvas.Scale().x < 0;
    _degrees = item.ToCanvas.Degrees();
    // 89.97 degrees is within the tolerance of 90 and becomes exactly that, which `AddSprite` can
    // then divide into a whole number of quarter turns.
    const float square = std::round(_degrees / kQuarterTurn) * kQuarterTurn;
    _isSquareOn = std::abs(_degrees - square) < kAngleTolerance;
    if (_isSquareOn) _degrees = NormalizeDegrees(square);
  }

  // The texture is asked for at the item's size before it is turned; `AddSprite` deals with the
  // turn.
  void operator()(const SpriteShape& sprite) {
    if (sprite.Source && IsInSight() && Shows(sprite.Tint))
      AddSprite({sprite.Source, TextureSizeFor(Size()), InPixels(sprite.CornerRadius)}, sprite.Tint);
  }

  // The outline comes second and so lies over the edge of the fill. It is at least one pixel
  // thick, however far the view is zoomed out. A rim of 0 tells `AddBox` to fill.
  void operator()(const BoxShape& box) {
    if (!IsInSight()) return;
    AddBox(box.Fill, InPixels(box.CornerRadius), 0);
    if (box.OutlineWidth > 0)
      AddBox(box.Outline, InPixels(box.CornerRadius), std::max(1.f, InPixels(box.OutlineWidth)));
  }

  void operator()(const GradientShape& gradient) {
    if (!IsInSight()) return;
    // A side above 4096 pixels is cut down here. The comparison with the real size below then
    // fails, and the gradient takes the way through a stretched texture.
    const GradientRecipe recipe{gradient, TextureSizeFor(Size())};
    // As its texture would be painted: upright, opaque and not stretched.
    if (_paintsGradientsStraight && _isSquareOn && _degrees == 0 && !_isMirrored && _item.Alpha >= 1 &&
        recipe.Size.AsVec2() == Snap(Size())) {
      const Rect to = SnapAround(Center(), Snap(Size()));
      Stamp stamp{.From = Rect::FromMinMax({0, 0}, to.Size()), .To = to, .Gradient = _textures.PainterOf(recipe)};
      return Add(std::move(stamp), {});
    }
    AddWhole(_textures.Get(recipe), Center(), Size(), {});
  }

  void operator()(const TextShape& text) {
    // An em of 20.1 pixels is drawn as 20, and one of 20.2 as 20.25, so a slow zoom reuses the
    // same texture for several frames.
    const float em = std::min(Snap(text.Style.Size * _scale.y / kEmStep) * kEmStep, kLargestEm);
    // The test of the em is negated so that NaN is turned away too. It also has to come before the
    // division below, as a style of size 0 gives an em of 0.
    if (text.Text.empty() || !(em >= 1) || !Shows(text.Ink)) return;
    const float scale = em / text.Style.Size;
    const auto texture = _textures.Get(TextRecipe{text.Text, text.Style, _item.Bounds.Width, scale});
    // Aligned in the item's own units, so the texture's pixels are first divided by the scale at
    // which they were drawn.
    const Vec2 center = AlignedCenter(_item.Bounds, InnerSize(*texture) / scale, text.Style);
    // Below the cap, text with equal scales gets a stretch of 1 and is painted pixel for pixel,
    // ignoring the rounding of the em. At the cap the stretch makes up the rest: a style of size
    // 10 at 100 pixels per unit wants an em of 1000, is drawn at 512, and is stretched by 100 /
    // 51.2, about 1.95.
    const Vec2 stretch = em < kLargestEm ? _scale / _scale.y : _scale / scale;
    const Vec2 size = InnerSize(*texture) * stretch;
    if (size.x >= 1) AddWhole(texture, _toWindow.Apply(center), size, text.Ink);
  }

 private:
  Vec2 Center() const { return _toWindow.Apply(_item.Bounds.Center()); }
  // Measured along the item's own axes, before it is turned.
  Vec2 Size() const { return _item.Bounds.Size() * _scale; }
  // Takes the smaller scale, so that a radius or rim fits the narrower direction of an item that
  // is stretched unevenly.
  float InPixels(float length) const { return std::max(0.f, Snap(length * std::min(_scale.x, _scale.y))); }
  bool Shows(Color color) const { return color.A * _item.Alpha >= kLeastAlpha; }

  // Less than one whole pixel on either side counts as out of sight, so the shapes that ask this
  // first make no texture for it.
  bool IsInSight() const {
    const Vec2 size = Snap(Size());
    return size.x >= 1 && size.y >= 1 && _toWindow.Apply(_item.Bounds).Overlaps(_clip);
  }

  // Quarter turns are made in the texture, which leaves the stamp itself upright. `Draw` accepts
  // no other layers, and a turned stamp does not count as opaque. An item of 30 by 10 turned by 90
  // degrees asks for one quarter turn and is painted 10 wide and 30 high, while the recipe keeps
  // the unturned size. Other angles and mirrored items leave the turning to the stamp.
  void AddSprite(SpriteRecipe recipe, Color tint) {
    if (!_isSquareOn || _isMirrored) return AddWhole(TextureFor(recipe), Center(), Size(), tint);
    recipe.QuarterTurns = static_cast<int>(_degrees / kQuarterTurn);
    const Vec2 size = recipe.QuarterTurns % 2 == 0 ? Size() : Vec2{Size().y, Size().x};
    Add(Whole(TextureFor(recipe), Center(), size), tint);
  }

  /// Only drawings and pictures cost enough to make that a texture of a nearby size stands in for them.
  std::shared_ptr<const Texture> TextureFor(const SpriteRecipe& recipe) {
    return recipe.Source ? _textures.GetNear(recipe) : _textures.Get(recipe);
  }

  /// An upright box is four corners and plain fills between them, so a large one needs no large texture.
  void AddBox(Color color, float radius, float rim) {
    if (!Shows(color)) return;
    if (!_isSquareOn) return AddSprite({{}, TextureSizeFor(Size()), radius, rim}, color);
    // The box around the turned bounds, so a quarter turn has already swapped the sides.
    const Rect box = SnapAround(Center(), _toWindow.Apply(_item.Bounds).Size());
    // Half the shorter side at most, rounded down, or opposite corners would overlap. A box of 100
    // by 41 with a radius of 30 gets corners of 20: strips of 60 by 20 go between them at the top
    // and bottom, and a middle of 100 by 1 remains. No two pieces overlap, so a see-through colour
    // stays even.
    const float corner = std::min({std::max(radius, rim), std::floor(std::min(box.Width, box.Height) / 2), kLargestEm});
    if (corner > 0) AddCorners(box, corner, {{}, TextureSizeFor(Vec2{2 * corner}), radius, rim}, color);
    const float thickness = rim > 0 ? std::min(rim, corner) : corner;
    const Vec2 between = box.Size() - 2 * corner;
    // Without corners the thickness is 0, so `Add` drops both strips and the fill below covers the
    // whole box.
    for (const float y : {box.Y, box.YMax() - thickness}) Add({.To = {box.X + corner, y, between.x, thickness}}, color);
    if (rim == 0) return Add({.To = {box.X, box.Y + corner, box.Width, between.y}}, color);
    for (const float x : {box.X, box.XMax() - thickness}) Add({.To = {x, box.Y + corner, thickness, between.y}}, color);
  }

  // The texture holds a rounded box of two corners by two, and each of its quarters goes to the
  // matching corner of `box`. With a side of 20 and a margin of 2, the top right one is read from
  // (22, 2) and painted at 20 pixels from the right edge.
  void AddCorners(const Rect& box, float side, const SpriteRecipe& allFour, Color color) {
    const auto texture = _textures.Get(allFour);
    const Rect corner{0, 0, side, side};
    for (const Vec2 which : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
      const Rect from = corner.Moved(which * side + static_cast<float>(texture->Margin));
      Add({texture, from, corner.Moved(box.Min() + which * (box.Size() - side))}, color);
    }
  }

  /// `size` is where the texture's pixels go, its margin left out.
  static Stamp Whole(const std::shared_ptr<const Texture>& texture, Vec2 center, Vec2 size) {
    // The margin is painted too, around the place meant for the pixels: 30 pixels with a margin of
    // 2 come from a texture of 34 and go to 34.
    const Vec2 all = texture->Size.AsVec2();
    return {texture, Rect::FromMinMax({0, 0}, all), SnapAround(center, Snap(size) + all - InnerSize(*texture))};
  }

  void AddWhole(const std::shared_ptr<const Texture>& texture, Vec2 center, Vec2 size, Color tint) {
    Stamp stamp = Whole(texture, center, size);
    stamp.Degrees = _degrees;
    stamp.IsMirrored = _isMirrored;
    Add(std::move(stamp), tint);
  }

  // The stamps of single items all end here. The clip has to be set before the test, because
  // `Reach` cuts with it.
  void Add(Stamp stamp, Color tint) {
    stamp.Tint = ToPixel(tint.WithAlpha(tint.A * _item.Alpha));
    stamp.Clip = _clip;
    if (!stamp.To.IsEmpty() && !stamp.Reach().IsEmpty()) _stamps.push_back(std::move(stamp));
  }

  const DrawItem& _item;
  Transform2D _toWindow;
  Rect _clip;
  TextureCache& _textures;
  std::vector<Stamp>& _stamps;
  bool _paintsGradientsStraight;
  Vec2 _scale{};
  float _degrees = 0;
  bool _isMirrored = false;
  bool _isSquareOn = true;
};

// One sum tests four numbers, since an infinity or a NaN in any of them keeps the sum from being
// finite. Such values must not get as far as the casts to int.
bool IsDrawable(const DrawItem& item) {
  const Rect area = item.ToCanvas.Apply(item.Bounds);
  return item.Alpha >= kLeastAlpha && std::isfinite(area.X + area.Y + area.Width + area.Height);
}

// The cast drops fractions, so it expects rectangles that are already on whole pixels.
SDL_Rect ToSdl(const Rect& rect) {
  return {static_cast<int>(rect.X), static_cast<int>(rect.Y), static_cast<int>(rect.Width),
          static_cast<int>(rect.Height)};
}

/// Quarter turns, or none, on top of its rotation.
bool IsSquareTo(float degrees, float base) {
  // A part at 120.03 degrees in a group at 30 is off by 90.03, which is near enough to one quarter
  // turn.
  const float turn = NormalizeDegrees(degrees - base);
  return std::abs(turn - std::round(turn / kQuarterTurn) * kQuarterTurn) < kAngleTolerance;
}

// Relative for long vectors and absolute for short ones: an origin 200 units away may be off by
// 0.2, an axis of length 1 by 0.001.
bool IsNear(const Transform2D& one, const Transform2D& other) {
  constexpr float kTolerance = 1e-3f;
  const auto near = [&](Vec2 a, Vec2 b) { return Length(a - b) <= kTolerance * std::max(1.f, Length(a)); };
  return near(one.XAxis, other.XAxis) && near(one.YAxis, other.YAxis) && near(one.Origin, other.Origin);
}

/// Alike but for rounding, in the group's own frame.
bool IsNear(std::span<const DrawItem> some, std::span<const DrawItem> others) {
  // Spans of different lengths are unequal, and the order of the items counts.
  return std::ranges::equal(some, others, [](const DrawItem& one, const DrawItem& other) {
    return one.What == other.What && one.Bounds == other.Bounds && one.Alpha == other.Alpha && one.Clip == other.Clip &&
           IsNear(one.ToCanvas, other.ToCanvas);
  });
}

}  // namespace

// Leaves out some members, such as the mirroring and the size of the clip; stamps that differ only
// there share a hash and are told apart by `==`. The texture counts by its address, not by its
// pixels.
std::size_t Stamp::Hash::operator()(const Stamp& stamp) const {
  constexpr std::size_t kPrime = 1'000'003;
  std::size_t hash = std::hash<const void*>{}(stamp.Source ? static_cast<const void*>(stamp.Source.get())
                                                           : static_cast<const void*>(stamp.Gradient.get()));
  for (const float value : {stamp.To.X, stamp.To.Y, stamp.To.Width, stamp.To.Height, stamp.From.X, stamp.From.Y,
                            stamp.Degrees, stamp.Clip.X, stamp.Clip.Y})
    hash = hash * kPrime + std::hash<float>{}(value);
  const auto [red, green, blue, alpha] = stamp.Tint;
  return hash * kPrime + (std::uint32_t{red} << 24 | std::uint32_t{green} << 16 | std::uint32_t{blue} << 8 | alpha);
}

Rect Stamp::Reach() const {
  constexpr float kFilterReach = 3;
  if (Degrees == 0) return To.Intersection(Clip);
  // Turned about its own centre, and then widened for the pixels that smoothing touches beyond the
  // edge. The upright box around a rectangle is the same for a turn either way, so the downward y
  // axis does not matter here.
  const Rect turned = Transform2D::From(To.Center(), Degrees).Apply(To.Moved(-To.Center()));
  return SnapEdges(turned.Expanded(kFilterReach)).Intersection(Clip);
}

// A turned stamp leaves the corners of its reach uncovered, and so does not count. `Paint` copies
// opaque stamps without blending.
bool Stamp::IsOpaque() const { return Tint.A == SDL_ALPHA_OPAQUE && Degrees == 0 && (!Source || Source->IsOpaque); }

std::vector<Stamp> Stamper::StampsFor(const DrawList& list, PixelSize window) {
  // Counted before anything else, so that no list has the number 0, which marks a group not seen
  // before.
  ++_frame;
  _hasPaintedAGroupWhole = false;
  const Rect everywhere = Rect::FromMinMax({0, 0}, window.AsVec2());
  // Puts the canvas origin in the middle of the window and turns y downwards. In a window of 800
  // by 600 at 10 pixels per unit, (1, 1) lands on (410, 290).
  const auto toWindow = Transform2D::From(everywhere.Center(), 0, {list.PixelsPerUnit, -list.PixelsPerUnit});
  const auto clipOf = [&](const DrawItem& item) {
    return item.Clip ? SnapEdges(toWindow.Apply(*item.Clip)).Intersection(everywhere) : everywhere;
  };
  std::vector<Stamp> stamps;
  const std::span<const DrawItem> items = list.Items;
  for (auto first = items.begin(); first != items.end();) {
    const auto isOther = [group = first->Group](const DrawItem& item) { return item.Group != group; };
    // A group is a run of neighbours with the same key. An item without a group is a run of one,
    // and so is each item when groups are not painted whole.
    const auto last = first->Group && _paintsGroupsWhole ? std::find_if(first, items.end(), isOther) : first + 1;
    const std::span<const DrawItem> group(first, last);
    first = last;
    if (group.size() > 1) {
      Group& seen = _groups[group.front().Group];
      // Has to be asked once for a run even if the answer is no, because it also remembers the
      // items for the next list.
      if (Moves(seen, group)) {
        if (auto whole = Whole(seen.Whole, group, toWindow, clipOf(group.front()))) {
          if (!whole->Reach().IsEmpty()) stamps.push_back(std::move(*whole));
          _hasPaintedAGroupWhole = true;
          continue;
        }
      }
    }
    // An index, since adding stamps may move the vector's storage.
    const std::size_t firstOfGroup = stamps.size();
    for (const DrawItem& item : group) Add(item, toWindow, clipOf(item), stamps, _paintsGradientsStraight);
    if (group.size() > 1)
      std::for_each(stamps.begin() + firstOfGroup, stamps.end(), [](Stamp& stamp) { stamp.IsStill = true; });
  }
  // Forgets the groups that are not in this list, along with their hold on a texture. One that
  // comes back later starts as new.
  std::erase_if(_groups, [&](const auto& group) { return group.second.Frame < _frame; });
  return stamps;
}

void Stamper::Add(const DrawItem& item, const Transform2D& toWindow, const Rect& clip, std::vector<Stamp>& stamps,
                  bool paintsGradientsStraight) {
  if (IsDrawable(item) && !clip.IsEmpty())
    std::visit(ItemStamper(item, toWindow, clip, _textures, stamps, paintsGradientsStraight), item.What);
}

bool Stamper::Moves(Group& group, std::span<const DrawItem> items) const {
  // Parts of a group that others lie between are painted part by part.
  if (group.Frame == _frame) return false;
  // The test for 0 matters in the first list: there `_frame` is 1, and a new group's 0 would pass
  // for the list before.
  const bool wasThere = group.Frame != 0 && group.Frame + 1 == _frame;
  const bool isSame = std::ranges::equal(group.Items, items);
  group.Frame = _frame;
  if (!isSame) group.Items.assign(items.begin(), items.end());
  return wasThere && !isSame;
}

std::optional<Stamp> Stamper::Whole(GroupPicture& picture, std::span<const DrawItem> items, const Transform2D& toWindow,
                                    const Rect& clip) {
  // The first item's transform stands for the whole group.
  const Transform2D& group = items.front().GroupToCanvas;
  const float degrees = group.Degrees();
  const auto fits = [&](const DrawItem& item) {
    return item.Alpha >= 1 && item.Clip == items.front().Clip && item.ToCanvas.Scale().x > 0 &&
           IsSquareTo(item.ToCanvas.Degrees(), degrees);
  };
  const Transform2D toPixels = toWindow * group;
  const Vec2 scale{Length(toPixels.XAxis), Length(toPixels.YAxis)};
  // The picture has one scale for both directions, so uneven stretching is refused. The negated
  // comparison also refuses NaN.
  if (group.Scale().x <= 0 || !(scale.x > 0) || std::abs(scale.x - scale.y) > kAngleTolerance * scale.x ||
      !std::ranges::all_of(items, fits))
    return std::nullopt;
  // What is left over from quarter turns is turned when the picture is painted, about the group's origin.
  float turn = degrees - std::round(degrees / kQuarterTurn) * kQuarterTurn;
  // A group at 100 degrees has a quarter of 90 and a turn of 10; one at 170 has 180 and -10. The
  // turn thus stays within 45 degrees either way.
  if (std::abs(turn) < kAngleTolerance) turn = 0;
  const float quarter = NormalizeDegrees(std::round(degrees / kQuarterTurn) * kQuarterTurn);
  const Vec2 origin = toWindow.Apply(group.Origin);
  std::vector<DrawItem> inGroup(items.begin(), items.end());
  const Transform2D fromCanvas = group.Inverse();
  // In the group's frame its own movement drops out, so only a change among its parts, a new
  // quarter or too much stretching asks for a new picture.
  for (DrawItem& item : inGroup) item.ToCanvas = fromCanvas * item.ToCanvas;
  const float stretch = scale.x / picture.Scale;
  const bool isNear = picture.Source && std::abs(picture.Quarter - quarter) < kAngleTolerance &&
                      std::abs(stretch - 1) <= kStretchWhileMoving && IsNear(picture.Items, inGroup);
  if (!isNear) {
    // `Draw` gives up before it touches the picture, and the items and the quarter are stored only
    // after it succeeds, so they keep matching the texture.
    if (!Draw(picture, items, toWindow, origin, turn)) return std::nullopt;
    picture.Items = std::move(inGroup);
    picture.Quarter = quarter;
  }
  // A turn about the group's origin, from window pixels to window pixels by way of the canvas.
  const auto around = [&](float degrees) {
    return toWindow * Transform2D::From(group.Origin, degrees) * Transform2D::From(-group.Origin) * toWindow.Inverse();
  };
  // Worked out again, as `Draw` may have just set a new scale, which makes this 1. With an older
  // picture made at 40 pixels per unit and a group now at 44 it is 1.1, and 200 pixels are painted
  // over 220.
  const float ratio = scale.x / picture.Scale;
  const Vec2 size = Snap(picture.Size * ratio);
  // SDL turns a stamp about its own centre. Moving that centre around the group's origin first
  // makes the two together a turn about the origin.
  Stamp whole{picture.Source, Rect::FromMinMax({0, 0}, picture.Source->Size.AsVec2()),
              SnapAround(around(turn).Apply(origin + picture.Center * ratio), size)};
  // White leaves the texture's colours as they are. No opacity is lost, as items with an alpha
  // below 1 were refused above.
  whole.Tint = {255, 255, 255, 255};
  whole.Degrees = NormalizeDegrees(turn);
  whole.Clip = clip;
  return whole;
}

bool Stamper::Draw(GroupPicture& picture, std::span<const DrawItem> items, const Transform2D& toWindow, Vec2 origin,
                   float turn) {
  const Transform2D& group = items.front().GroupToCanvas;
  // Stood square, with its origin on a whole pixel, so that the picture serves wherever the group moves.
  const Vec2 shift = Snap(origin) - origin;
  const Transform2D toPixels = Transform2D::From(shift) * toWindow;
  // Takes back the turn that the stamp will make, which leaves the items at quarter turns.
  const Transform2D square = Transform2D::From(group.Origin, -turn) * Transform2D::From(-group.Origin);
  constexpr float kFarAway = 1 << 20;
  // Takes the place of the window and the items' clips, so that parts now out of sight are in the
  // picture when the group moves into view.
  const Rect anywhere = Rect::FromCenterAndSize({0, 0}, Vec2{kFarAway});
  std::vector<Stamp> layers;
  for (DrawItem item : items) {
    item.ToCanvas = square * item.ToCanvas;
    Add(item, toPixels, anywhere, layers, /*paintsGradientsStraight=*/false);
  }
  const auto isUpright = [](const Stamp& layer) { return layer.Degrees == 0 && !layer.IsMirrored; };
  if (layers.empty() || !std::ranges::all_of(layers, isUpright)) return false;
  Rect bounds = layers.front().To;
  for (const Stamp& layer : layers) bounds = bounds.Union(layer.To);
  // Widened before the layers are moved, so that the margin lies inside the texture on each side.
  bounds = bounds.Expanded(static_cast<float>(LayersRecipe::kMargin));
  for (Stamp& layer : layers) {
    // Counted from the picture's own corner, so the recipe does not depend on where in the window
    // the group stands.
    layer.To = layer.To.Moved(-bounds.Min());
    layer.Clip = Rect::FromMinMax({0, 0}, bounds.Size());
  }
  const PixelSize size{static_cast<int>(bounds.Width), static_cast<int>(bounds.Height)};
  picture.Source = _textures.Get(LayersRecipe{std::move(layers), size});
  picture.Scale = Length((toWindow * group).XAxis);
  // Measured from the snapped origin, because the layers were stamped with the shift to it.
  picture.Center = bounds.Center() - Snap(origin);
  picture.Size = bounds.Size();
  return true;
}

// Expects a stamp with a gradient. The area is cut to the canvas as well, since the painter writes
// straight into its memory.
void PaintStraight(SDL_Renderer& target, SDL_Surface& canvas, const Stamp& stamp, const Rect& area) {
  const Rect part =
      stamp.Reach().Intersection(area).Intersection(Rect::FromMinMax({0, 0}, PixelSize{canvas.w, canvas.h}.AsVec2()));
  if (part.IsEmpty()) return;
  // SDL may still hold back earlier calls; painted later, they would cover the gradient.
  SDL_RenderFlush(&target);
  if (SDL_LockSurface(&canvas) != 0) return;
  auto* topLeft = static_cast<std::uint8_t*>(canvas.pixels) + static_cast<int>(part.Y) * canvas.pitch +
                  static_cast<int>(part.X) * canvas.format->BytesPerPixel;
  // The painter counts from the gradient's top left, not from the canvas's.
  stamp.Gradient->Paint(topLeft, canvas.pitch, part.Moved(-stamp.To.Min()));
  SDL_UnlockSurface(&canvas);
}

// Leaves its clip and colours set on the renderer, so whoever draws next has to set their own.
void Paint(SDL_Renderer& target, const Stamp& stamp, const Rect& area) {
  const SDL_Rect clip = ToSdl(stamp.Clip.Intersection(area));
  SDL_RenderSetClipRect(&target, &clip);
  const auto [red, green, blue, alpha] = stamp.Tint;
  const SDL_BlendMode blending = stamp.IsOpaque() ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
  const SDL_Rect from = ToSdl(stamp.From);
  const SDL_Rect to = ToSdl(stamp.To);
  if (!stamp.Source) {
    SDL_SetRenderDrawBlendMode(&target, blending);
    SDL_SetRenderDrawColor(&target, red, green, blue, alpha);
    SDL_RenderFillRect(&target, &to);
    return;
  }
  SDL_Texture* texture = stamp.Source->Pixels.get();
  // Stamps share textures, so what another stamp has set on this one is replaced before each copy.
  SDL_SetTextureScaleMode(texture, stamp.IsRough ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture, blending);
  SDL_SetTextureColorMod(texture, red, green, blue);
  SDL_SetTextureAlphaMod(texture, alpha);
  const SDL_RendererFlip flip = stamp.IsMirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
  // SDL turns clockwise, hence the minus. The null point stands for the centre of `to`.
  SDL_RenderCopyEx(&target, texture, &from, &to, -stamp.Degrees, nullptr, flip);
}

}  // namespace pelmar
