#pragma once
// Which drawing of a network object a regeneration asks for: standard display, explode and proxy
// graphics draw the plan drawing while the current UCS is a plan one and the view looks straight down,
// else the 3D drawing; hide, shade and render draw the 3D drawing; other kinds nothing. And what the
// network's texts ask of the view: its turn on the screen and on paper, and which way the UCS faces.
#include "RvDbNet.h"
#include "acgi.h"
#include "gevec3d.h"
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
    case kAcGiRenderCommand: space(); return true;
    default: return false;
  }
}

// The quarter turns (0 to 3) of the plot rotation of the current layout while the draw generates a
// plot and the current space is a layout; 0 otherwise.
int plotQuarterTurns(AcGiWorldDraw* draw);

// A world vector as the display shows it, and a display vector in the world (each the difference of
// the transformed end point and the transformed origin); the vector itself when the host cannot tell.
AcGeVector3d worldToDisplay(const AcGeVector3d& vector);
AcGeVector3d displayToWorld(const AcGeVector3d& vector);

// Whether the Z axis of the current UCS points down (the UCS is seen from below the world XY plane):
// texts then lie on the plane with the normal (0, 0, -1) and their angles are mirrored.
bool isUcsUpsideDown();

}  // namespace rvntdraw
