/*
 * Turns one PVI of a profile into the flat record that a vertical-geometry band label reads. The
 * index is checked first, then one of the two tangents is picked by the element kind, and the
 * grades, curve sizes, angles and points are copied from the PVI. The profile itself is asked just
 * for the elevation on the curve. On a false return the caller's element is left as it was.
 */
#include "RvPfVGElement.h"

#include "RvDbProfile.h"
#include "RvRsProfilePVI.h"

namespace {
constexpr int kVGTangentBefore = 1;
// Grades from rounded elevations (the drawing's grade rounding) and from the stored ones.
constexpr int kVGRoundedGrade = 1;
constexpr int kVGExactGrade = 0;
}  // namespace

bool rvpfVGElementAt(const RvDbProfile* profile, int pviIndex, int elementKind, bool tangentsToPvi,
                     RvDbProfileViewBandStyleVG::Element& element) {
  if (profile == nullptr || pviIndex < 0 || pviIndex >= profile->pviCount()) return false;
  const RvRsProfilePVI* pvi = profile->pviAt(pviIndex);
  if (pvi == nullptr) return false;
  // Every kind other than 1 takes the tangent after the PVI, so crest and sag elements carry that
  // one too.
  const AcGeLineSeg2d tangent =
      elementKind == kVGTangentBefore ? pvi->tangentBefore(tangentsToPvi) : pvi->tangentAfter(tangentsToPvi);
  // Starts from a fresh element, so a reused one keeps no values from an earlier PVI.
  element = RvDbProfileViewBandStyleVG::Element{};
  element.tangentStart = tangent.startPoint();
  element.tangentEnd = tangent.endPoint();
  element.gradeIn = pvi->gradeIn(kVGRoundedGrade);
  element.gradeOut = pvi->gradeOut(kVGRoundedGrade);
  element.gradeInExact = pvi->gradeIn(kVGExactGrade);
  element.gradeOutExact = pvi->gradeOut(kVGExactGrade);
  element.pviStation = pvi->station();
  element.pviElevation = pvi->elevation();
  element.curveType = static_cast<Adesk::Int32>(pvi->curveType());
  element.curveSide = static_cast<Adesk::Int32>(pvi->curveSide());
  element.curveRadius = pvi->curveRadius();
  element.lengthFull = pvi->lengthFull();
  element.lengthProjection = pvi->lengthProjection();
  element.lengthProjectionAsymmetric1 = pvi->lengthProjectionAsymmetric1();
  element.lengthProjectionAsymmetric2 = pvi->lengthProjectionAsymmetric2();
  const AcGeCircArc2d arc = pvi->curveCircular();
  element.arcStartAngle = arc.startAng();
  element.arcEndAngle = arc.endAng();
  element.curveTangent = pvi->curveTangent();
  element.curveChord = pvi->curveChord();
  element.curveDomer = pvi->curveDomer();
  element.curveBisector = pvi->curveBisector();
  element.curveStartPoint = pvi->curveStartPoint();
  element.curveEndPoint = pvi->curveEndPoint();
  element.curveExtremumPoint = pvi->curveExtremumPoint();
  element.curveExtremumExists = pvi->curveIsExtremumPointExist();
  // Without a curve elevationOnCurve keeps its initial value; with one it is the profile's height
  // at the PVI station, while pviElevation is the PVI's own.
  if (element.curveType != 0) element.elevationOnCurve = profile->elevationAt(element.pviStation);
  return true;
}
