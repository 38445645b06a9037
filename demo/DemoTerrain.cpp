// The demonstration's grading object, made through the terrain module's own classes. RVDEMOGRADING (local
// name ДЕМОПЛАНИРОВКА) asks for the lower left corner and makes the pad "Площадка 1": its outline, a
// closed 3D polyline of 40 by 25 on the pad's design plane, and the grading object set up from it, with its
// slopes running outward to the demonstration's ground, cut slopes 1:2 and fill slopes 1:1.5, each at most 6
// high, its outside corners filled as cones of the slope; it computes the grading against the ground and
// lists it, the drawing's elevations written to 2 decimals, and says where the pad's water leaves it. The
// pad falls 6 per mille to the east, as the ground round it does, its east edge 0.10 above the ground at the
// edge's lower corner: its water runs across it and over its east edge down the fill slope onto the ground,
// which falls on to the east; no ground round it stands above it, so that it needs no pit and takes no water
// from the ground. RVDEMOREDPOINTS (ДЕМООТМЕТКИ) marks the pad's corners with design-elevation points: the
// design elevation the pad's plane's, the ground elevation the ground surface's at the corner, the work
// elevation their difference; the ground's grade along the pad's west side, from its first corner to its
// second, with a grade marker whose text carries the drawing's grade unit, and the pad's own fall with a
// grade marker on it, its arrow the way its water runs.
//
// The command module stands for the product's, which installs the terrain module's grading component: its
// component answers the ground "Рельеф" with the 3D faces that RVDEMOGROUND made on the layer
// "Поверхность".
#include <map>
#include <optional>
#include <tuple>

#include "RvDbGradeMarker.h"
#include "RvDbGradeNew.h"
#include "RvDbGradeNewStyle.h"
#include "RvDbRedPoint.h"
#include "RvDemoCommands.h"
#include "RvGeSurface.h"
#include "RvMtGrade.h"
#include "RvSfObjectsApp.h"
#include "aced.h"
#include "acedads.h"
#include "dbapserv.h"
#include "dbents.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "dbwipeout.h"
#include "rvobServices.h"
#include "rvutCoordinates.h"

namespace {

// The pad's design plane: its west edge's elevation and its fall to the east, per metre.
constexpr double kDemoPadWestElevation = 130.64;
constexpr double kDemoPadFall = 0.006;
constexpr double kDemoPadSlopeHeight = 6.0;
constexpr Adesk::Int16 kDemoLevelDecimals = 2;
constexpr const ACHAR* kDemoGroundName = u"Рельеф";
// The outline from its lower left corner, clockwise, so that the left of its direction is outward.
constexpr double kDemoPadCorners[][2] = {{0, 0}, {0, 25}, {40, 25}, {40, 0}};
// The pad's design elevation at a corner (its offsets from the lower left corner).
double demoPadElevation(const double corner[2]) { return kDemoPadWestElevation - kDemoPadFall * corner[0]; }

// The grading component of the demonstration: the ground is the triangles of the 3D faces on the ground
// layer of the working drawing.
class DemoGroundComponent : public RvMtGrade {
public:
  Adesk::Int32 getSurfaceByName(const CString& name, RvGeSurface& surface) override {
    if (name != kDemoGroundName) return 0;
    const RvDemoGround ground(rvDemoDatabase());
    // Shared corners become one point of the surface.
    std::map<std::tuple<double, double, double>, int> numbers;
    RvGeSurfacePoints& points = surface.GetSurfacePoints();
    RvGeSurfaceFaces& faces = surface.GetSurfaceFaces();
    points.RemoveAll();
    faces.RemoveAll();
    for (const auto& triangle : ground.faces()) {
      int corner[3] = {0, 0, 0};
      for (int k = 0; k < 3; ++k) {
        const AcGePoint3d& p = triangle[k];
        const auto key = std::make_tuple(p.x, p.y, p.z);
        const auto known = numbers.find(key);
        corner[k] = known != numbers.end() ? known->second : (numbers[key] = points.Add(p.x, p.y, p.z));
      }
      RvGeFace made;
      made.SetIndexes(corner[0], corner[1], corner[2]);
      made.SetLinks(-1, -1, -1);
      faces.Add(made);
    }
    return faces.GetCount() > 0 ? 1 : 0;
  }
};

// Installed while the command computes the grading, the component being the command module's.
class DemoComponentInstalled {
public:
  explicit DemoComponentInstalled(RvMtGrade* component) : mPrevious(rvsfGetMathematicsGrade()) {
    rvsfSetMathematicsGrade(component);
  }
  ~DemoComponentInstalled() { rvsfSetMathematicsGrade(mPrevious); }
  DemoComponentInstalled(const DemoComponentInstalled&) = delete;
  DemoComponentInstalled& operator=(const DemoComponentInstalled&) = delete;

private:
  RvMtGrade* mPrevious;
};

// Where the pad's water leaves it: its fall, the edge it runs to, how far that edge stands above the ground
// (at its ends) and the ground's own fall on beyond the edge, over the pad's fall's direction.
constexpr double kDemoPadRunoffReach = 10.0;
void demoPadRunoff(AcDbDatabase* db, const ads_point corner) {
  const RvDemoGround ground(db);
  const double east = kDemoPadCorners[2][0];
  const double edge = demoPadElevation(kDemoPadCorners[2]);
  double least = 1e300;
  for (const int k : {2, 3}) {
    const std::optional<double> z =
        ground.elevationAt(AcGePoint2d(corner[0] + kDemoPadCorners[k][0], corner[1] + kDemoPadCorners[k][1]));
    if (z) least = std::min(least, edge - *z);
  }
  const AcGePoint2d middle(corner[0] + east, corner[1] + kDemoPadCorners[1][1] / 2.0);
  const std::optional<double> at = ground.elevationAt(middle);
  const std::optional<double> beyond = ground.elevationAt(middle + AcGeVector2d(kDemoPadRunoffReach, 0.0));
  if (!at || !beyond || least > 1e299) {
    rvDemoFailed(u"\nСток с площадки не определён: её восточная кромка вне рельефа.");
    return;
  }
  acutPrintf(
      u"\nПлощадка «%s»: уклон %.1f‰ на восток, от %.2f у западной кромки до %.2f у восточной; вода уходит "
      u"через восточную кромку (x = %.2f), выше земли не менее чем на %.2f м, по откосу насыпи на рельеф, "
      u"падающий за ней на восток с уклоном %.1f‰.",
      u"Площадка 1", 1000.0 * kDemoPadFall, demoPadElevation(kDemoPadCorners[0]), edge, middle.x, least,
      1000.0 * (*at - *beyond) / kDemoPadRunoffReach);
}

void demoGradingCommand() {
  ads_point corner;
  if (!rvDemoGetPoint(u"\nНижний левый угол площадки: ", corner)) return;
  rvutTransToWcs(corner);
  AcDbDatabase* db = rvDemoDatabase();
  // Elevations kept to 0.01 are written to 2 decimals, as a plan of levels is read: the drawing's linear
  // precision, by which the grading and the design-elevation points write theirs.
  db->setLuprec(kDemoLevelDecimals);
  AcGePoint3dArray corners;
  for (const auto& offset : kDemoPadCorners)
    corners.append(AcGePoint3d(corner[0] + offset[0], corner[1] + offset[1], demoPadElevation(offset)));
  auto* outline = new AcDb3dPolyline(AcDb::k3dSimplePoly, corners, true);
  const AcDbObjectId outlineId = rvDemoAppend(db, outline);
  AcDb3dPolyline* source = nullptr;
  if (outlineId.isNull() || acdbOpenObject(source, outlineId, AcDb::kForRead) != Acad::eOk) {
    rvDemoFailed(u"\nПланировка не добавлена.");
    return;
  }
  auto* grade = new RvDbGradeNew;
  grade->init(source, outlineId);
  source->close();
  grade->setName(u"Площадка 1");
  grade->setDescription(u"Планировка площадки под здание");
  grade->setGradeSide(RvDbGradeNew::kSideLeft);
  // The outside corners graded as cones of the slope: each corner where the slopes of its two sides part is
  // filled with a fan of rays, an arc about the corner (new corner records insert nothing there).
  for (RvDbGradeNew::CornerSolving& corner : grade->cornerSlovingArray())
    if (corner.cornerType == 2) corner.solvingType = 2;
  grade->setGradeTarget(RvDbGradeNew::kTargetSurface);
  grade->setTargetSurfaceName(kDemoGroundName);
  // The corners' design elevations are written by the design-elevation points out beyond the slopes; the
  // grading's own labels at the corners would stand on the slopes' hachures.
  if (RvRsDisplayStyle* labels = grade->style()->displayStyle2dAt(RvDbGradeNewStyle::kFootprintLabel))
    labels->setVisible(false);
  grade->setCutSlopeValue(2.0);
  grade->setCutDeltaElevation(kDemoPadSlopeHeight);
  grade->setFillDeltaElevation(kDemoPadSlopeHeight);
  grade->resetInternalArrays();
  bool computed = false;
  {
    DemoGroundComponent ground;
    const DemoComponentInstalled installed(&ground);
    computed = grade->calculate();
  }
  const AcDbObjectId gradeId = rvDemoAppend(db, grade);
  RvDbGradeNew* made = nullptr;
  if (gradeId.isNull() || acdbOpenObject(made, gradeId, AcDb::kForRead) != Acad::eOk) {
    rvDemoFailed(u"\nПланировка не добавлена.");
    return;
  }
  made->list();
  if (computed) {
    acutPrintf(u"\nЛиний выхода насыпи: %d, выемки: %d, штрихов: %d.", static_cast<int>(made->fillDaylights().size()),
               static_cast<int>(made->cutDaylights().size()),
               static_cast<int>(made->fillProjections().size() + made->cutProjections().size()));
  } else {
    rvDemoFailed(u"\nПланировка не рассчитана.");
  }
  made->close();
  if (computed) demoPadRunoff(db, corner);
}

// Where the corners' texts and the grade marker stand from the pad, beyond its cut slopes (about 11 wide):
// the texts straight below the south corners and above the north ones, so that the leader from the corner
// arrives between the texts' two columns (the elevations right of it, the work elevation and the
// description left) and runs through none of them, as a slanting one did.
constexpr double kDemoPointTextAbove = 18.0;
constexpr double kDemoMarkerAside = 16.0;

// The gap a text's mask keeps round it, in text heights.
constexpr double kDemoMaskGap = 0.2;

// Wipeouts under the texts an entity draws (those of its explosion), each round a text and the gap beyond
// it, appended before the entity: the lines drawn before them, the ground's triangles and contours, stop
// at the texts' edges instead of striking them.
void demoMaskTextsOf(AcDbDatabase* db, const AcDbEntity& entity) {
  AcDbVoidPtrArray pieces;
  if (entity.explode(pieces) != Acad::eOk) return;
  for (int i = 0; i < pieces.length(); ++i) {
    auto* piece = static_cast<AcDbEntity*>(pieces[i]);
    const AcDbText* text = AcDbText::cast(piece);
    AcDbExtents extents;
    if (text != nullptr && text->getGeomExtents(extents) == Acad::eOk) {
      const double gap = kDemoMaskGap * text->height();
      const AcGePoint3d low = extents.minPoint(), high = extents.maxPoint();
      AcGePoint3dArray corners;
      corners.append(AcGePoint3d(low.x - gap, low.y - gap, 0.0));
      corners.append(AcGePoint3d(high.x + gap, low.y - gap, 0.0));
      corners.append(AcGePoint3d(high.x + gap, high.y + gap, 0.0));
      corners.append(AcGePoint3d(low.x - gap, high.y + gap, 0.0));
      auto* wipeout = new AcDbWipeout;
      if (wipeout->setVertices(corners) == Acad::eOk && wipeout->setFrameVisible(false) == Acad::eOk)
        rvDemoAppend(db, wipeout);
      else delete wipeout;
    }
    delete piece;
  }
}

// The sign of the drawing's grade unit, written after the marker's grade.
constexpr int kDemoGradePerMille = 1;
const ACHAR* demoGradeUnitSign(int unit) {
  switch (unit) {
    case 0: return u"%";
    case 1: return u"‰";
    case 2: return u"°";
    default: return u"";
  }
}

void demoRedPointsCommand() {
  ads_point corner;
  if (!rvDemoGetPoint(u"\nНижний левый угол площадки: ", corner)) return;
  rvutTransToWcs(corner);
  AcDbDatabase* db = rvDemoDatabase();
  // The ground elevations of the corners, from the drawing's ground surface.
  const RvDemoGround ground(db);
  double black[4] = {};
  for (int i = 0; i < 4; ++i) {
    const std::optional<double> z =
        ground.elevationAt(AcGePoint2d(corner[0] + kDemoPadCorners[i][0], corner[1] + kDemoPadCorners[i][1]));
    if (!z) {
      rvDemoFailed(u"\nОпорные точки не добавлены: угол %d площадки вне рельефа.", i + 1);
      return;
    }
    black[i] = *z;
  }
  int made = 0;
  for (int i = 0; i < 4; ++i) {
    const double design = demoPadElevation(kDemoPadCorners[i]);
    const AcGePoint3d at(corner[0] + kDemoPadCorners[i][0], corner[1] + kDemoPadCorners[i][1], design);
    auto* point = new RvDbRedPoint;
    point->setNumber(i + 1);
    point->setPointType(2);
    point->setPosition(at);
    // The texts outside the pad and its slopes, clear of the grading's elevations at the corners: below the
    // south corners and above the north ones.
    point->setTextPosition(AcGePoint2d(at.x, at.y + (i % 3 == 0 ? -kDemoPointTextAbove : kDemoPointTextAbove)));
    point->setType(2);
    point->setSurfaceName(kDemoGroundName);
    point->setVisibilityMask(RvDbRedPoint::kLeaderVisible | RvDbRedPoint::kRedVisible | RvDbRedPoint::kBlackVisible |
                             RvDbRedPoint::kWorkVisible | RvDbRedPoint::kDescriptionVisible);
    point->setBlackElevation(black[i]);
    point->setRedElevation(design);
    CString description;
    description.Format(u"Угол %d", i + 1);
    point->setDescription(description);
    const double red = point->redElevation(), stored = point->blackElevation();
    demoMaskTextsOf(db, *point);
    if (rvDemoAppend(db, point).isNull()) continue;
    ++made;
    acutPrintf(u"\nУгол %d (%.2f, %.2f): проектная %.2f, черная %.2f, рабочая %+.2f.", i + 1, at.x, at.y, red, stored,
               red - stored);
  }
  // The ground's grade from the first corner to the second, per mille, over their distance.
  const double length = kDemoPadCorners[1][1] - kDemoPadCorners[0][1];
  const double grade = (black[1] - black[0]) / length * 1000.0;
  const AcGePoint3d middle(corner[0] - kDemoMarkerAside, corner[1] + length / 2.0, 0.0);
  // The marker's unit and decimals are the drawing's (its settings record is made here when the drawing has
  // none); its text carries the unit's sign. The drawing's grades are per mille, as its sections, profiles
  // and tables write them: its grade unit is set so, and the marker is not the one grade in per cent.
  RvObSettingsDrawing& settings = rvobSettingsDrawing(db);
  settings.gradeUnit = kDemoGradePerMille;
  const auto decimals = static_cast<Adesk::UInt8>(settings.markerPrecision);
  auto* marker = new RvDbGradeMarker(middle, M_PI / 2.0, RvDbGradeMarker::kHeadPositive, grade, length, u"Standard",
                                     2.6, 1, 2, kDemoGroundName, kDemoGroundName, decimals);
  const CString shown = marker->gradeString() + demoGradeUnitSign(settings.gradeUnit);
  marker->setGradeText(shown);
  demoMaskTextsOf(db, *marker);
  const bool markerMade = !rvDemoAppend(db, marker).isNull();
  acutPrintf(u"\nОпорных точек: %d, уклон земли по западной стороне %.1f‰ на %.2f м (на уклоноуказателе «%s»)%s.", made,
             grade, length, shown.GetString(), markerMade ? u"" : u" (уклоноуказатель не добавлен)");
  // The pad's own fall, from its west edge to its east one, on a marker in its middle pointing east.
  const double width = kDemoPadCorners[2][0] - kDemoPadCorners[0][0];
  const double fall = (demoPadElevation(kDemoPadCorners[2]) - demoPadElevation(kDemoPadCorners[0])) / width * 1000.0;
  const AcGePoint3d centre(corner[0] + width / 2.0, corner[1] + length / 2.0, 0.0);
  auto* padMarker = new RvDbGradeMarker(centre, 0.0, RvDbGradeMarker::kHeadPositive, fall, width, u"Standard", 2.6, 1,
                                        4, u"", u"", decimals);
  const CString padShown = padMarker->gradeString() + demoGradeUnitSign(settings.gradeUnit);
  padMarker->setGradeText(padShown);
  demoMaskTextsOf(db, *padMarker);
  const bool padMarked = !rvDemoAppend(db, padMarker).isNull();
  acutPrintf(u"\nУклон площадки %.1f‰ на %.2f м на восток (на уклоноуказателе «%s»)%s.", fall, width,
             padShown.GetString(), padMarked ? u"" : u" (уклоноуказатель не добавлен)");
}

const RvDemoCommandSet kDemoTerrainCommands{
    {u"RVDEMOGRADING", u"ДЕМОПЛАНИРОВКА", demoGradingCommand},
    {u"RVDEMOREDPOINTS", u"ДЕМООТМЕТКИ", demoRedPointsCommand},
};

}  // namespace
