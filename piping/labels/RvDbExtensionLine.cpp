// The extension line: its frame and shelf, texts with their symbols, grips, explosion and filing.
#include "RvDbExtensionLine.h"

#include <algorithm>
#include <cmath>

#include "../network/RvNtFiling.h"
#include "RvGiWorldDraw.h"
#include "RvNtRegistration.h"
#include "RvNtTypes.h"
#include "aced.h"
#include "acgi.h"
#include "dbfiler.h"
#include "dbpl.h"
#include "dbents.h"
#include "gemat3d.h"
#include "gitextstyle.h"
#include "rvobDxfGroups.h"
#include "rvutSymbolTables.h"

namespace {
// Every edit of a proxy is allowed.
constexpr int kExtensionLineProxyFlags = 3071;
// {F65ADBF6-927C-47BE-A1E9-5A343A746715}
constexpr CLSID kExtensionLineClassId = {0xF65ADBF6, 0x927C, 0x47BE, {0xA1, 0xE9, 0x5A, 0x34, 0x3A, 0x74, 0x67, 0x15}};
constexpr const ACHAR* kExtensionLineDxfSubclass = u"RvDbExtensionLine";
constexpr const ACHAR* kStandardTextStyle = u"Standard";
// The guide line during a drag: from 40 units before the foot of the cross point, 80 units long.
constexpr double kGuideBefore = 40.0;
constexpr double kGuideLength = 80.0;
// The symbols' turn, as the figures have always been drawn.
constexpr double kSymbolTurn = 1.57;
constexpr double kFrameTurn = 1.5707963267948;

AcGeMatrix3d extCurrentUcs() {
  AcGeMatrix3d ucs;
  if (acedGetCurrentUCS(ucs) != Acad::eOk) ucs.setToIdentity();
  return ucs;
}

AcGeVector3d extUcsAxis(const AcGeMatrix3d& ucs, const AcGeVector3d& axis) {
  AcGeVector3d v = ucs * axis;
  return v.isZeroLength() ? axis : v.normal();
}

bool extOpposite(double a, double b) { return a != 0.0 && b != 0.0 && (a < 0.0) != (b < 0.0); }

// The symbols of the texts.
bool extIsSymbol(ACHAR c) { return c == u'$' || c == u'@'; }

// The text style record of the name (the host's defaults for a name the drawing lacks) at the height.
AcGiTextStyle extTextStyle(const CString& name, double height) {
  AcGiTextStyle style;
  fromAcDbTextStyle(style, name.GetString());
  if (height != 0.0) style.setTextSize(height);
  style.loadStyleRec();
  return style;
}

double extMeasure(const AcGiTextStyle& style, const CString& piece, AcGiWorldDraw* draw) {
  if (piece.IsEmpty()) return 0.0;
  // Spaces at the ends would measure nothing: they count as "x".
  CString measured = piece;
  for (int i = 0; i < measured.GetLength() && measured[i] == u' '; ++i) measured.SetAt(i, u'x');
  for (int i = measured.GetLength() - 1; i >= 0 && measured[i] == u' '; --i) measured.SetAt(i, u'x');
  return style.extents(measured.GetString(), false, measured.GetLength(), false, draw).x;
}

double extGap(const AcGiTextStyle& style, AcGiWorldDraw* draw) {
  return style.extents(u"aa", false, 2, false, draw).x - 2.0 * style.extents(u"a", false, 1, false, draw).x;
}

bool extValidFields(const AcGePoint3d& base, const AcGePoint3d& cross, const AcGeVector3d& x, const AcGeVector3d& y,
                    double textHeight, double spaceHeight) {
  return rvntfile::isMeasureValue(base) && rvntfile::isMeasureValue(cross) && rvntfile::isFiniteValue(x) &&
         rvntfile::isFiniteValue(y) && rvntfile::isMeasureValue(textHeight) && rvntfile::isMeasureValue(spaceHeight) &&
         textHeight >= 0.0;
}
}  // namespace

RVST_DEFINE_MEMBERS(RvDbExtensionLine, rvntClass(u"RvDbEntity", u"RVDBEXTENSIONLINE", u"Object of RvDbExtensionLine",
                                                 RvNt::kSeparatorTabs, kExtensionLineProxyFlags))

RvDbExtensionLine::RvDbExtensionLine() = default;

RvDbExtensionLine::RvDbExtensionLine(const AcGePoint3d& basePoint, const AcGePoint3d& crossPoint,
                                     const ACHAR* firstText, const ACHAR* secondText, bool vertical,
                                     const ACHAR* textStyle, bool autoInclination, double textHeight,
                                     double spaceHeight) {
  mFields.basePoint = basePoint;
  mFields.crossPoint = crossPoint;
  mFields.firstText = firstText != nullptr ? firstText : u"";
  mFields.secondText = secondText != nullptr ? secondText : u"";
  mFields.vertical = vertical;
  mFields.textStyle = textStyle != nullptr && *textStyle != 0 ? textStyle : kStandardTextStyle;
  mFields.autoInclination = autoInclination;
  mFields.textHeight = textHeight;
  mFields.spaceHeight = spaceHeight;
  const AcGeMatrix3d ucs = extCurrentUcs();
  mFields.xAxis = extUcsAxis(ucs, AcGeVector3d::kXAxis);
  mFields.yAxis = extUcsAxis(ucs, AcGeVector3d::kYAxis);
}

RvDbExtensionLine::~RvDbExtensionLine() = default;

// ---- values ----

void RvDbExtensionLine::SetBasePoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  mFields.crossPoint += point - mFields.basePoint;
  mFields.basePoint = point;
}
AcGePoint3d RvDbExtensionLine::GetBasePoint() const {
  assertReadEnabled();
  return mFields.basePoint;
}
void RvDbExtensionLine::SetCrossPoint(const AcGePoint3d& point) {
  assertWriteEnabled();
  mFields.crossPoint = point;
}
AcGePoint3d RvDbExtensionLine::GetCrossPoint() const {
  assertReadEnabled();
  return mFields.crossPoint;
}
void RvDbExtensionLine::SetFirstText(const ACHAR* text) {
  assertWriteEnabled();
  mFields.firstText = text != nullptr ? text : u"";
}
CString RvDbExtensionLine::GetFirstText() const {
  assertReadEnabled();
  return mFields.firstText;
}
void RvDbExtensionLine::SetSecondText(const ACHAR* text) {
  assertWriteEnabled();
  mFields.secondText = text != nullptr ? text : u"";
}
CString RvDbExtensionLine::GetSecondText() const {
  assertReadEnabled();
  return mFields.secondText;
}
void RvDbExtensionLine::SetTextStyle(const ACHAR* name) {
  assertWriteEnabled();
  mFields.textStyle = name != nullptr && *name != 0 ? name : kStandardTextStyle;
}
CString RvDbExtensionLine::GetTextStyle() const {
  assertReadEnabled();
  return mFields.textStyle;
}
void RvDbExtensionLine::SetTextHeight(double height) {
  assertWriteEnabled();
  mFields.textHeight = height;
}
double RvDbExtensionLine::GetTextHeight() const {
  assertReadEnabled();
  if (mFields.textHeight != 0.0) return mFields.textHeight;
  return extTextStyle(mFields.textStyle, 0.0).textSize();
}
void RvDbExtensionLine::SetSpaceHeight(double height) {
  assertWriteEnabled();
  mFields.spaceHeight = height;
}
double RvDbExtensionLine::GetSpaceHeight() const {
  assertReadEnabled();
  return mFields.spaceHeight;
}
void RvDbExtensionLine::SetAutoInclination(bool on) {
  if (on && mFields.autoInclination) return;
  assertWriteEnabled();
  mFields.autoInclination = on;
  if (!on) mFields.axesValid = false;
}
bool RvDbExtensionLine::GetAutoInclination() const {
  assertReadEnabled();
  return mFields.autoInclination;
}
void RvDbExtensionLine::SetVertical(bool vertical) {
  assertWriteEnabled();
  mFields.vertical = vertical;
}
bool RvDbExtensionLine::GetVertical() const {
  assertReadEnabled();
  return mFields.vertical;
}
AcGeVector3d RvDbExtensionLine::xAxis() const {
  assertReadEnabled();
  return mFields.xAxis;
}
AcGeVector3d RvDbExtensionLine::yAxis() const {
  assertReadEnabled();
  return mFields.yAxis;
}
bool RvDbExtensionLine::axesValid() const {
  assertReadEnabled();
  return mFields.axesValid;
}
void RvDbExtensionLine::dragStatus(const AcDb::DragStat status) {
  mFields.dragStatus = status;
  mFields.dragging = status == AcDb::kDragStart;
}
bool RvDbExtensionLine::isDragging() const {
  assertReadEnabled();
  return mFields.dragging;
}

// ---- texts ----

double RvDbExtensionLine::GetTextWidth(const CString& text, double height, double gap, const AcGiTextStyle& style,
                                       AcGiWorldDraw* draw) const {
  double width = 0.0;
  CString piece;
  for (int i = 0; i < text.GetLength(); ++i) {
    if (!extIsSymbol(text[i])) {
      piece += text[i];
      continue;
    }
    width += extMeasure(style, piece, draw) + gap + height + gap;
    piece.Empty();
  }
  return width + extMeasure(style, piece, draw);
}

void RvDbExtensionLine::DrawTextW(const CString& text, double height, double gap, const AcGeVector3d& direction,
                                  const AcGeVector3d& normal, const AcGePoint3d& position, const AcGiTextStyle& style,
                                  AcGiWorldDraw* draw) const {
  if (draw == nullptr) return;
  const AcGeVector3d u = direction.isZeroLength() ? AcGeVector3d::kXAxis : direction.normal();
  const AcGeVector3d p = u.perpVector();
  const bool down = (extCurrentUcs() * AcGePoint3d(0, 0, 1)).z < 0.0;
  AcGePoint3d at = position;
  const auto drawPiece = [&](const CString& piece, bool advance) {
    if (piece.IsEmpty()) return;
    draw->geometry().text(at, normal, u, piece.GetString(), piece.GetLength(), Adesk::kTrue, style);
    if (advance) at += u * (extMeasure(style, piece, draw) + gap);
  };
  CString piece;
  for (int i = 0; i < text.GetLength(); ++i) {
    const ACHAR c = text[i];
    if (!extIsSymbol(c)) {
      piece += c;
      continue;
    }
    drawPiece(piece, true);
    piece.Empty();
    if (c == u'$') {
      AcGeVector3d offset = (u + p) * (height / 2.0);
      if (down) offset.rotateBy(kSymbolTurn, normal);
      at += u * gap;
      draw->geometry().circle(at + offset, height / 2.0, normal);
      const AcGePoint3d stroke[2] = {at, at + offset * 2.0};
      draw->geometry().polyline(2, stroke);
      at += u * (height + gap);
    } else {
      AcGeVector3d lift = u * (height / 3.0);
      lift.rotateBy(kSymbolTurn, normal);
      AcGeVector3d offset = u * (height / 4.0) + p * (height / 2.0);
      if (down) offset.rotateBy(kSymbolTurn, normal);
      draw->geometry().circle(at + offset + lift, height / 5.0, normal);
      at += u * (height / 2.0 + gap / 2.0);
    }
  }
  drawPiece(piece, false);
}

// ---- drawing ----

Adesk::Boolean RvDbExtensionLine::subWorldDraw(AcGiWorldDraw* draw) {
  assertReadEnabled();
  if (draw == nullptr) return Adesk::kTrue;
  Fields& f = mFields;
  const AcGiTextStyle style = extTextStyle(f.textStyle, f.textHeight);
  const double h = style.textSize();
  const double g = extGap(style, draw);
  const double d = f.spaceHeight;
  const AcGeMatrix3d ucs = extCurrentUcs();
  const AcGeMatrix3d toUcs = ucs.inverse();
  const AcGeVector3d ucsX = extUcsAxis(ucs, AcGeVector3d::kXAxis);
  const AcGeVector3d ucsY = extUcsAxis(ucs, AcGeVector3d::kYAxis);
  const AcGeVector3d ucsZ = extUcsAxis(ucs, AcGeVector3d::kZAxis);
  const AcGePoint3d baseUcs = toUcs * f.basePoint;
  const AcGePoint3d crossUcs = toUcs * f.crossPoint;
  const bool hasText = !f.firstText.IsEmpty() || !f.secondText.IsEmpty();

  double s = 1.0;
  AcGeVector3d shelf, reading, first, second;
  bool anchorAtEnd = false;
  if (f.autoInclination) {
    f.xAxis = ucsX;
    f.yAxis = ucsY;
    if (!f.vertical) {
      s = baseUcs.x > crossUcs.x ? -1.0 : 1.0;
      shelf = reading = f.xAxis;
      first = ucs * AcGeVector3d(0, d, 0);
      second = ucs * AcGeVector3d(0, -h - d, 0);
    } else {
      s = baseUcs.y > crossUcs.y ? -1.0 : 1.0;
      shelf = reading = f.yAxis;
      first = ucs * AcGeVector3d(-d, 0, 0);
      second = ucs * AcGeVector3d(d + h, 0, 0);
    }
    anchorAtEnd = s < 0.0;
  } else {
    if (!f.axesValid) {
      f.xAxis = ucsX;
      f.yAxis = ucsY;
      f.axesValid = true;
    }
    const bool vertical = f.vertical;
    shelf = vertical ? f.yAxis : f.xAxis;
    const AcGeVector3d across = vertical ? f.xAxis : f.yAxis;
    const AcGeVector3d world = vertical ? AcGeVector3d::kXAxis : AcGeVector3d::kYAxis;
    const AcGeVector3d ucsAcross = vertical ? ucsX : ucsY;
    const int c = vertical ? 1 : 0;
    const int cc = vertical ? 0 : 1;
    AcGeVector3d m = across;
    if (m[cc] < 0.0) m = -m;
    double a = m.isZeroLength() ? 0.0 : m.angleTo(world);
    if (!vertical ? m.x > 0.0 : m.y < 0.0) a = -a;
    AcGeVector3d leader = f.crossPoint - f.basePoint;
    leader.rotateBy(a, -AcGeVector3d::kZAxis);
    s = extOpposite(leader[c], shelf[c]) ? -1.0 : 1.0;
    reading = shelf * s;
    if (hasText) {
      const AcGeVector3d inUcs = toUcs * reading;
      if (inUcs[c] <= 0.0) {
        reading = -reading;
        anchorAtEnd = true;
      }
    }
    AcGeVector3d side = across;
    if (extOpposite(across[cc], ucsAcross[cc])) side = -side;
    first = vertical ? side * -d : side * d;
    second = vertical ? side * (d + h) : side * (-h - d);
  }

  if (f.dragging) {
    const AcGeVector3d axis = (f.vertical ? f.xAxis : f.yAxis).isZeroLength()
                                  ? AcGeVector3d::kYAxis
                                  : (f.vertical ? f.xAxis : f.yAxis).normal();
    const double t = axis.dotProduct(f.crossPoint - f.basePoint) - kGuideBefore;
    const AcGePoint3d guide[2] = {f.basePoint + axis * t, f.basePoint + axis * (t + kGuideLength)};
    draw->geometry().polyline(2, guide);
  }
  if (!reading.isZeroLength()) reading.normalize();
  if (!shelf.isZeroLength()) shelf.normalize();
  double w1 = 0.0, w2 = 0.0;
  if (!f.firstText.IsEmpty()) {
    w1 = GetTextWidth(f.firstText, h, g, style, draw);
    first += reading * g;
  }
  if (!f.secondText.IsEmpty()) {
    w2 = GetTextWidth(f.secondText, h, g, style, draw);
    second += reading * g;
  }
  const double length = 2.0 * g + std::max(w1, w2);
  const AcGePoint3d end = f.crossPoint + shelf * (s * length);
  const AcGePoint3d line[3] = {f.basePoint, f.crossPoint, end};
  draw->geometry().polyline(3, line);
  const AcGePoint3d anchor = anchorAtEnd ? end : f.crossPoint;
  if (!f.firstText.IsEmpty()) DrawTextW(f.firstText, h, g, reading, ucsZ, anchor + first, style, draw);
  if (!f.secondText.IsEmpty()) DrawTextW(f.secondText, h, g, reading, ucsZ, anchor + second, style, draw);
  return Adesk::kTrue;
}

// ---- entity operations ----

Acad::ErrorStatus RvDbExtensionLine::subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker, const AcGePoint3d&,
                                                       const AcGePoint3d&, const AcGeMatrix3d&, AcGePoint3dArray& snaps,
                                                       AcDbIntArray&) const {
  assertReadEnabled();
  if (mode == AcDb::kOsModeEnd) snaps.append(mFields.basePoint);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbExtensionLine::subTransformBy(const AcGeMatrix3d& xform) {
  assertWriteEnabled();
  mFields.basePoint.transformBy(xform);
  mFields.crossPoint.transformBy(xform);
  // A fixed frame turns with the line; an automatic one follows the UCS anyway.
  AcGeVector3d x = xform * mFields.xAxis;
  AcGeVector3d y = xform * mFields.yAxis;
  if (!x.isZeroLength() && !y.isZeroLength()) {
    mFields.xAxis = x.normal();
    mFields.yAxis = y.normal();
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbExtensionLine::subExplode(AcDbVoidPtrArray& entities) const {
  assertReadEnabled();
  RvGiWorldDraw collector(const_cast<RvDbExtensionLine*>(this));
  // A copy draws itself: drawing may take the frame, which the exploded entity itself keeps as it is.
  RvDbExtensionLine copy;
  copy.mFields = mFields;
  copy.mTemplate = mTemplate;
  copy.worldDraw(&collector);
  const int first = entities.length();
  collector.entityArray(entities);
  AcDbObjectId styleId;
  const bool styled = rvdbGetTextStyleIdFromString(mFields.textStyle.GetString(), styleId) != 0 && !styleId.isNull();
  for (int i = first; i < entities.length(); ++i) {
    AcDbText* text = AcDbText::cast(static_cast<AcRxObject*>(entities[i]));
    if (text != nullptr && styled) text->setTextStyle(styleId);
  }
  return Acad::eOk;
}

bool RvDbExtensionLine::getSecondPoint(AcGePoint3d& point) const {
  AcDbVoidPtrArray entities;
  subExplode(entities);
  bool found = false;
  for (int i = 0; i < entities.length(); ++i) {
    auto* entity = static_cast<AcDbEntity*>(entities[i]);
    AcDbPolyline* polyline = AcDbPolyline::cast(entity);
    if (!found && polyline != nullptr && polyline->numVerts() == 3) found = polyline->getPointAt(2, point) == Acad::eOk;
    delete entity;
  }
  return found;
}

Acad::ErrorStatus RvDbExtensionLine::subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray&, AcDbIntArray&) const {
  assertReadEnabled();
  grips.append(mFields.basePoint);
  grips.append(mFields.crossPoint);
  // Without a shelf end found there is no grip to offer for it.
  AcGePoint3d end;
  if (!mFields.autoInclination && getSecondPoint(end)) grips.append(end);
  return Acad::eOk;
}

Acad::ErrorStatus RvDbExtensionLine::subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  assertWriteEnabled();
  for (int i = 0; i < indices.length(); ++i) {
    switch (indices[i]) {
      case 0:
        mFields.basePoint += offset;
        mFields.crossPoint += offset;
        break;
      case 1:
        mFields.crossPoint += offset;
        mFields.dragging = mFields.dragStatus == AcDb::kDragStart;
        break;
      case 2: {
        AcGePoint3d end;
        if (mFields.autoInclination || !getSecondPoint(end)) break;
        const AcGeVector3d x = end + offset - mFields.crossPoint;
        if (x.isZeroLength()) break;
        mFields.xAxis = x.normal();
        mFields.yAxis = mFields.xAxis;
        mFields.yAxis.rotateBy(kFrameTurn, AcGeVector3d::kZAxis);
        mFields.axesValid = true;
        mFields.dragging = mFields.dragStatus == AcDb::kDragStart;
        break;
      }
      default: break;
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvDbExtensionLine::subGetClassID(CLSID* classId) const {
  assertReadEnabled();
  if (classId == nullptr) return Acad::eInvalidInput;
  *classId = kExtensionLineClassId;
  return Acad::eOk;
}

// ---- DWG filing ----

Acad::ErrorStatus RvDbExtensionLine::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dwgOutFields(filer); es != Acad::eOk) return es;
  const Fields& f = mFields;
  filer->writeInt16(kCurrentVersion);
  filer->writeString(mTemplate.GetString());
  filer->writePoint3d(f.basePoint);
  filer->writePoint3d(f.crossPoint);
  filer->writeBool(f.autoInclination);
  if (!f.autoInclination) {
    filer->writeVector3d(f.xAxis);
    filer->writeVector3d(f.yAxis);
  }
  filer->writeBool(f.vertical);
  filer->writeString(f.textStyle.GetString());
  filer->writeDouble(f.textHeight);
  filer->writeDouble(f.spaceHeight);
  filer->writeString(f.firstText.GetString());
  filer->writeString(f.secondText.GetString());
  filer->writeInt16(static_cast<Adesk::Int16>(f.dragStatus));
  filer->writeBool(f.dragging);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbExtensionLine::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dwgInFields(filer); es != Acad::eOk) return es;
  Adesk::Int16 version = 0;
  if (filer->readInt16(&version) != Acad::eOk) return rvntfile::failure(filer);
  if (version > kCurrentVersion) return rvntfile::kNewerVersion;
  if (version != 1 && version != 2) return filer->filerStatus();
  Fields read = mFields;
  CString templateText;
  if (version == 2) rvntfile::readText(filer, templateText);
  filer->readPoint3d(&read.basePoint);
  filer->readPoint3d(&read.crossPoint);
  rvntfile::readFlag(filer, read.autoInclination);
  if (!read.autoInclination) {
    filer->readVector3d(&read.xAxis);
    filer->readVector3d(&read.yAxis);
    read.axesValid = true;
  }
  rvntfile::readFlag(filer, read.vertical);
  rvntfile::readText(filer, read.textStyle);
  filer->readDouble(&read.textHeight);
  filer->readDouble(&read.spaceHeight);
  rvntfile::readText(filer, read.firstText);
  rvntfile::readText(filer, read.secondText);
  Adesk::Int16 drag = 1;
  filer->readInt16(&drag);
  read.dragStatus = drag;
  rvntfile::readFlag(filer, read.dragging);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  if (!extValidFields(read.basePoint, read.crossPoint, read.xAxis, read.yAxis, read.textHeight, read.spaceHeight))
    return Acad::eInvalidInput;
  if (read.textStyle.IsEmpty()) read.textStyle = kStandardTextStyle;
  mFields = read;
  mTemplate = templateText;
  return Acad::eOk;
}

// ---- DXF filing ----

Acad::ErrorStatus RvDbExtensionLine::dxfOutFields(AcDbDxfFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvDbEntity::dxfOutFields(filer); es != Acad::eOk) return es;
  const Fields& f = mFields;
  filer->writeItem(AcDb::kDxfSubclass, kExtensionLineDxfSubclass);
  filer->writeInt16(AcDb::kDxfInt16, kCurrentVersion);
  filer->writePoint3d(AcDb::kDxfXCoord, f.basePoint);
  filer->writePoint3d(AcDb::kDxfXCoord, f.crossPoint);
  filer->writeBool(AcDb::kDxfBool, f.autoInclination);
  if (!f.autoInclination) {
    filer->writeVector3d(AcDb::kDxfXCoord, f.xAxis);
    filer->writeVector3d(AcDb::kDxfXCoord, f.yAxis);
  }
  filer->writeBool(AcDb::kDxfBool, f.vertical);
  filer->writeString(AcDb::kDxfText, f.textStyle.GetString());
  filer->writeDouble(AcDb::kDxfReal, f.textHeight);
  filer->writeDouble(AcDb::kDxfReal, f.spaceHeight);
  filer->writeString(AcDb::kDxfText, f.firstText.GetString());
  filer->writeString(AcDb::kDxfText, f.secondText.GetString());
  filer->writeInt16(AcDb::kDxfInt16, static_cast<Adesk::Int16>(f.dragStatus));
  filer->writeBool(AcDb::kDxfBool, f.dragging);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbExtensionLine::dxfInFields(AcDbDxfFiler* filer) {
  assertWriteEnabled();
  // The host's reader takes its groups one by one: a record refused further on must not leave the line
  // with some of them, so the line comes back as it was.
  AcDbBinaryDwgFiler before(AcDb::kFileFiler, filer->database());
  dwgOutFields(&before);
  const Acad::ErrorStatus es = readDxfRecord(filer);
  if (es != Acad::eOk) {
    AcDbBinaryDwgFiler back(before.data(), before.size(), AcDb::kFileFiler, filer->database());
    dwgInFields(&back);
  }
  return es;
}

Acad::ErrorStatus RvDbExtensionLine::readDxfRecord(AcDbDxfFiler* filer) {
  if (const Acad::ErrorStatus es = RvDbEntity::dxfInFields(filer); es != Acad::eOk) return es;
  if (!filer->atSubclassData(kExtensionLineDxfSubclass)) return Acad::eBadDxfSequence;
  resbuf rb;
  if (!rvobReadDxfGroup(filer, AcDb::kDxfInt16, rb)) return filer->filerStatus();
  if (rb.resval.rint > kCurrentVersion) return rvntfile::kNewerVersion;
  Fields read = mFields;
  const auto point = [&](AcGePoint3d& p) {
    if (!rvobReadDxfGroup(filer, AcDb::kDxfXCoord, rb)) return false;
    p.set(rb.resval.rpoint[0], rb.resval.rpoint[1], rb.resval.rpoint[2]);
    return true;
  };
  const auto vector = [&](AcGeVector3d& v) {
    AcGePoint3d p;
    if (!point(p)) return false;
    v.set(p.x, p.y, p.z);
    return true;
  };
  const auto flag = [&](bool& b) {
    if (!rvobReadDxfGroup(filer, AcDb::kDxfBool, rb)) return false;
    b = rb.resval.rint != 0;
    return true;
  };
  const auto text = [&](CString& t) {
    if (!rvobReadDxfGroup(filer, AcDb::kDxfText, rb)) return false;
    t = rb.resval.rstring != nullptr ? rb.resval.rstring : u"";
    return true;
  };
  const auto real = [&](double& value) {
    if (!rvobReadDxfGroup(filer, AcDb::kDxfReal, rb)) return false;
    value = rb.resval.rreal;
    return true;
  };
  if (!point(read.basePoint) || !point(read.crossPoint) || !flag(read.autoInclination)) return filer->filerStatus();
  if (!read.autoInclination) {
    if (!vector(read.xAxis) || !vector(read.yAxis)) return filer->filerStatus();
    read.axesValid = true;
  }
  if (!flag(read.vertical) || !text(read.textStyle) || !real(read.textHeight) || !real(read.spaceHeight) ||
      !text(read.firstText) || !text(read.secondText))
    return filer->filerStatus();
  if (!rvobReadDxfGroup(filer, AcDb::kDxfInt16, rb)) return filer->filerStatus();
  read.dragStatus = rb.resval.rint;
  if (!flag(read.dragging)) return filer->filerStatus();
  if (!extValidFields(read.basePoint, read.crossPoint, read.xAxis, read.yAxis, read.textHeight, read.spaceHeight))
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid extension line values");
  if (read.textStyle.IsEmpty()) read.textStyle = kStandardTextStyle;
  mFields = read;
  return filer->filerStatus();
}
