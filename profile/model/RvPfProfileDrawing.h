#pragma once
// Pieces shared by the drawing of a profile and of its PVIs.
#include "acgi.h"

class AcGeBoundBlock2d;
class AcGePoint3d;
class RvDbProfile;
class RvDbProfileStyle;
class RvRsDisplayStyle;

namespace rvpfdraw {

// The display component of the index for the draw context (2D list in a plan view, else 3D); null when
// the style lacks it or it is not visible for the profile.
RvRsDisplayStyle* visibleComponent(AcGiWorldDraw* worldDraw, const RvDbProfileStyle* style, int index,
                                   RvDbProfile* profile);
// The same with its traits applied to the context's sub-entity traits.
RvRsDisplayStyle* applyComponent(AcGiWorldDraw* worldDraw, const RvDbProfileStyle* style, int index,
                                 RvDbProfile* profile);
// A two-point polyline of the part of the line inside the frame; nothing when none of it is inside.
void drawClippedLine(AcGiWorldDraw* worldDraw, const AcGeBoundBlock2d& frame, const AcGePoint3d& from,
                     const AcGePoint3d& to);

}  // namespace rvpfdraw
