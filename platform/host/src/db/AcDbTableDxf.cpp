// The DXF groups of symbol tables and their records, dictionaries and xrecords. A table's records and
// a block's entities are not among its groups: in a DXF file they follow the table and the block, and
// the drawing's reader gives them to their owner.
#include <algorithm>
#include <climits>
#include <cmath>

#include "DbDxf.h"
#include "DbImpl.h"
#include "dbdict.h"
#include "dbsymtb.h"
#include "dbxrecrd.h"

namespace {
using rvdb::dxfPoint;
using rvdb::dxfText;
using rvdb::dxfVector;

// The record's name and flags after its class's marker, as every record starts.
void writeRecordStart(AcDbDxfFiler* filer, const ACHAR* subclass, const ACHAR* name, Adesk::Int16 flags) {
  filer->writeString(AcDb::kDxfSubclass, subclass);
  filer->writeString(AcDb::kDxfSymbolTableName, name);
  filer->writeInt16(AcDb::kDxfInt16, flags);
}

// The name of a record the file holds (empty for none, or one erased, which the file leaves out).
std::u16string nameOfRecord(const AcDbObjectId& id) {
  auto* rec = id.stub() && !id.isErased() ? AcDbSymbolTableRecord::cast(id.stub()->object) : nullptr;
  return rec ? rec->getName() : u"";
}

// The record of that name in the table of the object's database (null when there is none).
template <class Table>
AcDbObjectId recordNamed(AcDbObject* obj, const std::u16string& name) {
  AcDbDatabase* db = obj->database();
  Table* table = nullptr;
  if (!db || db->getSymbolTable(table, AcDb::kForRead) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  table->getAt(name.c_str(), id);
  table->close();
  return id;
}

int boolFlag(bool on, int bit) { return on ? bit : 0; }
}  // namespace

// --- tables -----------------------------------------------------------------------------------

// The table's own groups: its marker and the number of its records (those not erased).
Acad::ErrorStatus AcDbSymbolTable::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbSymbolTable");
  const auto live =
      std::count_if(mRecords.begin(), mRecords.end(), [](const AcDbObjectId& id) { return !id.isErased(); });
  filer->writeInt16(AcDb::kDxfInt16, Adesk::Int16(std::min<long>(live, 32767)));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTable::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, u"AcDbSymbolTable");
  if (es != Acad::eOk) return es;
  return rvdb::dxfReadSubclass(filer, [](const resbuf&) {});
}

// --- records ----------------------------------------------------------------------------------

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbSymbolTableRecord");
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, u"AcDbSymbolTableRecord");
  return es;
}

// Every record's reader: the base, then its class's marker and groups; the name (2) is the record's.
template <class Take>
Acad::ErrorStatus AcDbSymbolTableRecord::dxfInRecord(AcDbDxfFiler* filer, const ACHAR* subclass, Take&& take) {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfInFields(filer);
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, subclass);
  if (es != Acad::eOk) return es;
  return rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype != AcDb::kDxfSymbolTableName) {
      take(rb);
      return;
    }
    const std::u16string before = std::move(mName);
    mName = dxfText(rb);
    noteRenamed(before);
  });
}

// Layer: 70 flags (1 frozen, 4 locked), 62 the colour (negative when the layer is off) and 420 a true
// colour, 6 the line type ("Continuous" for none), 290 plotting, 370 the line weight.
Acad::ErrorStatus AcDbLayerTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeRecordStart(filer, u"AcDbLayerTableRecord", getName(),
                   Adesk::Int16(boolFlag(mFrozen, 1) | boolFlag(mLocked, 4)));
  rvdb::dxfOutColor(filer, mColor.entityColor(), mOff);
  // A layer without a line type of its own draws solid lines: readers know that as "Continuous" (an
  // empty name they take for a line type that is missing).
  const std::u16string linetype = nameOfRecord(mLinetype);
  filer->writeString(AcDb::kDxfLinetypeName, linetype.empty() ? u"Continuous" : linetype.c_str());
  if (!mPlottable) filer->writeBool(AcDb::kDxfBool, false);
  filer->writeInt16(AcDb::kDxfLineWeight, Adesk::Int16(mLineWeight));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLayerTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Adesk::Int16 flags = 0;
  bool off = false, plottable = true;
  AcCmEntityColor color = mColor.entityColor();
  std::u16string linetype;
  Adesk::Int16 weight = Adesk::Int16(mLineWeight);
  Acad::ErrorStatus es = dxfInRecord(filer, u"AcDbLayerTableRecord", [&](const resbuf& rb) {
    if (rb.restype == AcDb::kDxfColor) off = rb.resval.rint < 0;
    if (rvdb::dxfInColor(rb, color)) return;
    if (rb.restype == 70) flags = rb.resval.rint;
    if (rb.restype == 6) linetype = dxfText(rb);
    if (rb.restype == 290) plottable = rb.resval.rint != 0;
    if (rb.restype == 370) weight = rb.resval.rint;
  });
  if (es != Acad::eOk) return es;
  if (!rvdbIsLineWeight(weight))
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid line weight (group code %d)", 370);
  mFrozen = (flags & 1) != 0;
  mLocked = (flags & 4) != 0;
  mOff = off;
  mPlottable = plottable;
  mColor.setColor(color.color());
  mLinetype = linetype.empty() ? AcDbObjectId::kNull : recordNamed<AcDbLinetypeTable>(this, linetype);
  mLineWeight = weight;
  return Acad::eOk;
}

// Line type: 3 the description, 72 the alignment ('A'), 73 the number of dashes, 40 the pattern
// length, then 49 each dash's length with 74 (0: no shape or text in it). A file's text or shape
// element of a dash (74 its kind, 75 the shape, 340 the style, 46 the scale, 50 the rotation, 44 and
// 45 the offset, 9 the text) is kept with the dash as the file gave it and written back so.
Acad::ErrorStatus AcDbLinetypeTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeRecordStart(filer, u"AcDbLinetypeTableRecord", getName(), 0);
  filer->writeString(AcDb::kDxfDescription, mComments.c_str());
  filer->writeInt16(AcDb::DxfCode(72), 65);
  filer->writeInt16(AcDb::DxfCode(73), Adesk::Int16(mDashes.size()));
  filer->writeDouble(AcDb::kDxfReal, mPatternLength);
  for (size_t i = 0; i < mDashes.size(); ++i) {
    filer->writeDouble(AcDb::DxfCode(49), mDashes[i]);
    const std::u16string element = i < mDxfElements.size() ? mDxfElements[i] : std::u16string();
    if (element.empty()) {
      filer->writeInt16(AcDb::DxfCode(74), 0);
      continue;
    }
    es = rvdb::dxfOutKeptGroups(filer, element, database());
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLinetypeTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  std::u16string comments;
  double length = 0;
  std::vector<double> dashes;
  std::vector<std::u16string> elements;
  bool anyElement = false;
  Acad::ErrorStatus es = dxfInRecord(filer, u"AcDbLinetypeTableRecord", [&](const resbuf& rb) {
    const int code = rb.restype;
    if (code == 49) {
      dashes.push_back(rb.resval.rreal);
      elements.emplace_back();
      return;
    }
    // The groups of a dash's element after its length, a kind 74 of 0 saying it has none.
    const bool ofElement =
        code == 74 || code == 75 || code == 340 || code == 46 || code == 50 || code == 44 || code == 45 || code == 9;
    if (ofElement && !elements.empty()) {
      if (code == 74 && rb.resval.rint == 0) return;
      AcDbDxfFiler one(database());
      rvdb::dxfCopyGroup(&one, rb);
      elements.back() += one.text();
      anyElement = true;
      return;
    }
    if (code == 3) comments = dxfText(rb);
    if (code == 40) length = rb.resval.rreal;
  });
  if (es != Acad::eOk) return es;
  // The host's line types have at most 12 dashes.
  if (dashes.size() > 12)
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: more than 12 dashes (group code %d)", 49);
  mComments = comments;
  mPatternLength = length;
  mDashes = dashes;
  mDxfElements = anyElement ? elements : std::vector<std::u16string>();
  return Acad::eOk;
}

std::vector<AcDbLinetypeTableRecord::TextElement> AcDbLinetypeTableRecord::textElements() const {
  assertReadEnabled();
  std::vector<TextElement> elements;
  for (size_t i = 0; i < mDxfElements.size() && i < mDashes.size(); ++i) {
    TextElement e;
    e.dash = int(i);
    int kind = 0;
    for (const rvdb::DxfKeptGroup& g : rvdb::dxfKeptGroups(mDxfElements[i])) {
      if (g.code == 74 && !rvdb::dxfKeptInteger(g, SHRT_MIN, SHRT_MAX, kind)) kind = 0;
      if (g.code == 9) e.text = g.text;
      if (g.code == 46) e.scale = g.value;
      if (g.code == 44) e.x = g.value;
      if (g.code == 45) e.y = g.value;
      if (g.code == 50) e.rotation = g.value * 3.14159265358979323846 / 180;
    }
    e.absolute = (kind & 1) != 0;
    if ((kind & 2) != 0 && !e.text.empty() && e.scale > 0) elements.push_back(std::move(e));
  }
  return elements;
}

// Text style: 70 flags (1 shape file, 4 vertical), 40 the fixed height, 41 the width factor, 50 the
// obliquing angle, 71 the generation flags, 42 the height used last, 3 and 4 the font files.
Acad::ErrorStatus AcDbTextStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeRecordStart(filer, u"AcDbTextStyleTableRecord", getName(),
                   Adesk::Int16(boolFlag(mShapeFile, 1) | boolFlag(mVertical, 4)));
  filer->writeDouble(AcDb::kDxfTxtSize, mTextSize);
  filer->writeDouble(AcDb::DxfCode(41), mXScale);
  rvdb::dxfOutDegrees(filer, AcDb::kDxfAngle, mOblique);
  filer->writeInt16(AcDb::DxfCode(71), Adesk::Int16(mFlagBits));
  filer->writeDouble(AcDb::DxfCode(42), mPriorSize);
  filer->writeString(AcDb::kDxfDescription, mFileName.c_str());
  filer->writeString(AcDb::DxfCode(4), mBigFontFileName.c_str());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbTextStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  Adesk::Int16 flags = 0, generation = 0;
  double size = 0, xScale = 1, oblique = 0, prior = mPriorSize;
  std::u16string font, bigFont;
  Acad::ErrorStatus es = dxfInRecord(filer, u"AcDbTextStyleTableRecord", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 70: flags = rb.resval.rint; break;
      case 40: size = rb.resval.rreal; break;
      case 41: xScale = rb.resval.rreal; break;
      case 50: oblique = rvdb::dxfInRadians(filer, rb); break;
      case 71: generation = rb.resval.rint; break;
      case 42: prior = rb.resval.rreal; break;
      case 3: font = dxfText(rb); break;
      case 4: bigFont = dxfText(rb); break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  if (size < 0 || !(xScale > 0))
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid text style (group code %d)", size < 0 ? 40 : 41);
  mShapeFile = (flags & 1) != 0;
  mVertical = (flags & 4) != 0;
  mTextSize = size;
  mXScale = xScale;
  mOblique = oblique;
  // Only backward and upside down mean anything: other bits are not kept, as the drawing file keeps none.
  mFlagBits = Adesk::UInt8(generation & kGenerationFlags);
  mPriorSize = prior;
  mFileName = font;
  mBigFontFileName = bigFont;
  return Acad::eOk;
}

// Dimension style: 40 the overall scale, 41 the arrow size, 140 the text height, 340 the text style,
// 341 the leaders' arrowhead block; every other group of the record (its flags 70 among them) is kept
// as read and written back after the name.
Acad::ErrorStatus AcDbDimStyleTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  // Flags other than none are the first of the kept groups.
  const std::vector<rvdb::DxfKeptGroup> kept = rvdb::dxfKeptGroups(mDxfGroups);
  if (kept.empty() || kept.front().code != 70) writeRecordStart(filer, u"AcDbDimStyleTableRecord", getName(), 0);
  else {
    filer->writeString(AcDb::kDxfSubclass, u"AcDbDimStyleTableRecord");
    filer->writeString(AcDb::kDxfSymbolTableName, getName());
  }
  es = rvdb::dxfOutKeptGroups(filer, mDxfGroups, database());
  if (es != Acad::eOk) return es;
  filer->writeDouble(AcDb::kDxfReal, mDimscale);
  filer->writeDouble(AcDb::DxfCode(41), mDimasz);
  filer->writeDouble(AcDb::DxfCode(140), mDimtxt);
  if (!mDimtxsty.isNull()) filer->writeObjectId(AcDb::kDxfHardPointerId, mDimtxsty);
  if (!mDimldrblk.isNull()) filer->writeObjectId(AcDb::DxfCode(341), mDimldrblk);
  return filer->filerStatus();
}

bool AcDbDimStyleTableRecord::isKeptDxfCode(int code) {
  return code != AcDb::kDxfSymbolTableName && code != 40 && code != 41 && code != 140 && code != 340 && code != 341 &&
         (!rvdb::dxfStructuralCode(code) || (code >= 342 && code <= 349));
}

Acad::ErrorStatus AcDbDimStyleTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  double scale = mDimscale, arrow = mDimasz, text = mDimtxt;
  AcDbObjectId style, leaderArrow;
  AcDbDxfFiler kept(database());
  bool flagsRead = false;
  int pointCode = 0;
  Acad::ErrorStatus es = dxfInRecord(filer, u"AcDbDimStyleTableRecord", [&](const resbuf& rb) {
    if (rb.restype == 341) leaderArrow = rvdb::dxfId(rb);
    if (rb.restype == 40) scale = rb.resval.rreal;
    if (rb.restype == 41) arrow = rb.resval.rreal;
    if (rb.restype == 140) text = rb.resval.rreal;
    if (rb.restype == 340) style = rvdb::dxfId(rb);
    // The first 70 is the record's flags (later ones are variables, DIMTFILLCLR's): none is what the host
    // writes of its own styles, nothing to keep.
    const bool noFlags = rb.restype == 70 && !flagsRead && rb.resval.rint == 0;
    flagsRead = flagsRead || rb.restype == 70;
    // A dimension style holds no point: a coordinate's group is a damaged one, which would be written
    // back as no value of its form.
    const int tens = rb.restype % 100;
    if (AcDbResbuf::kindOfCode(rb.restype) == AcDbResbuf::ValueKind::kPoint ||
        (rb.restype < 240 && tens >= 10 && tens <= 39)) {
      if (pointCode == 0) pointCode = rb.restype;
      return;
    }
    if (isKeptDxfCode(rb.restype) && !noFlags) rvdb::dxfCopyGroup(&kept, rb);
  });
  if (es != Acad::eOk) return es;
  if (pointCode != 0)
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid dimension style (group code %d)", pointCode);
  mDimscale = scale;
  mDimasz = arrow;
  mDimtxt = text;
  mDimtxsty = style;
  mDimldrblk = leaderArrow;
  mDxfGroups = kept.text();
  return Acad::eOk;
}

// View port: 10 and 11 the corners of its tile, 12 the view centre, 16 the view direction, 17 the
// target, 40 the view height, 41 the aspect ratio (width over height), 51 the twist.
Acad::ErrorStatus AcDbViewportTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeRecordStart(filer, u"AcDbViewportTableRecord", getName(), 0);
  filer->writePoint2d(AcDb::DxfCode(10), mLowerLeft);
  filer->writePoint2d(AcDb::DxfCode(11), mUpperRight);
  filer->writePoint2d(AcDb::DxfCode(12), centerPoint());
  filer->writeVector3d(AcDb::DxfCode(16), viewDirection());
  filer->writePoint3d(AcDb::DxfCode(17), target());
  filer->writeDouble(AcDb::kDxfReal, height());
  rvdb::dxfOutScaled(filer, 41, width(), height());
  rvdb::dxfOutDegrees(filer, 51, viewTwist());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewportTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  AcGePoint2d center = centerPoint();
  AcGeVector3d dir = viewDirection();
  AcGePoint3d target = this->target();
  double h = height(), twist = viewTwist();
  std::u16string ratioText;
  double ratio = -1;
  AcGePoint2d lowerLeft(0, 0), upperRight(1, 1);
  Acad::ErrorStatus es = dxfInRecord(filer, u"AcDbViewportTableRecord", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: lowerLeft.set(rb.resval.rpoint[0], rb.resval.rpoint[1]); break;
      case 11: upperRight.set(rb.resval.rpoint[0], rb.resval.rpoint[1]); break;
      case 12: center.set(rb.resval.rpoint[0], rb.resval.rpoint[1]); break;
      case 16: dir = dxfVector(rb); break;
      case 17: target = dxfPoint(rb); break;
      case 40: h = rb.resval.rreal; break;
      case 41:
        ratio = rb.resval.rreal;
        ratioText = filer->groupText();
        break;
      case 51: twist = rvdb::dxfInRadians(filer, rb); break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  setCenterPoint(center);
  setViewDirection(dir);
  setTarget(target);
  setHeight(h);
  // The width is the ratio times the height, read at the precision it was written with.
  if (ratio >= 0) setWidth(rvdb::dxfScaledText(ratioText.c_str(), ratio, h));
  setViewTwist(twist);
  setLowerLeftCorner(lowerLeft);
  setUpperRightCorner(upperRight);
  return Acad::eOk;
}

// View: 40 the height, 10 the centre, 41 the width, 11 the view direction, 12 the target, 50 the twist.
Acad::ErrorStatus AcDbViewTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeRecordStart(filer, u"AcDbViewTableRecord", getName(), 0);
  filer->writeDouble(AcDb::kDxfReal, height());
  filer->writePoint2d(AcDb::kDxfXCoord, centerPoint());
  filer->writeDouble(AcDb::DxfCode(41), width());
  filer->writeVector3d(AcDb::DxfCode(11), viewDirection());
  filer->writePoint3d(AcDb::DxfCode(12), target());
  rvdb::dxfOutDegrees(filer, AcDb::kDxfAngle, viewTwist());
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbViewTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  AcGePoint2d center = centerPoint();
  AcGeVector3d dir = viewDirection();
  AcGePoint3d target = this->target();
  double h = height(), w = width(), twist = viewTwist();
  Acad::ErrorStatus es = dxfInRecord(filer, u"AcDbViewTableRecord", [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: center.set(rb.resval.rpoint[0], rb.resval.rpoint[1]); break;
      case 11: dir = dxfVector(rb); break;
      case 12: target = dxfPoint(rb); break;
      case 40: h = rb.resval.rreal; break;
      case 41: w = rb.resval.rreal; break;
      case 50: twist = rvdb::dxfInRadians(filer, rb); break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  setCenterPoint(center);
  setViewDirection(dir);
  setTarget(target);
  setHeight(h);
  setWidth(w);
  setViewTwist(twist);
  return Acad::eOk;
}

// UCS: 10 the origin, 11 and 12 the X and Y axes.
Acad::ErrorStatus AcDbUCSTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeRecordStart(filer, u"AcDbUCSTableRecord", getName(), 0);
  filer->writePoint3d(AcDb::kDxfXCoord, mOrigin);
  filer->writeVector3d(AcDb::DxfCode(11), mXAxis);
  filer->writeVector3d(AcDb::DxfCode(12), mYAxis);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbUCSTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  AcGePoint3d origin = mOrigin;
  AcGeVector3d x = mXAxis, y = mYAxis;
  Acad::ErrorStatus es = dxfInRecord(filer, u"AcDbUCSTableRecord", [&](const resbuf& rb) {
    if (rb.restype == 10) origin = dxfPoint(rb);
    if (rb.restype == 11) x = dxfVector(rb);
    if (rb.restype == 12) y = dxfVector(rb);
  });
  if (es != Acad::eOk) return es;
  mOrigin = origin;
  mXAxis = x;
  mYAxis = y;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbRegAppTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeRecordStart(filer, u"AcDbRegAppTableRecord", getName(), 0);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRegAppTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  return dxfInRecord(filer, u"AcDbRegAppTableRecord", [](const resbuf&) {});
}

// Block: the name and the flags (1 anonymous). Its origin and description are groups of the block's
// start (BLOCK), which the drawing's writer and reader handle with the block's entities.
Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbSymbolTableRecord::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeRecordStart(filer, u"AcDbBlockTableRecord", getName(), 0);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfInFields(AcDbDxfFiler* filer) {
  return dxfInRecord(filer, u"AcDbBlockTableRecord", [](const resbuf&) {});
}

// --- dictionaries and xrecords ----------------------------------------------------------------

// 280 whether the entries are owned hard, 281 the cloning of duplicates, then each entry as its name
// (3) and its object (360 hard owned, 350 soft owned).
Acad::ErrorStatus AcDbDictionary::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbDictionary");
  filer->writeInt16(AcDb::kDxfInt8, mHard ? 1 : 0);
  filer->writeInt16(AcDb::DxfCode(281), Adesk::Int16(mMergeStyle));
  for (const Entry& e : mEntries) {
    // An entry whose object a damaged file's handle did not name is no entry for other readers.
    if (e.id.isNull() || e.id.isErased()) continue;
    filer->writeString(AcDb::DxfCode(3), e.name.c_str());
    filer->writeObjectId(mHard ? AcDb::kDxfHardOwnershipId : AcDb::kDxfSoftOwnershipId, e.id);
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, u"AcDbDictionary");
  if (es != Acad::eOk) return es;
  bool hard = false;
  Adesk::Int16 merge = Adesk::Int16(AcDb::kDrcIgnore);
  std::vector<Entry> entries;
  std::u16string name;
  bool named = false;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 280: hard = rb.resval.rint != 0; break;
      case 281: merge = rb.resval.rint; break;
      case 3:
        name = dxfText(rb);
        named = true;
        break;
      case 350:
      case 360:
        // An object without its name before it is no entry.
        if (named) entries.push_back({name, rvdb::dxfId(rb)});
        named = false;
        break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return acdbCompareNames(a.name.c_str(), b.name.c_str()) < 0; });
  mEntries = std::move(entries);
  mHard = hard;
  mMergeStyle = AcDb::DuplicateRecordCloning(merge);
  return Acad::eOk;
}

// 280 the cloning of duplicates, then the data's groups as they are.
Acad::ErrorStatus AcDbXrecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbXrecord");
  filer->writeInt16(AcDb::kDxfInt8, Adesk::Int16(mMergeStyle));
  for (const resbuf* rb = mData; rb; rb = rb->rbnext) filer->writeResBuf(*rb);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbXrecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dxfInFields(filer);
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, u"AcDbXrecord");
  if (es != Acad::eOk) return es;
  Adesk::Int16 merge = Adesk::Int16(mMergeStyle);
  resbuf* head = nullptr;
  resbuf** tail = &head;
  bool first = true;
  resbuf rb;
  // Everything to the end of the object is data; the merge flag comes first when it is there.
  while (filer->readResBuf(&rb) == Acad::eOk) {
    if (rb.restype == AcDb::kDxfStart) {
      filer->pushBackItem();
      break;
    }
    if (first && rb.restype == 280) {
      merge = rb.resval.rint;
      first = false;
      continue;
    }
    first = false;
    *tail = rvdb::dxfResbufCopy(rb);
    if (*tail) tail = &(*tail)->rbnext;
  }
  if (filer->filerStatus() != Acad::eOk) {
    acutRelRb(head);
    return filer->filerStatus();
  }
  acutRelRb(mData);
  mData = head;
  mMergeStyle = AcDb::DuplicateRecordCloning(merge);
  return Acad::eOk;
}
