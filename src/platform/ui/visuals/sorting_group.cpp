/*
 * Pairs the rank of the named layer with the depth as the draw order.
 */
#include "platform/ui/visuals/sorting_group.h"

#include "platform/ui/scene/stage.h"

namespace pelmar {

void SortingGroup::Affect(Appearance& appearance) const { appearance.Order = {GetStage().RankOfLayer(_layer), _depth}; }

}  // namespace pelmar
