// The contour preview: registration and its drawing of the base object module's preview store.
#include "RvDbContourPreview.h"

#include "RvSfRegistration.h"
#include "acgi.h"
#include "rvobServices.h"

RVST_DEFINE_MEMBERS(RvDbContourPreview,
                    rvsfClass(u"RvDbEntity", u"RVDBCONTOURPREVIEW",
                              rvsfQuotedRegistrationText(u"Object of RvDbContourPreview", RvSf::kFieldEndTabsBlank),
                              RvSf::kClassProxyFlags))

RvDbContourPreview::RvDbContourPreview() = default;

RvDbContourPreview::~RvDbContourPreview() = default;

// A last point without its pair is no segment.
Adesk::Boolean RvDbContourPreview::subWorldDraw(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  const AcGiRegenType kind = worldDraw->regenType();
  if (kind < kAcGiStandardDisplay || kind > kAcGiSaveWorldDrawForProxy) return Adesk::kTrue;
  worldDraw->subEntityTraits().setTrueColor(rvobGetPreviewIsolinesColor().entityColor());
  const AcGePoint3dArray& segments = rvobGetPreviewIsolinesArray();
  for (int i = 0; i + 1 < segments.length(); i += 2) {
    const AcGePoint3d points[2] = {segments[i], segments[i + 1]};
    worldDraw->geometry().polyline(2, points);
  }
  return Adesk::kTrue;
}
