// The topoline drawn by its rule: seen in plan, every line of the rule's view is laid out along the
// topoline flattened onto its plane, moved to its offset and drawn as wide coloured lightweight
// polylines with the view's symbols; otherwise, and whenever the rule cannot be drawn, the plain polyline.
#include <cmath>

#include "CTpDataRule.h"
#include "CTpDataRuleLine.h"
#include "CTpDataRuleView.h"
#include "RvDb3dPolylineParam.h"
#include "RvGeOffsetCurve3d.h"
#include "RvTcLineServices.h"
#include "RvTcObDataCache.h"
#include "RvTcRuleDrawing.h"
#include "acedads.h"
#include "acgi.h"
#include "adscodes.h"
#include "dbapserv.h"
#include "dbpl.h"
#include "gearc3d.h"
#include "gelnsg3d.h"
#include "geplane.h"

namespace {

// Pops the model transform pushed for the rule drawing on every way out.
class TopolineTransformScope {
public:
  TopolineTransformScope(AcGiWorldDraw* worldDraw, const AcGeMatrix3d& transform) : mWorldDraw(worldDraw) {
    mWorldDraw->geometry().pushModelTransform(transform);
  }
  ~TopolineTransformScope() { mWorldDraw->geometry().popModelTransform(); }
  TopolineTransformScope(const TopolineTransformScope&) = delete;
  TopolineTransformScope& operator=(const TopolineTransformScope&) = delete;

private:
  AcGiWorldDraw* mWorldDraw;
};

// The arc of a polyline segment from a to b with the bulge (counter-clockwise for a positive one), as
// the three-point arc through its ends and its middle: the middle lies the sagitta |b| c / 2 from the
// chord's midpoint, to the right of the chord for a positive bulge.
std::unique_ptr<AcGeCurve3d> topolineBulgeArc(const AcGePoint3d& a, const AcGePoint3d& b, double bulge) {
  const AcGeVector3d chord = b - a;
  const double length = chord.length();
  if (length == 0.0 || std::fabs(bulge) < kRvTcFlatBulge) return std::make_unique<AcGeLineSeg3d>(a, b);
  const AcGeVector3d right(chord.y / length, -chord.x / length, 0.0);
  const AcGePoint3d middle = a + chord / 2.0 + right * (bulge * length / 2.0);
  auto arc = std::make_unique<AcGeCircArc3d>();
  AcGe::ErrorCondition error = AcGe::kOk;
  arc->set(a, middle, b, error);
  if (error != AcGe::kOk) return std::make_unique<AcGeLineSeg3d>(a, b);
  return arc;
}

}  // namespace

Acad::ErrorStatus RvDb3dPolylineParam::GetDataOnPlane(AcGeCompositeCurve3d& curve, AcGePlane& plane) const {
  assertReadEnabled();
  const int n = numVerts();
  if (n < 2) return Acad::eInvalidInput;
  plane.set(AcGePoint3d::kOrigin, mNormal);
  const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(plane);
  auto flat = [&](int index) {
    AcGePoint3d point;
    getPointAt(index, point);
    point = point.orthoProject(plane).transformBy(toPlane);
    point.z = 0.0;
    return point;
  };
  std::vector<std::unique_ptr<AcGeCurve3d>> pieces;
  const int segments = n + (isClosed() ? 1 : 0) - 1;
  for (int i = 0; i < segments; ++i) {
    const AcGePoint3d a = flat(i), b = flat((i + 1) % n);
    const int kind = segType(i);
    if (kind == 0 || kind == 2) {
      pieces.push_back(std::make_unique<AcGeLineSeg3d>(a, b));
    } else if (kind == 1) {
      double bulge = 0.0;
      getBulgeAt(i, bulge);
      pieces.push_back(topolineBulgeArc(a, b, bulge));
    }
  }
  AcGeVoidPointerArray list;
  for (const auto& piece : pieces) list.append(piece.get());
  curve.setCurveList(list);
  return Acad::eOk;
}

int RvDb3dPolylineParam::isViewPlan() const {
  assertReadEnabled();
  AcDbDatabase* working = acdbHostApplicationServices()->workingDatabase();
  AcGeMatrix3d ucs;
  if (!acdbUcsMatrix(ucs, working)) ucs.setToIdentity();
  AcGePoint3d origin;
  AcGeVector3d xAxis, yAxis, zAxis;
  ucs.getCoordSystem(origin, xAxis, yAxis, zAxis);
  if (!zAxis.isParallelTo(mNormal, AcGeContext::gTol)) return 0;
  AcGeVector3d direction;
  RvTcObDataCache* cache = rvtcLineCache();
  if (cache != nullptr && cache->isSwitchedLayout(working) != 0) {
    direction = cache->lastViewDir(working);
  } else {
    resbuf value{};
    if (acedGetVar(u"VIEWDIR", &value) != RTNORM || value.restype != RT3DPOINT) return 0;
    direction.set(value.resval.rpoint[0], value.resval.rpoint[1], value.resval.rpoint[2]);
  }
  if (direction.isZeroLength()) return 0;
  return std::fabs(std::fabs(direction.normal().z) - 1.0) <= AcGeContext::gTol.equalVector() ? 1 : 0;
}

Adesk::Boolean RvDb3dPolylineParam::subWorldDraw(AcGiWorldDraw* mode) {
  assertReadEnabled();
  AcDbDatabase* db = rvtcDrawingOf(this);
  if (!mRuleId.isValid()) {
    // A topoline read without its rule finds it through its linetype, and keeps it.
    RvTcObDataCache* cache = rvtcLineCache();
    AcDbObjectId found;
    if (cache == nullptr || cache->getRuleIdByLinetypeId(found, linetypeId(), db) == 0 || found.isNull())
      return RvDb3dPolyline::subWorldDraw(mode);
    mRuleId = found;
  }
  // The rule's dashes are its own: no linetype dashes them again.
  mode->subEntityTraits().setLayer(layerId());
  mode->subEntityTraits().setLineType(rvtcContinuousLinetype(db));
  const AcGiRegenType regen = mode->regenType();
  if (regen < kAcGiStandardDisplay || regen > kAcGiSaveWorldDrawForProxy) return Adesk::kFalse;
  if (isViewPlan() != 0 && DrawAuto(mode) == 1) return Adesk::kTrue;
  return RvDb3dPolyline::subWorldDraw(mode);
}

int RvDb3dPolylineParam::DrawAuto(AcGiWorldDraw* worldDraw) {
  assertReadEnabled();
  RvTcRuleSetup setup;
  if (worldDraw == nullptr || !rvtcRuleSetup(*this, mRuleId, mGraphView, mJustification, mUserWidth, setup)) return 0;
  AcDbDatabase* db = setup.db;
  RvTcObDataCache* cache = setup.cache;
  AcGeCompositeCurve3d chain;
  AcGePlane plane;
  if (GetDataOnPlane(chain, plane) != Acad::eOk) return 0;
  rvtcThinChain(chain, cache->isGraphOptimizeByAngle(db) != 0, cache->getValueGraphOptimizeByAngle(db, true),
                cache->isGraphOptimizeByDistance(db) != 0, cache->getValueGraphOptimizeByDistance(db));
  AcGeVoidPointerArray curves;
  chain.getCurveList(curves);
  if (curves.isEmpty()) return 0;
  const TopolineTransformScope inPlane(worldDraw, AcGeMatrix3d::planeToWorld(plane));

  const double scale = setup.band.scale;
  CTpDataRuleView* view = setup.view;
  RvGeOffsetCurve3d offset(chain, 0.0);
  setup.settings.planeNormal = mNormal;
  // A topoline too finely patterned to draw shows as the plain polyline: its pieces reach the drawing's
  // element limit, or the layout of a line would take many times that.
  std::vector<RvTcRuleLineParts> lines(static_cast<size_t>(view->GetCountLine()));
  size_t total = 0;
  for (int i = 0; i < view->GetCountLine(); ++i) {
    if (rvtcLayOutRuleLine(*view->GetLine(i), chain, setup.band, setup.settings, offset, lines[i]) !=
        RvTcRulePattern::kLaid)
      return 0;
    total += lines[i].pieces.size();
  }
  if (total >= static_cast<size_t>(std::max(0, cache->getMaxElements(db)))) return 0;

  const bool dragging = worldDraw->isDragging();
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  AcDbPolyline drawn;
  drawn.setDatabaseDefaults(db);
  drawn.setPlinegen(Adesk::kTrue);
  drawn.setElevation(0.0);
  drawn.setLayer(layerId());
  drawn.setLinetype(rvtcContinuousLinetype(db));
  for (int i = 0; i < view->GetCountLine(); ++i) {
    const CTpDataRuleLine& line = *view->GetLine(i);
    const int colorIndex = line.GetColorIndex();
    auto takeColour = [&]() {
      if (colorIndex != 0) {
        traits.setColor(static_cast<Adesk::UInt16>(colorIndex));
      } else {
        traits.setTrueColor(entityColor());
      }
    };
    if (colorIndex != 0) {
      drawn.setColorIndex(static_cast<Adesk::UInt16>(colorIndex));
    } else {
      drawn.setColor(color());
    }
    RvTcPieceChainer chainer(drawn, dragging ? 0.0 : scale * line.GetWidth(), [&](AcDbPolyline& polyline, bool last) {
      polyline.setElevation(0.0);
      if (last) {
        traits.setLayer(layerId());
        traits.setLineType(rvtcByLayerLinetype(db));
      }
      takeColour();
      worldDraw->geometry().draw(&polyline);
    });
    for (const auto& piece : lines[i].pieces) chainer.add(*piece);
    chainer.finish();
    traits.setLayer(layerId());
    traits.setLineType(rvtcByLayerLinetype(db));
    traits.setTrueColor(entityColor());
    if (dragging) continue;
    for (const auto& symbol : lines[i].symbols) {
      symbol->owner = this;
      symbol->draw(worldDraw);
    }
  }
  return 1;
}
