// The DXF groups of the dimensions: the dimension of DXF files (DIMENSION), which other readers draw
// by its anonymous block, then each dimension's fields as typed groups, so that it reads back whole.
// A file's dimension without those fields is read from its groups.
#include <cmath>

#include "DbDxf.h"
#include "DbImpl.h"
#include "dbdim.h"
#include "dbsymtb.h"

namespace {
enum DimensionKind : Adesk::Int16 {
  kDimensionRotated = 0,
  kDimensionAligned = 1,
  kDimensionAngular = 2,
  kDimensionDiameter = 3,
  kDimensionRadius = 4,
  kDimensionAngular3Point = 5,
  kDimensionOrdinate = 6,
  kDimensionArc = 8
};
constexpr Adesk::Int16 kDimensionKindMask = 0x0F, kDimensionDrawnByBlock = 32, kDimensionOrdinateX = 64,
                       kDimensionUserText = 128;

// The kind group 70 gives a dimension of the class (a file's class is known by its subclass markers:
// one whose kind is another's has a damaged marker, and is not read as the class it names); -1 for a
// class of none of the kinds, which DXF cannot hold as a dimension.
constexpr Adesk::Int16 kDimensionNoKind = -1;
Adesk::Int16 dimensionKindOf(const AcDbDimension* d) {
  if (AcDbRotatedDimension::cast(d)) return kDimensionRotated;
  if (AcDbAlignedDimension::cast(d)) return kDimensionAligned;
  if (AcDb2LineAngularDimension::cast(d)) return kDimensionAngular;
  if (AcDbDiametricDimension::cast(d)) return kDimensionDiameter;
  if (AcDbRadialDimension::cast(d)) return kDimensionRadius;
  if (AcDb3PointAngularDimension::cast(d)) return kDimensionAngular3Point;
  if (AcDbOrdinateDimension::cast(d)) return kDimensionOrdinate;
  if (AcDbArcDimension::cast(d)) return kDimensionArc;
  return kDimensionNoKind;
}

// The block the drawing's DXF writer draws the dimension by (none outside a drawing being written).
std::u16string dimensionBlockOf(const AcDbObject* dimension) {
  AcDbDatabase* db = dimension->database();
  if (!db) return {};
  const auto& markers = db->impl()->dxfMarkers;
  auto it = markers.find(dimension->handle().value());
  return it == markers.end() ? std::u16string() : it->second.block;
}

std::u16string dimensionStyleName(const AcDbObjectId& id) {
  auto* rec = id.stub() && !id.isErased() ? AcDbSymbolTableRecord::cast(id.stub()->object) : nullptr;
  return rec ? rec->getName() : u"";
}

Acad::ErrorStatus dimensionInvalid(AcDbDxfFiler* filer, const ACHAR* what, int code) {
  return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid %s (group code %d)", what, code);
}
// The groups after the dimension's of a dimension to a point of a circle: 15 the chord point, 40 the
// leader's length, under `marker`; and their reader.
void dimensionChordOut(AcDbDxfFiler* filer, const ACHAR* marker, const AcGePoint3d& chord, double leader) {
  filer->writeString(AcDb::kDxfSubclass, marker);
  filer->writePoint3d(AcDb::DxfCode(15), chord);
  filer->writeDouble(AcDb::kDxfReal, leader);
}

Acad::ErrorStatus dimensionChordIn(AcDbDxfFiler* filer, const ACHAR* marker, AcGePoint3d& chord, double& leader) {
  Acad::ErrorStatus es = rvdb::dxfSeekSubclass(filer, marker);
  if (es != Acad::eOk) return es;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == 15) chord = rvdb::dxfPoint(rb);
    if (rb.restype == 40) leader = rb.resval.rreal;
  });
  if (es == Acad::eOk && !std::isfinite(leader)) return dimensionInvalid(filer, u"leader length", 40);
  return es;
}
}  // namespace

Acad::ErrorStatus AcDbDimension::dxfOutDimension(AcDbDxfFiler* filer, Adesk::Int16 kind,
                                                 const AcGePoint3d& definition) const {
  if (kind < 0)
    return filer->setError(Acad::eInvalidInput, u"\nError: the dimension class %s is of no DXF dimension kind",
                           isA()->name());
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  const std::u16string block = dimensionBlockOf(this);
  filer->writeString(AcDb::kDxfSubclass, u"AcDbDimension");
  filer->writeInt16(AcDb::kDxfInt8, 0);
  filer->writeString(AcDb::kDxfSymbolTableName, block.c_str());
  filer->writePoint3d(AcDb::kDxfXCoord, definition);
  // A file's text middle stays as read while the dimension is (its writer placed the text there).
  const AcGePoint3d text = rvdbDimensionPicture(this).isNull() ? textPosition() : mTextPosition;
  filer->writePoint3d(AcDb::DxfCode(11), rvdb::dxfToOcs(text, mNormal));
  const Adesk::Int16 flags = Adesk::Int16(kind | (block.empty() ? 0 : kDimensionDrawnByBlock) |
                                          (mDefaultTextPosition ? 0 : kDimensionUserText));
  filer->writeInt16(AcDb::kDxfInt16, flags);
  filer->writeString(AcDb::kDxfText, mText.c_str());
  if (mTextRotation != 0) rvdb::dxfOutDegrees(filer, 53, mTextRotation);
  if (mHorizontalRotation != 0) rvdb::dxfOutDegrees(filer, 51, mHorizontalRotation);
  if (!(mNormal.x == 0 && mNormal.y == 0 && mNormal.z == 1)) filer->writeVector3d(AcDb::kDxfNormalX, mNormal);
  const std::u16string style = dimensionStyleName(mStyle);
  if (!style.empty()) filer->writeString(AcDb::DxfCode(3), style.c_str());
  for (const resbuf* rb = mKeptGroups; rb; rb = rb->rbnext) filer->writeResBuf(*rb);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbDimension::dxfInDimension(AcDbDxfFiler* filer, AcGePoint3d& definition, Adesk::Int16* kind) {
  Acad::ErrorStatus es = rvdb::dxfSeekSubclass(filer, u"AcDbDimension");
  if (es != Acad::eOk) return es;
  AcGePoint3d text;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  Adesk::Int16 flags = 0;
  double rotation = 0, horizontal = 0;
  std::u16string shown, style;
  bool hasStyle = false;
  resbuf* kept = nullptr;
  resbuf** keptEnd = &kept;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: definition = rvdb::dxfPoint(rb); break;
      case 11: text = rvdb::dxfPoint(rb); break;
      case 70: flags = rb.resval.rint; break;
      case 1: shown = rvdb::dxfText(rb); break;
      case 53: rotation = rvdb::dxfInRadians(filer, rb); break;
      case 51: horizontal = rvdb::dxfInRadians(filer, rb); break;
      case 210: normal = rvdb::dxfVector(rb); break;
      case 3:
        style = rvdb::dxfText(rb);
        hasStyle = true;
        break;
      case 2: break;    // the block: the drawing's DXF reader takes it
      case 280: break;  // the subclass's version, which the writer gives
      default:
        *keptEnd = rvdb::dxfResbufCopy(rb);
        if (*keptEnd) keptEnd = &(*keptEnd)->rbnext;
        break;
    }
  });
  if (es != Acad::eOk || !(normal.length() > 0)) acutRelRb(kept);
  if (es != Acad::eOk) return es;
  if (!(normal.length() > 0)) return dimensionInvalid(filer, u"normal", 210);
  // Files before R2018 give an arc length dimension the kind of an angular one by three points.
  const bool olderArc =
      (flags & kDimensionKindMask) == kDimensionAngular3Point && dimensionKindOf(this) == kDimensionArc;
  if ((flags & kDimensionKindMask) != dimensionKindOf(this) && !olderArc) {
    acutRelRb(kept);
    return filer->setError(Acad::eBadDxfSequence, u"\nError: a dimension of kind %d under the marker of %s",
                           int(flags & kDimensionKindMask), isA()->name());
  }
  if (kind) *kind = flags;
  acutRelRb(mKeptGroups);
  mKeptGroups = kept;
  mNormal = normal.normal();
  mTextPosition = rvdb::dxfFromOcs(text, mNormal);
  mDefaultTextPosition = (flags & kDimensionUserText) == 0;
  // "<>" and an empty text both show the measurement.
  mText = shown;
  mTextRotation = rotation;
  mHorizontalRotation = horizontal;
  if (hasStyle) {
    AcDbDatabase* db = databaseToUse();
    mStyle = db ? db->impl()->recordNamed(AcDbDatabaseImpl::kDimStyleTable, style.c_str()) : AcDbObjectId::kNull;
  }
  return Acad::eOk;
}

// --- aligned and rotated ------------------------------------------------------------------------

Acad::ErrorStatus AcDbAlignedDimension::dxfOutAligned(AcDbDxfFiler* filer, Adesk::Int16 kind,
                                                      const double* rotation) const {
  Acad::ErrorStatus es = dxfOutDimension(filer, kind, mDimLine);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbAlignedDimension");
  filer->writePoint3d(AcDb::DxfCode(13), mXLine1);
  filer->writePoint3d(AcDb::DxfCode(14), mXLine2);
  if (mOblique != 0) rvdb::dxfOutDegrees(filer, 52, mOblique);
  if (rotation) rvdb::dxfOutDegrees(filer, AcDb::kDxfAngle, *rotation);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbAlignedDimension::dxfInAligned(AcDbDxfFiler* filer, double* rotation) {
  AcGePoint3d definition;
  Acad::ErrorStatus es = dxfInDimension(filer, definition);
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, u"AcDbAlignedDimension");
  if (es != Acad::eOk) return es;
  AcGePoint3d first, second;
  double oblique = 0;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == 13) first = rvdb::dxfPoint(rb);
    if (rb.restype == 14) second = rvdb::dxfPoint(rb);
    if (rb.restype == 52) oblique = rvdb::dxfInRadians(filer, rb);
    if (rb.restype == 50 && rotation) *rotation = rvdb::dxfInRadians(filer, rb);
  });
  if (es != Acad::eOk) return es;
  mXLine1 = first;
  mXLine2 = second;
  mDimLine = definition;
  mOblique = oblique;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbAlignedDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = dxfOutAligned(filer, kDimensionAligned);
  return es == Acad::eOk ? rvdb::dxfOutEntityDwgFields(this, filer, u"AcDbAlignedDimension") : es;
}

Acad::ErrorStatus AcDbAlignedDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  // A file that holds only the fields (the form this host wrote before) is read from them.
  if (es != Acad::eOk || rvdb::dxfAtDwgFields(filer, u"AcDbAlignedDimension")) return es;
  return dxfInAligned(filer);
}

Acad::ErrorStatus AcDbRotatedDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = dxfOutAligned(filer, kDimensionRotated, &mRotation);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbRotatedDimension");
  return rvdb::dxfOutEntityDwgFields(this, filer, u"AcDbRotatedDimension");
}

Acad::ErrorStatus AcDbRotatedDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk || rvdb::dxfAtDwgFields(filer, u"AcDbRotatedDimension")) return es;
  double rotation = 0;
  es = dxfInAligned(filer, &rotation);
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, u"AcDbRotatedDimension");
  if (es != Acad::eOk) return es;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == 50) rotation = rvdb::dxfInRadians(filer, rb);
  });
  if (es != Acad::eOk) return es;
  if (!std::isfinite(rotation)) return dimensionInvalid(filer, u"rotation", 50);
  mRotation = rotation;
  return Acad::eOk;
}

// --- radial and diametric ------------------------------------------------------------------------

Acad::ErrorStatus RvDbChordDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = dxfOutDimension(filer, dimensionKindOf(this), mBehind);
  if (es != Acad::eOk) return es;
  dimensionChordOut(filer, isA()->name(), mChord, mLeader);
  return rvdb::dxfOutEntityDwgFields(this, filer, isA()->name());
}

Acad::ErrorStatus RvDbChordDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk || rvdb::dxfAtDwgFields(filer, isA()->name())) return es;
  AcGePoint3d behind, chord;
  double leader = 0;
  es = dxfInDimension(filer, behind);
  if (es == Acad::eOk) es = dimensionChordIn(filer, isA()->name(), chord, leader);
  if (es != Acad::eOk) return es;
  mBehind = behind;
  mChord = chord;
  mLeader = leader;
  return Acad::eOk;
}

// --- angular, ordinate and arc length ------------------------------------------------------------

Acad::ErrorStatus RvDbBlockDrawnDimension::dxfOutFields(AcDbDxfFiler* filer) const {
  size_t definition = 0;
  for (size_t k = 0; k < mCodes.size(); ++k)
    if (mCodes[k] == 10) definition = k;
  Acad::ErrorStatus es = dxfOutDimension(
      filer, dimensionKindOf(this) < 0 ? kDimensionNoKind : Adesk::Int16(dimensionKindOf(this) | kindFlags()),
      mPoints[definition]);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, isA()->name());
  for (int code = 11; code <= 17; ++code)
    for (size_t k = 0; k < mCodes.size(); ++k)
      if (mCodes[k] == code) filer->writePoint3d(AcDb::DxfCode(code), mPoints[k]);
  dxfOutExtra(filer);
  return rvdb::dxfOutEntityDwgFields(this, filer, isA()->name());
}

Acad::ErrorStatus RvDbBlockDrawnDimension::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  const ACHAR* marker = isA()->name();
  if (es != Acad::eOk || rvdb::dxfAtDwgFields(filer, marker)) return es;
  std::vector<AcGePoint3d> points(mPoints.size());
  AcGePoint3d definition;
  Adesk::Int16 flags = 0;
  es = dxfInDimension(filer, definition, &flags);
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, marker);
  if (es == Acad::eOk)
    es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
      for (size_t k = 0; k < mCodes.size(); ++k)
        if (mCodes[k] != 10 && rb.restype == mCodes[k]) {
          points[k] = rvdb::dxfPoint(rb);
          return;
        }
      dxfInExtra(rb);
    });
  if (es != Acad::eOk) return es;
  for (size_t k = 0; k < mCodes.size(); ++k) mPoints[k] = mCodes[k] == 10 ? definition : points[k];
  setKindFlags(flags);
  return Acad::eOk;
}

Adesk::Int16 AcDbOrdinateDimension::kindFlags() const { return mXAxis ? kDimensionOrdinateX : 0; }
void AcDbOrdinateDimension::setKindFlags(Adesk::Int16 flags) { mXAxis = (flags & kDimensionOrdinateX) != 0; }

void AcDbArcDimension::dxfOutExtra(AcDbDxfFiler* filer) const {
  filer->writeDouble(AcDb::DxfCode(40), mStartParam);
  filer->writeDouble(AcDb::DxfCode(41), mEndParam);
  filer->writeInt16(AcDb::DxfCode(70), mPartial);
  filer->writeInt16(AcDb::DxfCode(71), mHasLeader);
}

void AcDbArcDimension::dxfInExtra(const resbuf& rb) {
  if (rb.restype == 40) mStartParam = rb.resval.rreal;
  if (rb.restype == 41) mEndParam = rb.resval.rreal;
  if (rb.restype == 70) mPartial = rb.resval.rint;
  if (rb.restype == 71) mHasLeader = rb.resval.rint;
}
