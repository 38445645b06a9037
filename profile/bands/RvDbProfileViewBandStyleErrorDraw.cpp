// The error-control band's contents: the profile checked against the style's criteria and what was
// found drawn along the band.
#include <algorithm>
#include <iterator>

#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvRsDisplayStyle.h"
#include "RvRsProfileViewBand.h"

bool RvDbProfileViewBandStyleError::drawBand(AcGiWorldDraw* worldDraw, double baseY, RvDbProfileView* view,
                                             RvDbProfile* profile, RvRsProfileViewBand* band) {
  assertReadEnabled();
  if (worldDraw == nullptr || view == nullptr || profile == nullptr || band == nullptr) return false;
  if (!isView2D(worldDraw) || profile->profileType() == RvPf::kProfileSuperimposed) return false;
  RvRsDisplayStyle* const components[] = {displaySymbol(), displaySign(), displayRegion()};
  if (std::none_of(std::begin(components), std::end(components),
                   [view](RvRsDisplayStyle* c) { return c != nullptr && c->visibleForDraw(view); }))
    return false;
  band->errorGsMarkerArray().removeAll();
  band->errorStringArray().removeAll();
  Violations found;
  if (!validateProfile(profile, found, true, false)) return false;
  return drawViolations(worldDraw, baseY, view, band, found);
}
