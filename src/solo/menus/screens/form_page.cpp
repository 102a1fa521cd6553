/*
 * Builds the frame of a form screen: back button, title, a column for groups, and a confirm
 * button. BuildFormPage() returns references to parts that belong to the scene, and Group() then
 * fills the column.
 */
#include "solo/menus/screens/form_page.h"

#include "scene/widgets/buttons.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/text.h"

namespace pelmar {
namespace {

constexpr Place kTitle{.Position = {0, 790}, .Size = {1000, 130}};
constexpr Place kGroups{.Position = {0, 570}, .Size = {Theme::kContentWidth, 0}, .Pivot = Anchor::kTop};
constexpr Place kConfirm{.Position = {0, -860}, .Size = kPrimaryPlace.Size};
constexpr float kGroupSpacing = 110;

}  // namespace

// Can be const although it adds to the scene, because Groups is a reference.
SceneObject& FormPage::Group(std::string caption) const {
  auto& group = Column(Groups);
  Caption(group, std::move(caption));
  return group;
}

FormPage BuildFormPage(SceneObject& page, std::string titleName, std::string confirmName, std::string confirmText) {
  // Braces evaluate from left to right, so the parts are made in the order of FormPage's fields.
  // The title starts out empty.
  return {BackButton(page, "back"), Text(page, std::move(titleName), "", Theme::kTitle, kTitle),
          Column(page, kGroups, kGroupSpacing),
          PrimaryButton(page, std::move(confirmName), std::move(confirmText), kConfirm)};
}

}  // namespace pelmar
