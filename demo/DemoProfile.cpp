// The profile module at work: a profile view of the alignment and its design profile with labels.
//
// RVDEMOVIEW (ДЕМОВИД) asks for the lower left corner and makes the view "Профиль 1" of the last
// alignment of model space with the alignment's profiles, a title, a grid, the regions of the plan
// elements and five bands below: profile data, vertical geometry, horizontal geometry, error control (its
// minimum-grade zones hatched in lines) and station data. RVDEMOPROFILE (ДЕМОПРОФИЛЬ) gives the last
// alignment the design profile "Проектный": five PVIs with a circular crest curve, a parabolic sag curve
// and a circular crest curve between them, labelled by the standard profile label set and shown in the
// alignment's views. Made after the view, the profile is drawn over the view's regions.
#include <iterator>

#include "RvCmColor.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileLabelSet.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewBandStyleError.h"
#include "RvDbProfileViewStyle.h"
#include "RvDemoCommands.h"
#include "RvPfStyleManager.h"
#include "RvRsDisplayStyle.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileViewBand.h"
#include "acedads.h"
#include "dbobjptr.h"

namespace {

constexpr const ACHAR* kDemoViewStyleName = u"Демонстрация";
// The gap between the frame and the first band, and between bands.
constexpr double kDemoBandGap = 2.0;
// The regions of the plan elements in the view, filled in pale green, red and blue.
constexpr Adesk::UInt16 kDemoTangentColour = 91;
constexpr Adesk::UInt16 kDemoCurveColour = 11;
constexpr Adesk::UInt16 kDemoSpiralColour = 151;

// The design profile's PVIs: station and elevation, and the curve at the PVI by its radius.
enum class DemoCurve { kNone,
                       kCircular,
                       kParabolic };
struct DemoPvi {
  double station;
  double elevation;
  DemoCurve curve;
  double radius;
};
// The condition of a PVI's curve that takes the radius.
constexpr int kDemoCurveByRadius = 1;
// The last PVI stands at the alignment's end.
constexpr double kDemoEndElevation = 125.0;
constexpr DemoPvi kDemoPvis[] = {
    {0.0, 124.0, DemoCurve::kNone, 0.0},
    {260.0, 131.8, DemoCurve::kCircular, 4000.0},
    {520.0, 122.7, DemoCurve::kParabolic, 3000.0},
    {800.0, 129.7, DemoCurve::kCircular, 5000.0},
};

void demoProfileCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() != Acad::eOk) return;
  const double end = alignment->lengthToStation(alignment->plan().length());
  auto* profile = new RvDbProfile;
  for (const DemoPvi& pvi : kDemoPvis) profile->pviAppend(pvi.station, pvi.elevation);
  profile->pviAppend(end, kDemoEndElevation);
  // The curves, once the PVIs on both sides are there.
  for (int i = 0; i < int(std::size(kDemoPvis)); ++i) {
    const DemoPvi& pvi = kDemoPvis[i];
    if (pvi.curve == DemoCurve::kNone) continue;
    RvRsProfilePVI* record = profile->pviAt(i);
    const bool made = pvi.curve == DemoCurve::kCircular
                          ? record->setCurveCircular(kDemoCurveByRadius, pvi.radius, 0.0)
                          : record->setCurveParabolic(kDemoCurveByRadius, pvi.radius, 0.0);
    if (!made) rvDemoFailed(u"\nКривая в точке %d не построена.", i);
  }
  RvPfStyleManager styles;
  profile->setName(u"Проектный");
  profile->setAlignmentId(alignmentId);
  profile->setStyleId(styles.styleStandard(RvPf::kStyleProfile, db));
  // The labels: the standard label set (PVIs and tangents).
  AcDbObjectPointer<RvDbProfileLabelSet> labelSet(styles.styleStandard(RvPf::kStyleLabelSet, db), AcDb::kForRead);
  if (labelSet.openStatus() == Acad::eOk) profile->labelSet() = *labelSet.object();
  labelSet.close();
  const AcDbObjectId profileId = rvDemoAppend(db, profile);
  if (profileId.isNull()) {
    rvDemoFailed(u"\nПрофиль не добавлен.");
    return;
  }
  alignment->profileAppend(profileId);
  // The alignment's views show the new profile too, their elevations following it.
  AcDbObjectIdArray views;
  alignment->viewGetObjectIdArray(views);
  alignment.close();
  for (int i = 0; i < views.length(); ++i) {
    AcDbObjectPointer<RvDbProfileView> view(views[i], AcDb::kForWrite);
    if (view.openStatus() != Acad::eOk || !view->profileAppend(profileId)) continue;
    view->updateElevationDynamic();
  }
}

// The view style of the demonstration: the standard one with its title, the major grid lines of both
// axes and the regions of tangents, curves and spirals shown; made once per drawing.
AcDbObjectId demoViewStyle(AcDbDatabase* db) {
  RvPfStyleManager styles;
  AcDbObjectId id = styles.createDefault(RvPf::kStyleView, kDemoViewStyleName, db);
  if (id.isNull()) return styles.styleStandard(RvPf::kStyleView, db);
  AcDbObjectPointer<RvDbProfileViewStyle> style(id, AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk) return id;
  style->setTitleContent(u"<[Название окна профиля]>: продольный профиль трассы");
  for (RvRsDisplayStyle* display :
       {style->displayLeftAxeMajorGrid(), style->displayBottomAxeMajorGrid(), style->displayHGPGrid()}) {
    display->setVisible(true);
  }
  // Each kind of plan element in a pale colour of its own (the standard solid fill); the grid is drawn
  // over the regions, and profiles made after the view over the view.
  const struct {
    RvRsDisplayStyle* display;
    Adesk::UInt16 colour;
  } regions[] = {{style->displayRegionTangent(), kDemoTangentColour},
                 {style->displayRegionCurve(), kDemoCurveColour},
                 {style->displayRegionSpiral(), kDemoSpiralColour}};
  for (const auto& region : regions) {
    RvCmColor colour;
    colour.setColorIndex(region.colour);
    region.display->setColor(colour);
    region.display->setVisible(true);
  }
  return id;
}

// The minimum-grade zones of the error control band hatched in lines at 45 degrees, a third of the band's
// height apart, instead of filled whole: the band's signs stand in the zones and read over the hatch.
constexpr double kDemoErrorZoneScale = 0.5;
void demoErrorZonesHatched(AcDbDatabase* db) {
  AcDbObjectPointer<RvDbProfileViewBandStyleError> style(RvPfStyleManager().styleStandard(RvPf::kStyleBandError, db),
                                                         AcDb::kForWrite);
  if (style.openStatus() != Acad::eOk || style->displayHatchRegion() == nullptr) return;
  style->displayHatchRegion()->setHatchName(u"ANSI31");
  style->displayHatchRegion()->setScale(kDemoErrorZoneScale);
}

// A band of the kind below the frame in the standard style of its kind, showing the alignment and the
// profile.
void demoAddBand(RvDbProfileView& view, RvRsProfileViewBand::BandType type, RvPf::StyleType styleType,
                 const AcDbObjectId& alignmentId, const AcDbObjectId& profileId, AcDbDatabase* db) {
  auto* band = new RvRsProfileViewBand(type);
  band->setStyle(RvPfStyleManager().styleStandard(styleType, db));
  band->setGap(kDemoBandGap);
  band->setAlignment(alignmentId);
  band->setProfile1(profileId);
  band->setProfile2(profileId);
  view.bandSet().bandBottomAppend(band);
}

void demoViewCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForWrite);
  if (alignment.openStatus() != Acad::eOk) return;
  ads_point corner;
  if (acedGetPoint(nullptr, u"\nЛевый нижний угол вида: ", corner) != RTNORM) return;
  AcDbObjectIdArray profiles;
  alignment->profileGetObjectIdArray(profiles);
  const AcDbObjectId styleId = demoViewStyle(db);
  auto* view = new RvDbProfileView;
  view->setName(u"Профиль 1");
  view->setStyleId(styleId);
  view->setAlignmentId(alignmentId);
  view->setPosition(rvDemoWcs(corner));
  const AcDbObjectId viewId = rvDemoAppend(db, view);
  if (viewId.isNull()) {
    rvDemoFailed(u"\nВид не добавлен.");
    return;
  }
  alignment->viewAppend(viewId);
  alignment.close();
  AcDbObjectPointer<RvDbProfileView> opened(viewId, AcDb::kForWrite);
  if (opened.openStatus() != Acad::eOk) return;
  for (int i = 0; i < profiles.length(); ++i) opened->profileAppend(profiles[i]);
  const AcDbObjectId profileId = profiles.isEmpty() ? AcDbObjectId::kNull : profiles[0];
  // The ranges follow the plan and the profiles.
  opened->setStationDynamic(true);
  opened->setElevationDynamic(true);
  opened->updateStationDynamic();
  opened->updateElevationDynamic();
  demoErrorZonesHatched(db);
  struct BandKind {
    RvRsProfileViewBand::BandType type;
    RvPf::StyleType style;
  };
  for (const BandKind& kind : {BandKind{RvRsProfileViewBand::kBandProfileData, RvPf::kStyleBandProfile},
                               BandKind{RvRsProfileViewBand::kBandVerticalGeometry, RvPf::kStyleBandVG},
                               BandKind{RvRsProfileViewBand::kBandHorizontalGeometry, RvPf::kStyleBandHG},
                               BandKind{RvRsProfileViewBand::kBandErrorControl, RvPf::kStyleBandError},
                               BandKind{RvRsProfileViewBand::kBandStationData, RvPf::kStyleBandSD}}) {
    demoAddBand(*opened, kind.type, kind.style, alignmentId, profileId, db);
  }
}

const RvDemoCommandSet kDemoProfileCommands{
    {u"RVDEMOVIEW", u"ДЕМОВИД", demoViewCommand},
    {u"RVDEMOPROFILE", u"ДЕМОПРОФИЛЬ", demoProfileCommand},
};

}  // namespace
