/*
 * Builds each label on a new child of the parent. The builders differ mainly in the place they
 * give and in what happens to text too long for it; size, ink and alignment come from the look,
 * and the line spacing is the same for all.
 */
#include "scene/widgets/text.h"

#include "platform/ui/layout/text_fitter.h"

namespace pelmar {
namespace {

constexpr float kLineSpacing = 1.3f;

Label& AddLabel(SceneObject& object, std::string text, const TextLook& look, TextOverflow overflow) {
  const TextStyle style{.Size = look.Size,
                        .Align = look.Align,
                        .Overflow = overflow,
                        .LetterSpacing = look.LetterSpacing,
                        .LineSpacing = kLineSpacing};
  return object.Add<Label>(std::move(text), style, look.Ink);
}

}  // namespace

// Body type of size 46 gets a box 840 wide and 46 * 1.3 = 59.8 high, in step with the label's own
// line spacing.
Place LineOf(const TextLook& look) { return Place::Centered({Theme::kContentWidth, look.Size * kLineSpacing}); }

Label& Text(SceneObject& parent, std::string name, std::string text, const TextLook& look, const Place& place) {
  return AddLabel(parent.AddChild(std::move(name), place), std::move(text), look, TextOverflow::Ellipsis);
}

Label& Text(SceneObject& parent, std::string name, std::string text, const TextLook& look) {
  return Text(parent, std::move(name), std::move(text), look, LineOf(look));
}

Label& FittedText(SceneObject& parent, std::string name, std::string text, const TextLook& look, const Place& place) {
  return AddLabel(parent.AddChild(std::move(name), place), std::move(text), look, TextOverflow::Shrink);
}

Label& Paragraph(SceneObject& parent, std::string name, std::string text, const TextLook& look) {
  auto& label = AddLabel(parent.AddChild(std::move(name), LineOf(look)), std::move(text), look, TextOverflow::Wrap);
  // The place is one line high to begin with. The fitter works on the height alone, so the width
  // that the text wraps in stays.
  label.Object().Add<TextFitter>(label, Axis::Vertical);
  return label;
}

Label& Caption(SceneObject& parent, std::string text) {
  return Text(parent, "", std::move(text), Theme::kCaption.Left());
}

}  // namespace pelmar
