#pragma once
// Which drawing of a network object a regeneration asks for: standard display, explode and proxy
// graphics draw the plan drawing while the current UCS is a plan one and the view looks straight down,
// else the 3D drawing; hide, shade and render draw the 3D drawing; other kinds nothing.
#include "RvDbNet.h"
#include "acgi.h"
#include "rvdbEntities.h"

namespace rvntdraw {

// Calls plan() or space() as the regeneration asks; false for a kind that draws nothing.
template <class Plan, class Space>
bool drawByRegenType(AcGiWorldDraw* draw, Plan&& plan, Space&& space) {
  switch (draw->regenType()) {
    case kAcGiStandardDisplay:
    case kAcGiForExplode:
    case kAcGiSaveWorldDrawForProxy:
      if (RvDbNet::isView2d() && rvutIsPlanView(draw)) {
        plan();
      } else {
        space();
      }
      return true;
    case kAcGiHideOrShadeCommand:
    case kAcGiRenderCommand:
      space();
      return true;
    default:
      return false;
  }
}

}  // namespace rvntdraw
