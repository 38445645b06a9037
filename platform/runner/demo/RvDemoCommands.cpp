// A command module that stands in for the product's outside command modules in the host program's
// demonstration: its commands make an alignment, its design profile and a profile view through the
// alignment and profile modules' own classes. The modules must be loaded first; the objects take the
// standard styles those modules make when a drawing is loaded.
//
// RVDEMOALIGNMENT (local name ДЕМОТРАССА) asks for the start point and makes "Трасса 1": a tangent, a
// left turn of 40 degrees rounded by spirals of 60 and an arc of R 300, a tangent, a right turn of 30
// degrees rounded by an arc of R 400 and a last tangent. RVDEMOVIEW (ДЕМОВИД) asks for the lower left
// corner and makes the view "Профиль 1" of the last alignment of model space with the alignment's
// profiles, a title, a grid, the regions of the plan elements and five bands below: profile data,
// vertical geometry, horizontal geometry, error control and station data. RVDEMOPROFILE (ДЕМОПРОФИЛЬ)
// gives the last alignment the design profile "Проектный": five PVIs with a circular crest curve, a
// parabolic sag curve and a circular crest curve between them, shown in the alignment's views. Made
// after the view, the profile is drawn over the view's regions.
#include <cmath>
#include <iterator>
#include <numbers>
#include <vector>

#include "RvAgStyleManager.h"
#include "RvAgStyleType.h"
#include "RvCmColor.h"
#include "RvDbAlignment.h"
#include "RvDbProfile.h"
#include "RvDbProfileView.h"
#include "RvDbProfileViewBandSet.h"
#include "RvDbProfileViewStyle.h"
#include "RvMtAlignment.h"
#include "RvPfStyleManager.h"
#include "RvRsDisplayStyle.h"
#include "RvRsProfilePVI.h"
#include "RvRsProfileViewBand.h"
#include "acdocman.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "rxdlinkr.h"

namespace {

constexpr const ACHAR* kDemoGroup = u"RVDEMO_COMMANDS";
constexpr const ACHAR* kDemoViewStyleName = u"Демонстрация";
constexpr double kDemoDegree = std::numbers::pi / 180.0;
// The alignment: its tangents between the PIs, the left turn at the first PI by spirals and an arc, the
// right turn at the second by an arc.
constexpr double kDemoTangents[3] = {300.0, 400.0, 350.0};
constexpr double kDemoLeftTurn = 40.0 * kDemoDegree;
constexpr double kDemoSpiralRadius = 300.0;
constexpr double kDemoSpiralLength = 60.0;
constexpr double kDemoRightTurn = 30.0 * kDemoDegree;
constexpr double kDemoArcRadius = 400.0;
// The gap between the frame and the first band, and between bands.
constexpr double kDemoBandGap = 2.0;
// The regions of the plan elements in the view, filled in pale green, red and blue.
constexpr Adesk::UInt16 kDemoTangentColour = 91;
constexpr Adesk::UInt16 kDemoCurveColour = 11;
constexpr Adesk::UInt16 kDemoSpiralColour = 151;

AcDbDatabase* demoDatabase() { return acdbHostApplicationServices()->workingDatabase(); }

// Appends the entity to model space; its id, or the null id (the entity deleted) when refused.
AcDbObjectId demoAppend(AcDbDatabase* db, AcDbEntity* entity) {
  AcDbObjectId id;
  AcDbBlockTableRecord* space = nullptr;
  if (db == nullptr || acdbOpenObject(space, db->modelSpaceId(), AcDb::kForWrite) != Acad::eOk) {
    delete entity;
    return id;
  }
  entity->setDatabaseDefaults(db);
  if (space->appendAcDbEntity(id, entity) == Acad::eOk) entity->close();
  else delete entity;
  space->close();
  return id;
}

// The last alignment of model space; null, said on the command line, when there is none.
AcDbObjectId demoLastAlignment(AcDbDatabase* db) {
  AcDbObjectId found;
  AcDbBlockTableRecord* space = nullptr;
  if (db != nullptr && acdbOpenObject(space, db->modelSpaceId(), AcDb::kForRead) == Acad::eOk) {
    const std::vector<AcDbObjectId> ids = space->entityIds();
    space->close();
    for (const AcDbObjectId& id : ids) {
      AcDbEntity* entity = nullptr;
      if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) continue;
      if (entity->isKindOf(RvDbAlignment::desc())) found = id;
      entity->close();
    }
  }
  if (found.isNull()) acutPrintf(u"\nВ чертеже нет трассы.");
  return found;
}

AcGePoint3d demoWcsOf(const ads_point p) {
  resbuf ucs{}, wcs{};
  ucs.restype = wcs.restype = RTSHORT;
  ucs.resval.rint = 1;
  ads_point out;
  acedTrans(p, &ucs, &wcs, 0, out);
  return AcGePoint3d(out[0], out[1], out[2]);
}

// The polyline of the tangents' intersection points from the start point.
void demoTangentPolyline(const AcGePoint3d& start, AcDbPolyline& polyline) {
  const double directions[3] = {0.0, kDemoLeftTurn, kDemoLeftTurn - kDemoRightTurn};
  AcGePoint2d p(start.x, start.y);
  polyline.addVertexAt(0, p);
  for (int i = 0; i < 3; ++i) {
    p += AcGeVector2d(std::cos(directions[i]), std::sin(directions[i])) * kDemoTangents[i];
    polyline.addVertexAt(i + 1, p);
  }
}

void demoAlignmentCommand() {
  AcDbDatabase* db = demoDatabase();
  ads_point start;
  if (acedGetPoint(nullptr, u"\nНачальная точка трассы: ", start) != RTNORM) return;
  AcDbPolyline polyline;
  demoTangentPolyline(demoWcsOf(start), polyline);
  RvMtAlignment geometry;
  RvMtAlignment::VertexSmooth spiralCorner;
  spiralCorner.vertex = 1;
  spiralCorner.curveRadius = kDemoSpiralRadius;
  spiralCorner.inSpiralLength = kDemoSpiralLength;
  spiralCorner.outSpiralLength = kDemoSpiralLength;
  spiralCorner.useCurve = 1;
  geometry.getVertexes().append(spiralCorner);
  RvMtAlignment::VertexSmooth arcCorner;
  arcCorner.vertex = 2;
  arcCorner.curveRadius = kDemoArcRadius;
  arcCorner.useCurve = 1;
  geometry.getVertexes().append(arcCorner);
  if (geometry.setPolyline(polyline) != 1) {
    acutPrintf(u"\nГеометрия трассы не построена.");
    return;
  }
  auto* alignment = new RvDbAlignment;
  alignment->plan() = geometry.plan();
  alignment->setStartInternalStation(0.0);
  alignment->setName(u"Трасса 1");
  alignment->setStyleId(RvAgStyleManager().styleStandard(RvAg::kStyleAlignment, db));
  if (demoAppend(db, alignment).isNull()) acutPrintf(u"\nТрасса не добавлена.");
}

// The design profile's PVIs: station and elevation, and the curve at the PVI by its radius.
enum class DemoCurve { kNone, kCircular, kParabolic };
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
  AcDbDatabase* db = demoDatabase();
  const AcDbObjectId alignmentId = demoLastAlignment(db);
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
    if (!made) acutPrintf(u"\nКривая в точке %d не построена.", i);
  }
  profile->setName(u"Проектный");
  profile->setAlignmentId(alignmentId);
  profile->setStyleId(RvPfStyleManager().styleStandard(RvPf::kStyleProfile, db));
  const AcDbObjectId profileId = demoAppend(db, profile);
  if (profileId.isNull()) {
    acutPrintf(u"\nПрофиль не добавлен.");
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
  AcDbDatabase* db = demoDatabase();
  const AcDbObjectId alignmentId = demoLastAlignment(db);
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
  view->setPosition(demoWcsOf(corner));
  const AcDbObjectId viewId = demoAppend(db, view);
  if (viewId.isNull()) {
    acutPrintf(u"\nВид не добавлен.");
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

}  // namespace

// The topoplan commands (RvDemoTopoplanCommands.cpp).
void rvDemoAddTopoplanCommands(const ACHAR* group);
// The network command (RvDemoNetwork.cpp).
void rvDemoRegisterNetworkCommands(const ACHAR* group);

extern "C" AcRx::AppRetCode acrxEntryPoint(AcRx::AppMsgCode msg, void* appId) {
  if (msg == AcRx::kInitAppMsg) {
    acrxDynamicLinker->unlockApplication(appId);
    acrxDynamicLinker->registerAppMDIAware(appId);
    acedRegCmds->addCommand(kDemoGroup, u"RVDEMOALIGNMENT", u"ДЕМОТРАССА", Acad::kModal, demoAlignmentCommand);
    acedRegCmds->addCommand(kDemoGroup, u"RVDEMOPROFILE", u"ДЕМОПРОФИЛЬ", Acad::kModal, demoProfileCommand);
    acedRegCmds->addCommand(kDemoGroup, u"RVDEMOVIEW", u"ДЕМОВИД", Acad::kModal, demoViewCommand);
    rvDemoAddTopoplanCommands(kDemoGroup);
    rvDemoRegisterNetworkCommands(kDemoGroup);
  }
  if (msg == AcRx::kUnloadAppMsg) acedRegCmds->removeGroup(kDemoGroup);
  return AcRx::kRetOK;
}

extern "C" int acrxGetApiVersion() { return ACRX_API_VERSION; }
