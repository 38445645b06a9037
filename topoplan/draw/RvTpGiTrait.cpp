#include "RvTpGiTrait.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "CTpDataTraitCmd.h"
#include "acedads.h"
#include "acgi.h"
#include "dbobjptr.h"
#include "dbpl.h"
#include "dbsymtb.h"
#include "dbsymutl.h"
#include "gearc3d.h"
#include "gemat3d.h"
#include "gitextstyle.h"

namespace {

using Cmd = CTpDataTraitCmd;

// The sub-entity state a symbol changes, and the working state of its commands.
struct TraitDrawState {
  AcGePoint2d current;
  double width = 0.0;
  bool upright = false;
  AcGiFillType fill = kAcGiFillNever;
  AcGiTextStyle textStyle;
};

// The text style Standard of the drawing, as drawing wants it (the default style without a drawing).
AcGiTextStyle traitStandardTextStyle(AcDbDatabase* db) {
  AcGiTextStyle style;
  if (db == nullptr) return style;
  AcDbObjectPointer<AcDbTextStyleTableRecord> record(acdbSymUtil()->textStyleStandardId(db), AcDb::kForRead);
  if (record.openStatus() != Acad::eOk) return style;
  const ACHAR* file = nullptr;
  if (record->fileName(file) == Acad::eOk && file != nullptr) style.setFileName(file);
  style.setTextSize(record->textSize());
  style.setXScale(record->xScale());
  style.setObliquingAngle(record->obliquingAngle());
  return style;
}

// The insertion point of a text whose extents are (w, h), from the point the alignment names.
AcGePoint2d traitTextInsertion(const CTpDataTraitText& text, double w, double h) {
  switch (text.alignment) {
    case 0: return AcGePoint2d(text.x - w / 2.0, text.y - h / 2.0);
    case 1: return AcGePoint2d(text.x, text.y - h / 2.0);
    case 2: return AcGePoint2d(text.x - w / 2.0, text.y);
    case 4: return AcGePoint2d(text.x - w, text.y - h / 2.0);
    case 8: return AcGePoint2d(text.x - w / 2.0, text.y - h);
    default: return AcGePoint2d(text.x, text.y);
  }
}

class TraitPainter {
public:
  TraitPainter(const RvTpGiTrait& symbol, AcGiWorldDraw* worldDraw)
      : mSymbol(symbol), mDraw(worldDraw), mTraits(worldDraw->subEntityTraits()), mGeometry(worldDraw->geometry()) {
    AcDbDatabase* db = symbol.owner != nullptr ? symbol.owner->database() : nullptr;
    mState.fill = mTraits.fillType();
    mState.textStyle = traitStandardTextStyle(db);
    if (db != nullptr) mPolyline.setDatabaseDefaults(db);
    mPolyline.setLayer(mTraits.layerId());
    mPolyline.setLinetype(mTraits.lineTypeId());
  }

  void run(const CTpDataTrait& trait) {
    for (int i = 0; i < trait.GetCountCommand(); ++i) execute(*trait.GetCommand(i));
  }

  void outlineBorder(const CTpDataTrait& trait);

private:
  void execute(const Cmd& command);
  void resetPolyline();
  void addVertex(const AcGePoint2d& p, double bulge = 0.0) {
    mPolyline.addVertexAt(mPolyline.numVerts(), p, bulge, mState.width, mState.width);
  }
  void drawPolyline() { mGeometry.pline(mPolyline); }
  void polygon(const std::vector<AcGePoint2d>& points);
  void circle(double cx, double cy, double r);
  void arc(const AcGeDoubleArray& n);
  void text(const CTpDataTraitText& record);

  const RvTpGiTrait& mSymbol;
  AcGiWorldDraw* mDraw;
  AcGiSubEntityTraits& mTraits;
  AcGiWorldGeometry& mGeometry;
  TraitDrawState mState;
  AcDbPolyline mPolyline;
};

void TraitPainter::resetPolyline() {
  mPolyline.reset(false, 0);
  mPolyline.setClosed(false);
  mPolyline.setConstantWidth(mState.width);
  mPolyline.setElevation(0.0);
}

// The points of a list of numbers taken in pairs from `first`.
std::vector<AcGePoint2d> traitPoints(const AcGeDoubleArray& n, int first = 0) {
  std::vector<AcGePoint2d> points;
  for (int i = first; i + 1 < n.length(); i += 2) points.emplace_back(n[i], n[i + 1]);
  return points;
}

void TraitPainter::polygon(const std::vector<AcGePoint2d>& points) {
  if (points.empty()) return;
  if (mState.width != 0.0 && mState.fill != kAcGiFillAlways) {
    // A wide outline: closed by repeating the first two vertices, so that the last corner is mitred too.
    for (const AcGePoint2d& p : points) addVertex(p);
    addVertex(points[0]);
    if (points.size() > 1) addVertex(points[1]);
    drawPolyline();
    return;
  }
  std::vector<AcGePoint3d> corners;
  for (const AcGePoint2d& p : points) corners.emplace_back(p.x, p.y, 0.0);
  mGeometry.polygon(static_cast<Adesk::UInt32>(corners.size()), corners.data());
}

void TraitPainter::circle(double cx, double cy, double r) {
  if (mState.width != 0.0 && mState.fill != kAcGiFillAlways) {
    // A wide ring: two half circles.
    addVertex(AcGePoint2d(cx - r, cy), 1.0);
    addVertex(AcGePoint2d(cx + r, cy), 1.0);
    mPolyline.setClosed(true);
    drawPolyline();
    return;
  }
  mGeometry.circle(AcGePoint3d(cx, cy, 0.0), r, mSymbol.normal);
}

void TraitPainter::arc(const AcGeDoubleArray& n) {
  const AcGeCircArc3d hostArc(AcGePoint3d(n[0], n[1], 0.0), mSymbol.normal, AcGeVector3d::kXAxis, n[2], n[3], n[4]);
  double bulge = std::fabs(std::tan((hostArc.endAng() - hostArc.startAng()) / 4.0));
  if (mSymbol.normal.z < 0.0) bulge = -bulge;
  const AcGePoint3d start = hostArc.startPoint();
  const AcGePoint3d end = hostArc.endPoint();
  addVertex(AcGePoint2d(start.x, start.y), bulge);
  addVertex(AcGePoint2d(end.x, end.y));
  drawPolyline();
}

void TraitPainter::text(const CTpDataTraitText& record) {
  const AcGePoint2d extents = mState.textStyle.extents(record.text, true, -1, false);
  const AcGePoint2d at = traitTextInsertion(record, extents.x, extents.y);
  AcGeMatrix3d turn;
  if (mState.upright) {
    // The line's direction as the user sees it: a text that would read leftwards is turned over.
    const AcGeVector3d worldDirection =
        AcGeMatrix3d::rotation(mSymbol.directionAngle, mSymbol.normal) * AcGeVector3d::kXAxis;
    AcGeMatrix3d ucs;
    acdbUcsMatrix(ucs);
    const AcGeVector3d user = ucs.inverse() * worldDirection;
    if (std::cos(std::atan2(user.y, user.x)) < 0.0)
      turn = AcGeMatrix3d::rotation(std::numbers::pi, AcGeVector3d::kZAxis);
  }
  mGeometry.pushModelTransform(turn);
  mGeometry.text(AcGePoint3d(at.x, at.y, 0.0), mSymbol.normal, AcGeVector3d::kXAxis, record.text, -1, false,
                 mState.textStyle);
  mGeometry.popModelTransform();
}

void TraitPainter::execute(const Cmd& command) {
  resetPolyline();
  const AcGeDoubleArray& n = command.numbers();
  const bool numbers = command.kind() == Cmd::kKindNumbers;
  switch (command.code()) {
    case CTpDataTrait::kCmdFill:
      if (command.kind() != Cmd::kKindFlag) return;
      mState.fill = command.integer() == 1 ? kAcGiFillAlways : kAcGiFillNever;
      mTraits.setFillType(mState.fill);
      return;
    case CTpDataTrait::kCmdWidth:
      if (command.kind() != Cmd::kKindDouble || mSymbol.scale == 0.0) return;
      mState.width = command.real() * mSymbol.drawingScale / mSymbol.scale;
      return;
    case CTpDataTrait::kCmdColor:
      if (command.kind() != Cmd::kKindUInt16) return;
      mTraits.setColor(static_cast<Adesk::UInt16>(command.integer()));
      return;
    case CTpDataTrait::kCmdMoveTo:
      if (numbers && n.length() >= 2) mState.current.set(n[0], n[1]);
      return;
    case CTpDataTrait::kCmdLine:
      if (!numbers || n.length() < 4) return;
      addVertex(AcGePoint2d(n[0], n[1]));
      addVertex(AcGePoint2d(n[2], n[3]));
      drawPolyline();
      return;
    case CTpDataTrait::kCmdLineFromCurrent:
      if (!numbers || n.length() < 2) return;
      addVertex(mState.current);
      addVertex(AcGePoint2d(n[0], n[1]));
      drawPolyline();
      return;
    case CTpDataTrait::kCmdPolygon:
      if (numbers && n.length() >= 4) polygon(traitPoints(n));
      return;
    case CTpDataTrait::kCmdPolygonFromCurrent: {
      if (!numbers || n.length() < 2) return;
      std::vector<AcGePoint2d> points{mState.current};
      for (const AcGePoint2d& p : traitPoints(n)) points.push_back(p);
      polygon(points);
      return;
    }
    case CTpDataTrait::kCmdCircle:
      if (numbers && n.length() >= 3) circle(n[0], n[1], n[2]);
      return;
    case CTpDataTrait::kCmdArc:
      if (numbers && n.length() >= 5) arc(n);
      return;
    case CTpDataTrait::kCmdText:
      // The number form of texts, text styles and the upright flag holds no record: nothing to draw.
      if (command.text() != nullptr) text(*command.text());
      return;
    case CTpDataTrait::kCmdTextStyle:
      if (const CTpDataTraitTextStyle* style = command.textStyle()) {
        mState.textStyle.setTextSize(style->textSize);
        mState.textStyle.setXScale(style->xScale);
        mState.textStyle.setObliquingAngle(style->obliquingAngle);
        mState.textStyle.setFileName(style->fontFile);
      }
      return;
    case CTpDataTrait::kCmdUpright:
      if (command.kind() == Cmd::kKindFlag) mState.upright = command.integer() == 1;
      return;
    default: return;
  }
}

void TraitPainter::outlineBorder(const CTpDataTrait& trait) {
  const AcCmEntityColor color = mTraits.trueColor();
  mTraits.setColor(1);
  const AcGePoint3d origin[2] = {AcGePoint3d::kOrigin, AcGePoint3d::kOrigin};
  mGeometry.polygon(2, origin);
  AcGePoint2d lb, rt;
  trait.GetBorder(lb, rt);
  const AcGePoint2d zero(0.0, 0.0);
  if (trait.GetBorderType() == CTpDataTrait::kBorderRectangle && !lb.isEqualTo(zero) && !rt.isEqualTo(zero)) {
    const AcGePoint3d box[4] = {AcGePoint3d(lb.x, lb.y, 0.0), AcGePoint3d(rt.x, lb.y, 0.0),
                                AcGePoint3d(rt.x, rt.y, 0.0), AcGePoint3d(lb.x, rt.y, 0.0)};
    mGeometry.polygon(4, box);
  } else if (trait.GetBorderType() == CTpDataTrait::kBorderCircle && trait.GetRadius() > 0.0) {
    mGeometry.circle(AcGePoint3d::kOrigin, mSymbol.drawingScale * trait.GetRadius(), mSymbol.normal);
  }
  mTraits.setTrueColor(color);
}

}  // namespace

RvTpGiTrait::RvTpGiTrait(const CTpDataTrait& source) : trait(source) {}

RvTpGiTrait::~RvTpGiTrait() = default;

bool RvTpGiTrait::draw(AcGiWorldDraw* worldDraw) {
  if (worldDraw == nullptr) return true;
  const AcGeVector3d xAxis = normal.perpVector().normal();
  const AcGeVector3d yAxis = normal.normal().crossProduct(xAxis);
  AcGeMatrix3d placement;
  placement.setCoordSystem(insertionPoint, xAxis, yAxis, normal.normal());
  const AcGeMatrix3d model = placement * AcGeMatrix3d::rotation(directionAngle + signAngle, AcGeVector3d::kZAxis) *
                             AcGeMatrix3d::scaling(scale) *
                             AcGeMatrix3d::translation(AcGeVector3d(shift.x, shift.y, 0.0));
  AcGiSubEntityTraits& traits = worldDraw->subEntityTraits();
  const AcDbObjectId linetype = traits.lineTypeId();
  const AcGiFillType fill = traits.fillType();
  const AcCmEntityColor color = traits.trueColor();
  AcDbDatabase* db = owner != nullptr ? owner->database() : nullptr;
  if (db != nullptr) traits.setLineType(acdbSymUtil()->linetypeContinuousId(db));

  worldDraw->geometry().pushModelTransform(model);
  {
    TraitPainter painter(*this, worldDraw);
    if (showBorder != 0) painter.outlineBorder(trait);
    painter.run(trait);
  }
  worldDraw->geometry().popModelTransform();

  traits.setLineType(linetype);
  traits.setFillType(fill);
  traits.setTrueColor(color);
  return true;
}
