#pragma once

/// Grounds, and the rows and columns that line things up on them.

#include <string>

#include "platform/ui/layout/stack_layout.h"
#include "platform/ui/scene/scene_object.h"
#include "platform/ui/visuals/panel.h"
#include "scene/widgets/theme.h"

namespace pelmar {

/// Stacks its children from the top at its own width, and is as high as they need.
SceneObject& Column(SceneObject& parent, const Place& place = Place::Centered({Theme::kContentWidth, 0}),
                    float spacing = Theme::kGap);

/// Shares its width equally between its children, and gives them its height.
SceneObject& Row(SceneObject& parent, float height = Theme::kControlHeight, float spacing = Theme::kGap);

/// Gathers its children side by side in its middle, each at its own size.
SceneObject& Cluster(SceneObject& parent, float height, float spacing = Theme::kGap);

/// Extra room in a column.
void Spacer(SceneObject& parent, float height);

/// A rounded rectangle of one colour.
Panel& Plate(SceneObject& parent, Color fill, float corner, const Place& place = Place::Fill());
/// The same with a fine light rim.
Panel& RimmedPlate(SceneObject& parent, Color fill, float corner, const Place& place = Place::Fill());

/// A block of colour that stands on an edge, as a bone does. Gives its top.
SceneObject& RaisedPlate(SceneObject& parent, Color top, Color edge);

/// The place of a bar that fills that share of its track, from the left.
Place LeftShare(float share);

/// A dark panel that is a column, and keeps taps from what lies behind it.
SceneObject& Card(SceneObject& parent, const Place& place = Place::Centered({Theme::kModalWidth, 0}),
                  float padding = Theme::kPadding);

/// Dims the whole of the parent and keeps every touch from it.
SceneObject& Scrim(SceneObject& parent);

/// A titled card in the middle of a scrim, which is the card's parent.
SceneObject& ModalCard(SceneObject& parent, std::string title);

}  // namespace pelmar
