// The design-norm errors of one alignment drawn with the alignment it belongs to: the plan, the
// display style and the contour points come from the alignment, the profile's errors from the module
// that reports them, and the drawn markers and messages go back to the alignment.
#include "RvAgObjectsApp.h"
#include "RvDbAlignment.h"
#include "RvDbAlignmentErrorStyle.h"
#include "RvDbAlignmentStyle.h"
#include "RvDbStyleEntity.h"

namespace {
// The profile's errors as the registered module reports them; false without a report.
bool rvagReportedProfileErrors(const AcDbObjectId& profileId, const RvDbAlignmentErrorStyle& style,
                               RvAgProfileErrors& errors) {
  RvAgObjectsApp* app = rvagObjectsApp();
  if (app == nullptr || app->profileErrorDataFunc == nullptr) return false;
  RvDbStyleEntity* profile = nullptr;
  if (acdbOpenObject(profile, profileId, AcDb::kForRead) != Acad::eOk || profile == nullptr) return false;
  const bool reported = app->profileErrorDataFunc(
      profile, const_cast<RvDbAlignmentErrorStyle*>(&style), errors.codes, errors.stations, errors.messages,
      errors.curveZones, errors.curveZoneMessages, errors.gradeZones, errors.gradeZoneMessages);
  profile->close();
  return reported;
}
}  // namespace

void RvDbAlignmentErrorStyle::draw(AcGiWorldDraw* worldDraw, RvDbAlignment* alignment,
                                   const AcDbObjectId& profileId) const {
  if (worldDraw == nullptr || alignment == nullptr || !isView2D(worldDraw)) return;
  RvDbAlignmentStyle* display = nullptr;
  if (acdbOpenObject(display, alignment->styleId(), AcDb::kForRead) != Acad::eOk) display = nullptr;
  RvAgErrorMarkTarget target;
  target.plan = &alignment->plan();
  target.entity = alignment;
  target.displayStyle = display;
  target.borderPoints = &alignment->errorBorderArray();
  target.markers = &alignment->errorGsMarkerArray();
  target.messages = &alignment->errorStringArray();
  RvAgProfileErrors profile;
  const bool withProfile = rvagReportedProfileErrors(profileId, *this, profile);
  drawErrorMarks(worldDraw, target, withProfile ? &profile : nullptr);
  if (display != nullptr) display->close();
}
