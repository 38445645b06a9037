// The DXF groups of the host's standard entities, as DXF files hold them, so that other programs read
// the drawing's lines, arcs, circles, points, texts, polylines, faces and infinite lines. Writers put
// the groups in the usual order; readers take a subclass's groups in any order and pass over those
// they do not know, as DXF readers do. Points of planar entities are in their object coordinate
// system, angles in degrees; every real reads back as the double it was written from.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DbDxf.h"
#include "DbHatchPattern.h"
#include "DbImpl.h"
#include "dbelipse.h"
#include "dbhatch.h"
#include "dbents.h"
#include "dbminsert.h"
#include "dbmtext.h"
#include "dbspline.h"
#include "dbpl.h"
#include "dbsymtb.h"

namespace {
using rvdb::dxfPoint;
using rvdb::dxfVector;

constexpr double kDxfFilePiOver180 = 3.14159265358979323846 / 180;

bool isZAxis(const AcGeVector3d& n) { return n.x == 0 && n.y == 0 && n.z == 1; }

// Thickness and normal are written only when they differ from their defaults (0 and world Z).
void writeThickness(AcDbDxfFiler* filer, double thickness) {
  if (thickness != 0) filer->writeDouble(AcDb::kDxfThickness, thickness);
}
void writeNormal(AcDbDxfFiler* filer, const AcGeVector3d& normal) {
  if (!isZAxis(normal)) filer->writeVector3d(AcDb::kDxfNormalX, normal);
}

// A normal read from a file: a zero vector is damage (the entity's plane would be undefined).
Acad::ErrorStatus checkNormal(AcDbDxfFiler* filer, const AcGeVector3d& normal) {
  if (normal.length() > 0) return Acad::eOk;
  return filer->setError(Acad::eInvalidDxfCode, u"\nError: zero normal (group code %d)", AcDb::kDxfNormalX);
}

Acad::ErrorStatus invalid(AcDbDxfFiler* filer, const ACHAR* what, int code) {
  return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid %s (group code %d)", what, code);
}

// Starts an entity's reader: the host entity's groups, then the class's marker.
Acad::ErrorStatus readStart(AcDbEntity* entity, AcDbDxfFiler* filer, const ACHAR* subclass) {
  Acad::ErrorStatus es = entity->AcDbEntity::dxfInFields(filer);
  if (es != Acad::eOk) return es;
  return rvdb::dxfSeekSubclass(filer, subclass);
}

std::u16string recordNameOf(const AcDbObjectId& id) {
  auto* rec = id.stub() ? AcDbSymbolTableRecord::cast(id.stub()->object) : nullptr;
  return rec ? rec->getName() : u"";
}

// The text style of that name in the entity's database (null when there is none).
AcDbObjectId textStyleNamed(const AcDbObject* obj, const std::u16string& name) {
  AcDbDatabase* db = obj->database();
  AcDbTextStyleTable* table = nullptr;
  if (!db || db->getTextStyleTable(table) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  table->getAt(name.c_str(), id);
  table->close();
  return id;
}
}  // namespace

// --- line -------------------------------------------------------------------------------------

Acad::ErrorStatus AcDbLine::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbLine");
  writeThickness(filer, mThickness);
  filer->writePoint3d(AcDb::kDxfXCoord, mStart);
  filer->writePoint3d(AcDb::DxfCode(11), mEnd);
  writeNormal(filer, mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbLine::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbLine");
  if (es != Acad::eOk) return es;
  AcGePoint3d start, end;
  double thickness = 0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: start = dxfPoint(rb); break;
      case 11: end = dxfPoint(rb); break;
      case 39: thickness = rb.resval.rreal; break;
      case 210: normal = dxfVector(rb); break;
      default: break;
    }
  });
  if (es == Acad::eOk) es = checkNormal(filer, normal);
  if (es != Acad::eOk) return es;
  mStart = start;
  mEnd = end;
  mThickness = thickness;
  mNormal = normal;
  return Acad::eOk;
}

// --- circle and arc ---------------------------------------------------------------------------

namespace {
// The groups of the circle subclass that circles and arcs share.
struct DxfCircle {
  AcGePoint3d center;  // in the object coordinate system
  double radius = 0, thickness = 0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
};

void writeCircle(AcDbDxfFiler* filer, const AcGePoint3d& center, double radius, double thickness,
                 const AcGeVector3d& normal) {
  filer->writeString(AcDb::kDxfSubclass, u"AcDbCircle");
  writeThickness(filer, thickness);
  filer->writePoint3d(AcDb::kDxfXCoord, rvdb::dxfToOcs(center, normal));
  filer->writeDouble(AcDb::kDxfReal, radius);
  writeNormal(filer, normal);
}

Acad::ErrorStatus readCircle(AcDbEntity* entity, AcDbDxfFiler* filer, DxfCircle& c) {
  Acad::ErrorStatus es = readStart(entity, filer, u"AcDbCircle");
  if (es != Acad::eOk) return es;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: c.center = dxfPoint(rb); break;
      case 40: c.radius = rb.resval.rreal; break;
      case 39: c.thickness = rb.resval.rreal; break;
      case 210: c.normal = dxfVector(rb); break;
      default: break;
    }
  });
  if (es == Acad::eOk) es = checkNormal(filer, c.normal);
  if (es == Acad::eOk && c.radius < 0) es = invalid(filer, u"radius", 40);
  return es;
}
}  // namespace

Acad::ErrorStatus AcDbCircle::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeCircle(filer, mCenter, mRadius, mThickness, mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbCircle::dxfInFields(AcDbDxfFiler* filer) {
  DxfCircle c;
  Acad::ErrorStatus es = readCircle(this, filer, c);
  if (es != Acad::eOk) return es;
  mCenter = rvdb::dxfFromOcs(c.center, c.normal);
  mRadius = c.radius;
  mThickness = c.thickness;
  mNormal = c.normal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbArc::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  writeCircle(filer, mCenter, mRadius, mThickness, mNormal);
  filer->writeString(AcDb::kDxfSubclass, u"AcDbArc");
  rvdb::dxfOutDegrees(filer, AcDb::kDxfAngle, mStart);
  rvdb::dxfOutDegrees(filer, 51, mEnd);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbArc::dxfInFields(AcDbDxfFiler* filer) {
  DxfCircle c;
  Acad::ErrorStatus es = readCircle(this, filer, c);
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, u"AcDbArc");
  if (es != Acad::eOk) return es;
  double start = 0, end = 0;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == 50) start = rvdb::dxfInRadians(filer, rb);
    if (rb.restype == 51) end = rvdb::dxfInRadians(filer, rb);
  });
  if (es != Acad::eOk) return es;
  mCenter = rvdb::dxfFromOcs(c.center, c.normal);
  mRadius = c.radius;
  mThickness = c.thickness;
  mNormal = c.normal;
  // The angles as they stand, as the drawing file keeps them (the arc takes any angle by its direction).
  mStart = start;
  mEnd = end;
  return Acad::eOk;
}

// --- point ------------------------------------------------------------------------------------

Acad::ErrorStatus AcDbPoint::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbPoint");
  filer->writePoint3d(AcDb::kDxfXCoord, mPosition);
  writeThickness(filer, mThickness);
  writeNormal(filer, mNormal);
  if (mRotation != 0) rvdb::dxfOutDegrees(filer, AcDb::kDxfAngle, mRotation);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPoint::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbPoint");
  if (es != Acad::eOk) return es;
  AcGePoint3d position;
  double thickness = 0, rotation = 0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: position = dxfPoint(rb); break;
      case 39: thickness = rb.resval.rreal; break;
      case 210: normal = dxfVector(rb); break;
      case 50: rotation = rvdb::dxfInRadians(filer, rb); break;
      default: break;
    }
  });
  if (es == Acad::eOk) es = checkNormal(filer, normal);
  if (es != Acad::eOk) return es;
  mPosition = position;
  mThickness = thickness;
  mNormal = normal;
  mRotation = rotation;
  return Acad::eOk;
}

// --- ray and xline ----------------------------------------------------------------------------

Acad::ErrorStatus AcDbRay::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, isBothWays() ? u"AcDbXline" : u"AcDbRay");
  filer->writePoint3d(AcDb::kDxfXCoord, mBase);
  filer->writeVector3d(AcDb::DxfCode(11), mDir);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbRay::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, isBothWays() ? u"AcDbXline" : u"AcDbRay");
  if (es != Acad::eOk) return es;
  AcGePoint3d base;
  AcGeVector3d dir = mDir;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == 10) base = dxfPoint(rb);
    if (rb.restype == 11) dir = dxfVector(rb);
  });
  if (es != Acad::eOk) return es;
  if (!(dir.length() > 0)) return invalid(filer, u"direction", 11);
  mBase = base;
  mDir = dir;
  return Acad::eOk;
}

// --- face -------------------------------------------------------------------------------------

Acad::ErrorStatus AcDbFace::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbFace");
  for (int i = 0; i < 4; ++i) filer->writePoint3d(AcDb::DxfCode(10 + i), mPts[i]);
  filer->writeInt16(AcDb::kDxfInt16, Adesk::Int16(mInvisible));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbFace::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbFace");
  if (es != Acad::eOk) return es;
  AcGePoint3d pts[4];
  bool fourth = false;
  Adesk::Int16 invisible = 0;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype >= 10 && rb.restype <= 13) pts[rb.restype - 10] = dxfPoint(rb);
    if (rb.restype == 13) fourth = true;
    if (rb.restype == 70) invisible = rb.resval.rint;
  });
  if (es != Acad::eOk) return es;
  // A face written without its fourth corner is a triangle: the fourth is the third.
  if (!fourth) pts[3] = pts[2];
  for (int i = 0; i < 4; ++i) mPts[i] = pts[i];
  mInvisible = Adesk::UInt8(invisible & 0x0F);
  return Acad::eOk;
}

// --- text -------------------------------------------------------------------------------------

// The text's groups after the entity's: position and alignment point in the object coordinate system,
// height, text, rotation, width factor, obliquing, style, mirroring (71: 2 in X, 4 in Y) and horizontal
// justification (72). A text ends with a second marker of its class and the vertical justification
// (73), an attribute with its own subclass.
Acad::ErrorStatus AcDbText::dxfOutTextGroups(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbText");
  writeThickness(filer, mThickness);
  filer->writePoint3d(AcDb::kDxfXCoord, rvdb::dxfToOcs(mPosition, mNormal));
  filer->writeDouble(AcDb::kDxfTxtSize, mHeight);
  filer->writeString(AcDb::kDxfText, mText.c_str());
  if (mRotation != 0) rvdb::dxfOutDegrees(filer, AcDb::kDxfAngle, mRotation);
  if (mWidth != 1) filer->writeDouble(AcDb::DxfCode(41), mWidth);
  if (mOblique != 0) rvdb::dxfOutDegrees(filer, 51, mOblique);
  if (!mStyle.isNull()) filer->writeString(AcDb::kDxfTextStyleName, recordNameOf(mStyle).c_str());
  if (mMirror != 0) filer->writeInt16(AcDb::DxfCode(71), Adesk::Int16(mMirror));
  if (mHorz != AcDb::kTextLeft) filer->writeInt16(AcDb::DxfCode(72), mHorz);
  filer->writePoint3d(AcDb::DxfCode(11), rvdb::dxfToOcs(mAlignment, mNormal));
  writeNormal(filer, mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = dxfOutTextGroups(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbText");
  if (mVert != AcDb::kTextBase) filer->writeInt16(AcDb::DxfCode(73), mVert);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfInTextGroups(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbText");
  if (es != Acad::eOk) return es;
  AcGePoint3d position, alignment;
  bool hasAlignment = false;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  double thickness = 0, height = 0, rotation = 0, width = 1, oblique = 0;
  std::u16string text, style;
  bool hasStyle = false;
  Adesk::Int16 mirror = 0, horz = AcDb::kTextLeft, vert = AcDb::kTextBase;
  auto take = [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: position = dxfPoint(rb); break;
      case 11:
        alignment = dxfPoint(rb);
        hasAlignment = true;
        break;
      case 39: thickness = rb.resval.rreal; break;
      case 40: height = rb.resval.rreal; break;
      case 1: text = rvdb::dxfText(rb); break;
      case 50: rotation = rvdb::dxfInRadians(filer, rb); break;
      case 41: width = rb.resval.rreal; break;
      case 51: oblique = rvdb::dxfInRadians(filer, rb); break;
      case 7:
        style = rvdb::dxfText(rb);
        hasStyle = true;
        break;
      case 71: mirror = rb.resval.rint; break;
      case 72: horz = rb.resval.rint; break;
      // (An attribute's or its definition's 73 is the length of its field; 74 is its justification.)
      case 73:
        if (!isKindOf(AcDbAttribute::desc()) && !isKindOf(AcDbAttributeDefinition::desc())) vert = rb.resval.rint;
        break;
      case 210: normal = dxfVector(rb); break;
      default: break;
    }
  };
  es = rvdb::dxfReadSubclass(filer, take);
  if (es == Acad::eOk) es = checkNormal(filer, normal);
  if (es != Acad::eOk) return es;
  if (horz < AcDb::kTextLeft || horz > AcDb::kTextFit) return invalid(filer, u"horizontal justification", 72);
  if (vert < AcDb::kTextBase || vert > AcDb::kTextTop) return invalid(filer, u"vertical justification", 73);
  if (!(height >= 0)) return invalid(filer, u"height", 40);
  if (!(width > 0)) return invalid(filer, u"width factor", 41);
  mPosition = rvdb::dxfFromOcs(position, normal);
  mAlignment = hasAlignment ? rvdb::dxfFromOcs(alignment, normal) : mPosition;
  mNormal = normal;
  mThickness = thickness;
  mHeight = height;
  mText = text;
  mRotation = rotation;
  mWidth = width;
  mOblique = oblique;
  if (hasStyle) mStyle = textStyleNamed(this, style);
  mMirror = Adesk::UInt8(mirror & 0x06);
  mHorz = horz;
  mVert = vert;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = dxfInTextGroups(filer);
  if (es != Acad::eOk || !filer->atSubclassData(u"AcDbText")) return es;
  // The vertical justification follows the second marker.
  Adesk::Int16 vert = AcDb::kTextBase;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == 73) vert = rb.resval.rint;
  });
  if (es != Acad::eOk) return es;
  if (vert < AcDb::kTextBase || vert > AcDb::kTextTop) return invalid(filer, u"vertical justification", 73);
  mVert = vert;
  return Acad::eOk;
}

// --- the multi-line form of attributes ---------------------------------------------------------------

namespace {
// The codes an attribute keeps of its multi-line form: none of the object's frame, no subclass marker.
bool multilineCode(int code) { return !rvdb::dxfStructuralCode(code); }

// An attribute's (or a definition's) subclass holds 280 twice: its version before the tag, the lock of
// its position in the block after it.
void takeLock(const resbuf& rb, bool tagRead, bool& locked) {
  if (rb.restype == AcDb::kDxfInt8 && tagRead) locked = rb.resval.rint != 0;
}
}  // namespace

bool AcDbText::takeMultilineGroup(const resbuf& rb, bool& embedded, AcDbDxfFiler& kept) const {
  const int code = rb.restype;
  // Before the embedded object: the attribute's type (71), a group of no known use (72) and the
  // alignment point again (11).
  if (!embedded && code != AcDb::kDxfEmbeddedObjectStart && code != 71 && code != 72 && code != 11) return false;
  if (code == AcDb::kDxfEmbeddedObjectStart) embedded = true;
  rvdb::dxfCopyGroup(&kept, rb);
  return true;
}

Acad::ErrorStatus AcDbText::dxfOutMultiline(AcDbDxfFiler* filer) const {
  return mDxfMultiline.empty() ? filer->filerStatus() : rvdb::dxfOutKeptGroups(filer, mDxfMultiline, database());
}

bool AcDbText::embeddedText(AcDbMText& text) const {
  if (mDxfMultiline.empty()) return false;
  // The embedded object's groups are those of a multiline text's own subclass.
  AcDbDxfFiler kept(mDxfMultiline.c_str()), groups;
  groups.writeString(AcDb::kDxfSubclass, u"AcDbEntity");
  groups.writeString(AcDb::kDxfSubclass, u"AcDbMText");
  resbuf rb;
  bool embedded = false;
  while (kept.readResBuf(&rb) == Acad::eOk) {
    if (embedded) rvdb::dxfCopyGroup(&groups, rb);
    embedded = embedded || rb.restype == AcDb::kDxfEmbeddedObjectStart;
  }
  AcDbDxfFiler in(groups.text(), database());
  if (!embedded || text.dxfInFields(&in) != Acad::eOk) return false;
  if (!mStyle.isNull()) text.setTextStyle(mStyle);
  return true;
}

bool AcDbText::drawMultiline(AcGiWorldDraw* mode) const {
  AcDbMText text;
  if (!embeddedText(text)) return false;
  text.worldDraw(mode);
  return true;
}

void AcDbText::transformMultiline(const AcGeMatrix3d& xform) {
  AcDbMText text;
  AcDbDxfFiler written(database());
  if (!embeddedText(text) || text.transformBy(xform) != Acad::eOk || text.dxfOutFields(&written) != Acad::eOk) return;
  AcDbDxfFiler kept(mDxfMultiline.c_str(), database()), moved(database());
  resbuf rb;
  while (kept.readResBuf(&rb) == Acad::eOk && rb.restype != AcDb::kDxfEmbeddedObjectStart) {
    if (rb.restype == 11) moved.writePoint3d(AcDb::DxfCode(11), dxfPoint(rb).transformBy(xform));
    else rvdb::dxfCopyGroup(&moved, rb);
  }
  // The transformed text's own groups, after its subclass marker.
  moved.writeEmbeddedObjectStart();
  AcDbDxfFiler again(written.text(), database());
  bool own = false;
  while (again.readResBuf(&rb) == Acad::eOk) {
    if (own) rvdb::dxfCopyGroup(&moved, rb);
    own = own || (rb.restype == AcDb::kDxfSubclass && rvdb::dxfText(rb) == u"AcDbMText");
  }
  mDxfMultiline = moved.text();
}

namespace {
// The versions of an attribute's record (and its definition's) with what they add.
constexpr Adesk::UInt32 kAttributeVersionWithMultiline = 2, kAttributeVersionWithLock = 3;
}  // namespace

Adesk::UInt32 AcDbText::attributeVersionKnown() { return kAttributeVersionWithLock; }

Adesk::UInt32 AcDbText::attributeVersion() const {
  return mLockPosition ? kAttributeVersionWithLock : !mDxfMultiline.empty() ? kAttributeVersionWithMultiline : 1;
}

void AcDbText::dwgOutMultiline(AcDbDwgFiler* filer, Adesk::UInt32 version) const {
  if (version >= kAttributeVersionWithMultiline) filer->writeString(mDxfMultiline.c_str());
  if (version >= kAttributeVersionWithLock) filer->writeBool(mLockPosition);
}

Acad::ErrorStatus AcDbText::dwgInMultiline(AcDbDwgFiler* filer, Adesk::UInt32 version) {
  std::u16string groups;
  bool locked = false;
  if (version >= kAttributeVersionWithMultiline) {
    ACHAR* text = nullptr;
    filer->readString(&text);
    groups = text ? text : u"";
    std::free(text);
  }
  if (version >= kAttributeVersionWithLock) filer->readBool(&locked);
  if (filer->filerStatus() != Acad::eOk) return filer->filerStatus();
  // Written into DXF as it stands: whole groups, of codes an attribute keeps so. The second version is
  // written only for an attribute that has them.
  if (version == kAttributeVersionWithMultiline && groups.empty()) return Acad::eFilerError;
  if (!rvdb::dxfKeptGroupsSound(groups, multilineCode)) return Acad::eFilerError;
  mDxfMultiline = groups;
  mLockPosition = locked;
  return Acad::eOk;
}

// An attribute: the text's groups, then its own: 280 its version (0), 2 the tag, 70 the flags (1
// invisible) and 74 the vertical justification; then its multi-line form as the file gave it.
Acad::ErrorStatus AcDbAttribute::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = dxfOutTextGroups(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbAttribute");
  filer->writeInt16(AcDb::kDxfInt8, 0);
  filer->writeString(AcDb::kDxfAttributeTag, mTag.c_str());
  filer->writeInt16(AcDb::kDxfInt16, mInvisible ? 1 : 0);
  const AcDb::TextVertMode vert = verticalMode();
  if (vert != AcDb::kTextBase) filer->writeInt16(AcDb::DxfCode(74), Adesk::Int16(vert));
  if (mLockPosition) filer->writeInt16(AcDb::kDxfInt8, 1);
  return dxfOutMultiline(filer);
}

Acad::ErrorStatus AcDbAttribute::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = dxfInTextGroups(filer);
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, u"AcDbAttribute");
  if (es != Acad::eOk) return es;
  std::u16string tag;
  Adesk::Int16 flags = 0, vert = AcDb::kTextBase;
  AcDbDxfFiler multiline;
  bool embedded = false, tagRead = false, locked = false;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (takeMultilineGroup(rb, embedded, multiline)) return;
    if (rb.restype == 2) tag = rvdb::dxfText(rb);
    tagRead = tagRead || rb.restype == 2;
    if (rb.restype == 70) flags = rb.resval.rint;
    if (rb.restype == 74) vert = rb.resval.rint;
    takeLock(rb, tagRead, locked);
  });
  if (es != Acad::eOk) return es;
  if (vert < AcDb::kTextBase || vert > AcDb::kTextTop) return invalid(filer, u"vertical justification", 74);
  mTag = tag;
  mInvisible = (flags & 1) != 0;
  setVerticalMode(AcDb::TextVertMode(vert));
  mDxfMultiline = multiline.text();
  mLockPosition = locked;
  return Acad::eOk;
}

// An attribute definition: the text's groups, then its own: 280 its version (0), 3 the prompt, 2 the
// tag, 70 the flags (1 invisible, 2 constant, 4 verify, 8 preset) and 74 the vertical justification;
// then its multi-line form as the file gave it.
Acad::ErrorStatus AcDbAttributeDefinition::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = dxfOutTextGroups(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbAttributeDefinition");
  filer->writeInt16(AcDb::kDxfInt8, 0);
  filer->writeString(AcDb::DxfCode(3), mPrompt.c_str());
  filer->writeString(AcDb::kDxfAttributeTag, mTag.c_str());
  filer->writeInt16(AcDb::kDxfInt16, Adesk::Int16(mFlags));
  const AcDb::TextVertMode vert = verticalMode();
  if (vert != AcDb::kTextBase) filer->writeInt16(AcDb::DxfCode(74), Adesk::Int16(vert));
  if (mLockPosition) filer->writeInt16(AcDb::kDxfInt8, 1);
  return dxfOutMultiline(filer);
}

Acad::ErrorStatus AcDbAttributeDefinition::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = dxfInTextGroups(filer);
  if (es == Acad::eOk) es = rvdb::dxfSeekSubclass(filer, u"AcDbAttributeDefinition");
  if (es != Acad::eOk) return es;
  std::u16string tag, prompt;
  Adesk::Int16 flags = 0, vert = AcDb::kTextBase;
  AcDbDxfFiler multiline;
  bool embedded = false, tagRead = false, locked = false;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (takeMultilineGroup(rb, embedded, multiline)) return;
    if (rb.restype == 2) tag = rvdb::dxfText(rb);
    tagRead = tagRead || rb.restype == 2;
    if (rb.restype == 3) prompt = rvdb::dxfText(rb);
    if (rb.restype == 70) flags = rb.resval.rint;
    if (rb.restype == 74) vert = rb.resval.rint;
    takeLock(rb, tagRead, locked);
  });
  if (es != Acad::eOk) return es;
  if (vert < AcDb::kTextBase || vert > AcDb::kTextTop) return invalid(filer, u"vertical justification", 74);
  mTag = tag;
  mPrompt = prompt;
  mFlags = Adesk::UInt8(flags & 15);
  setVerticalMode(AcDb::TextVertMode(vert));
  mDxfMultiline = multiline.text();
  mLockPosition = locked;
  return Acad::eOk;
}

// --- multiline text -------------------------------------------------------------------------------

// 10 the location, 40 the text height, 41 the width, 71 the attachment, 72 the flow, the contents in
// pieces of 250 (3, then 1 for the last), 7 the style, 210 the normal, 11 the direction of the text's
// x axis, 50 its angle (in degrees, as 11 gives it; without 11 the reader turns the plane's x axis by
// it), 44 the line spacing, 90 the background (1 filled, 2 with the drawing's colour), 63 and 421 its
// colour, 45 its scale.
Acad::ErrorStatus AcDbMText::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbMText");
  filer->writePoint3d(AcDb::kDxfXCoord, mLocation);
  filer->writeDouble(AcDb::kDxfTxtSize, mHeight);
  // No width (0: lines are not wrapped) is no group, as readers take it and files give it.
  if (mWidth != 0) filer->writeDouble(AcDb::DxfCode(41), mWidth);
  // Columns of a file before R2018 in R2018's form, as this file is written.
  std::u16string contents, columnGroups;
  double definedHeight = 0;
  dxfColumns(contents, columnGroups, definedHeight);
  if (!columnGroups.empty() || definedHeight != 0) filer->writeDouble(AcDb::DxfCode(46), definedHeight);
  filer->writeInt16(AcDb::DxfCode(71), mAttachment);
  filer->writeInt16(AcDb::DxfCode(72), mFlow);
  constexpr size_t kPiece = 250;
  size_t at = 0;
  while (contents.size() - at > kPiece) {
    // A piece does not end between the two halves of a surrogate pair.
    size_t n = kPiece;
    if (contents[at + n - 1] >= 0xD800 && contents[at + n - 1] <= 0xDBFF) --n;
    filer->writeString(AcDb::DxfCode(3), contents.substr(at, n).c_str());
    at += n;
  }
  filer->writeString(AcDb::kDxfText, contents.substr(at).c_str());
  if (!mStyle.isNull()) filer->writeString(AcDb::kDxfTextStyleName, recordNameOf(mStyle).c_str());
  writeNormal(filer, mNormal);
  filer->writeVector3d(AcDb::DxfCode(11), mDirection);
  // The direction's angle in the plane too, for readers that take the rotation alone.
  const AcGeVector3d x = rvdb::dxfFromOcs(AcGePoint3d(1, 0, 0), mNormal) - AcGePoint3d::kOrigin;
  const AcGeVector3d y = mNormal.normal().crossProduct(x);
  const double rotation = std::atan2(mDirection.dotProduct(y), mDirection.dotProduct(x));
  if (rotation != 0) rvdb::dxfOutDegrees(filer, AcDb::kDxfAngle, rotation);
  filer->writeDouble(AcDb::DxfCode(44), mSpacing);
  // The background's groups where the file gave them or the host set them: a text without them is
  // written without, as it was read.
  if (backgroundGroups()) {
    filer->writeInt32(AcDb::DxfCode(90), (mBackground ? 1 : 0) | (mUseBackgroundColor ? 2 : 0));
    AcCmEntityColor background = mBackgroundColor.entityColor();
    filer->writeInt16(AcDb::DxfCode(63), Adesk::Int16(background.isByColor() ? 7 : background.colorIndex()));
    if (background.isByColor()) filer->writeInt32(AcDb::DxfCode(421), Adesk::Int32(background.color() & 0xFFFFFF));
    filer->writeDouble(AcDb::DxfCode(45), mBackgroundScale);
  }
  if (!columnGroups.empty()) {
    // The columns as the file gave them: DXF's embedded object, its groups as read.
    filer->writeEmbeddedObjectStart();
    es = rvdb::dxfOutKeptGroups(filer, columnGroups);
    if (es != Acad::eOk) return es;
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbMText::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbMText");
  if (es != Acad::eOk) return es;
  AcGePoint3d location;
  AcGeVector3d normal = AcGeVector3d::kZAxis, direction = AcGeVector3d::kXAxis;
  bool hasDirection = false;
  double height = mHeight, width = 0, spacing = 1, scale = 1.5, rotation = 0;
  Adesk::Int16 attachment = kTopLeft, flow = kLtoR;
  Adesk::Int32 background = 0;
  std::u16string contents, last, style;
  bool hasStyle = false;
  AcCmEntityColor color;
  double definedHeight = 0;
  bool backgroundGiven = false, colorGiven = false;
  // DXF's embedded object (101, R2018 on: the columns) to the end of the subclass, kept as read.
  AcDbDxfFiler embedded;
  bool inEmbedded = false;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == AcDb::kDxfEmbeddedObjectStart || inEmbedded) {
      if (inEmbedded) rvdb::dxfCopyGroup(&embedded, rb);
      inEmbedded = true;
      return;
    }
    switch (rb.restype) {
      case 10: location = dxfPoint(rb); break;
      case 40: height = rb.resval.rreal; break;
      case 41: width = rb.resval.rreal; break;
      case 46: definedHeight = rb.resval.rreal; break;
      case 71: attachment = rb.resval.rint; break;
      case 72: flow = rb.resval.rint; break;
      case 3: contents += rvdb::dxfText(rb); break;
      case 1: last = rvdb::dxfText(rb); break;
      case 7:
        style = rvdb::dxfText(rb);
        hasStyle = true;
        break;
      case 210: normal = dxfVector(rb); break;
      case 11:
        direction = dxfVector(rb);
        hasDirection = true;
        break;
      case 50: rotation = rvdb::dxfInRadians(filer, rb); break;  // degrees, as every producer writes it
      case 44: spacing = rb.resval.rreal; break;
      case 90:
        background = rb.resval.rlong;
        backgroundGiven = true;
        break;
      case 63:
        color.setColorIndex(Adesk::UInt16(std::abs(int(rb.resval.rint)) & 0x1FF));
        backgroundGiven = colorGiven = true;
        break;
      case 421:
        color.setRGB(Adesk::UInt8(rb.resval.rlong >> 16), Adesk::UInt8(rb.resval.rlong >> 8),
                     Adesk::UInt8(rb.resval.rlong));
        backgroundGiven = colorGiven = true;
        break;
      case 45:
        scale = rb.resval.rreal;
        backgroundGiven = true;
        break;
      default: break;
    }
  });
  if (es == Acad::eOk) es = checkNormal(filer, normal);
  if (es != Acad::eOk) return es;
  if (attachment < kTopLeft || attachment > kBottomRight) return invalid(filer, u"attachment", 71);
  if (flow < kLtoR || flow > kByStyle) return invalid(filer, u"flow direction", 72);
  if (hasDirection && !(direction.length() > 0)) return invalid(filer, u"direction", 11);
  if (!hasDirection) {
    // Without a direction the rotation turns the plane's x axis.
    AcGeVector3d x = rvdb::dxfFromOcs(AcGePoint3d(1, 0, 0), normal) - AcGePoint3d::kOrigin;
    direction = x.rotateBy(rotation, normal.normal());
  }
  mLocation = location;
  mNormal = normal;
  mDirection = direction;
  mHeight = height;
  mWidth = width;
  mSpacing = spacing;
  mAttachment = attachment;
  mFlow = flow;
  mContents = contents + last;
  if (hasStyle) mStyle = textStyleNamed(this, style);
  mBackground = (background & 1) != 0;
  mUseBackgroundColor = (background & 2) != 0;
  mBackgroundColor = AcCmColor();
  if (colorGiven) mBackgroundColor.setColor(color.color());
  mBackgroundScale = scale;
  // Kept only where the host would not write them of its own (all as a new text's).
  mDxfBackground = false;
  mDxfBackground = backgroundGiven && !backgroundGroups();
  mDefinedHeight = definedHeight;
  mColumnGroups = inEmbedded ? std::u16string(embedded.text()) : std::u16string();
  return Acad::eOk;
}

// --- lightweight polyline -----------------------------------------------------------------------

// 90 the number of vertices, 70 the flags (1 closed, 128 line type generation), 43 the constant width,
// 38 elevation, 39 thickness, then per vertex 10 (x and y in the plane), 91 its identifier when it has
// one, 40 and 41 the widths and 42 the bulge; 210 the normal.
Acad::ErrorStatus AcDbPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbPolyline");
  filer->writeInt32(AcDb::kDxfInt32, Adesk::Int32(mVerts.size()));
  filer->writeInt16(AcDb::kDxfInt16, Adesk::Int16((mClosed ? 1 : 0) | (mPlinegen ? 128 : 0)));
  filer->writeDouble(AcDb::DxfCode(43), mConstantWidth);
  if (mElevation != 0) filer->writeDouble(AcDb::kDxfElevation, mElevation);
  writeThickness(filer, mThickness);
  for (const Vertex& v : mVerts) {
    filer->writePoint2d(AcDb::kDxfXCoord, v.pt);
    if (v.id != 0) filer->writeInt32(AcDb::DxfCode(91), v.id);
    filer->writeDouble(AcDb::kDxfReal, v.startWidth);
    filer->writeDouble(AcDb::DxfCode(41), v.endWidth);
    filer->writeDouble(AcDb::DxfCode(42), v.bulge);
  }
  writeNormal(filer, mNormal);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyline::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbPolyline");
  if (es != Acad::eOk) return es;
  std::vector<Vertex> verts;
  Adesk::Int16 flags = 0;
  double constantWidth = 0, elevation = 0, thickness = 0;
  bool hasConstantWidth = false;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  bool misplaced = false;  // a vertex's group before the first vertex
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    const int code = rb.restype;
    if (code == 10) {
      Vertex v;
      v.pt.set(rb.resval.rpoint[0], rb.resval.rpoint[1]);
      verts.push_back(v);
      return;
    }
    if ((code == 40 || code == 41 || code == 42 || code == 91) && verts.empty()) {
      misplaced = true;
      return;
    }
    switch (code) {
      case 40: verts.back().startWidth = rb.resval.rreal; break;
      case 41: verts.back().endWidth = rb.resval.rreal; break;
      case 42: verts.back().bulge = rb.resval.rreal; break;
      case 91: verts.back().id = rb.resval.rlong; break;
      case 70: flags = rb.resval.rint; break;
      case 43:
        constantWidth = rb.resval.rreal;
        hasConstantWidth = true;
        break;
      case 38: elevation = rb.resval.rreal; break;
      case 39: thickness = rb.resval.rreal; break;
      case 210: normal = dxfVector(rb); break;
      default: break;
    }
  });
  if (es == Acad::eOk) es = checkNormal(filer, normal);
  if (es != Acad::eOk) return es;
  if (misplaced) return invalid(filer, u"vertex", 10);
  if (constantWidth < 0) return invalid(filer, u"width", 43);
  for (const Vertex& v : verts)
    if (v.startWidth < 0 || v.endWidth < 0) return invalid(filer, u"width", 40);
  // A constant width stands for the widths of vertices that give none (writers leave them out then); a
  // file without it has it where every vertex has the same widths.
  const bool vertexWidths =
      std::any_of(verts.begin(), verts.end(), [](const Vertex& v) { return v.startWidth != 0 || v.endWidth != 0; });
  if (hasConstantWidth && !vertexWidths)
    for (Vertex& v : verts) v.startWidth = v.endWidth = constantWidth;
  if (!hasConstantWidth && !verts.empty()) {
    constantWidth = verts[0].startWidth;
    for (const Vertex& v : verts)
      if (v.startWidth != constantWidth || v.endWidth != constantWidth) constantWidth = 0;
  }
  mVerts = std::move(verts);
  mClosed = (flags & 1) != 0;
  mPlinegen = (flags & 128) != 0;
  mConstantWidth = constantWidth;
  mElevation = elevation;
  mThickness = thickness;
  mNormal = normal;
  return Acad::eOk;
}

// --- ellipse ------------------------------------------------------------------------------------

// 10 the centre, 11 the end of the major axis from the centre, 210 the normal, 40 the ratio of the
// axes, 41 and 42 the start and end parameters.
Acad::ErrorStatus AcDbEllipse::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbEllipse");
  filer->writePoint3d(AcDb::kDxfXCoord, mCenter);
  filer->writeVector3d(AcDb::DxfCode(11), mMajor);
  filer->writeVector3d(AcDb::kDxfNormalX, mNormal);
  filer->writeDouble(AcDb::kDxfReal, mRatio);
  filer->writeDouble(AcDb::DxfCode(41), mStartParam);
  filer->writeDouble(AcDb::DxfCode(42), mEndParam);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbEllipse::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbEllipse");
  if (es != Acad::eOk) return es;
  AcGePoint3d center;
  AcGeVector3d major = mMajor, normal = AcGeVector3d::kZAxis;
  double ratio = 1, start = 0, end = mEndParam;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: center = dxfPoint(rb); break;
      case 11: major = dxfVector(rb); break;
      case 210: normal = dxfVector(rb); break;
      case 40: ratio = rb.resval.rreal; break;
      case 41: start = rb.resval.rreal; break;
      case 42: end = rb.resval.rreal; break;
      default: break;
    }
  });
  if (es == Acad::eOk) es = checkNormal(filer, normal);
  if (es != Acad::eOk) return es;
  if (!(major.length() > 0)) return invalid(filer, u"major axis", 11);
  if (!(ratio > 0) || ratio > 1) return invalid(filer, u"ratio", 40);
  if (!std::isfinite(start) || std::fabs(start) > 1e6) return invalid(filer, u"start parameter", 41);
  if (!std::isfinite(end) || std::fabs(end) > 1e6) return invalid(filer, u"end parameter", 42);
  // Writers give an arc across parameter 0 as it is drawn, from its start to an end below it: the end
  // is a turn on.
  constexpr double kEllipseTurn = 2 * 3.14159265358979323846;
  while (end <= start + 1e-12) end += kEllipseTurn;
  while (end - start > kEllipseTurn + 1e-9) end -= kEllipseTurn;
  mCenter = center;
  mMajor = major;
  mNormal = normal;
  mRatio = ratio;
  mStartParam = start;
  mEndParam = end;
  return Acad::eOk;
}

// --- spline -------------------------------------------------------------------------------------

// 70 the flags (1 closed, 2 periodic, 4 rational, 8 planar), 71 the degree, 72 to 74 the numbers of
// knots, control points and fit points, 44 the fit tolerance, 12 and 13 the end tangents (when given),
// 40 the knots, 41 the weights, 10 the control points, 11 the fit points.
Acad::ErrorStatus AcDbSpline::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbSpline");
  const bool planar = isPlanar();
  if (planar) {
    // Of the plane's two normals the one not turned below the x-y plane: a file's spline in that plane
    // gave none, which is the z axis, whichever way its control polygon runs.
    AcGeVector3d n = planeNormal();
    if (n.z < 0 || (n.z == 0 && (n.y < 0 || (n.y == 0 && n.x < 0)))) n = -n;
    writeNormal(filer, n.isZeroLength() ? AcGeVector3d::kZAxis : n.normal());
  }
  // The flags as a file gave them while the curve's own (closed, periodic, rational) are as they were.
  const Adesk::Int16 flags =
      Adesk::Int16((mClosedFlag ? 1 : 0) | (mPeriodic ? 2 : 0) | (mRational ? 4 : 0) | (planar ? 8 : 0));
  filer->writeInt16(AcDb::kDxfInt16, mDxfFlags >= 0 && (mDxfFlags & 7) == (flags & 7) ? mDxfFlags : flags);
  filer->writeInt16(AcDb::DxfCode(71), mDegree);
  // A spline given by its fit points is written by them (and its tangents), as a file gives it: the
  // control points the host lays through them are its own, not the file's.
  const bool byFit = controlPointsFromFit();
  filer->writeInt16(AcDb::DxfCode(72), Adesk::Int16(byFit ? 0 : mKnots.size()));
  filer->writeInt16(AcDb::DxfCode(73), Adesk::Int16(byFit ? 0 : mControl.size()));
  filer->writeInt16(AcDb::DxfCode(74), Adesk::Int16(mFit.size()));
  // The fit tolerance unless a file gave none (and it is still none).
  if (mDxfFlags < 0 || mDxfFitTolerance || mFitTolerance != 0) filer->writeDouble(AcDb::DxfCode(44), mFitTolerance);
  const AcGeVector3d zero(0, 0, 0);
  if (mStartTangent.x != 0 || mStartTangent.y != 0 || mStartTangent.z != 0)
    filer->writeVector3d(AcDb::DxfCode(12), mStartTangent);
  if (mEndTangent.x != 0 || mEndTangent.y != 0 || mEndTangent.z != 0)
    filer->writeVector3d(AcDb::DxfCode(13), mEndTangent);
  for (double k : byFit ? std::vector<double>() : mKnots) filer->writeDouble(AcDb::kDxfReal, k);
  for (double w : byFit ? std::vector<double>() : mWeights) filer->writeDouble(AcDb::DxfCode(41), w);
  for (const AcGePoint3d& p : byFit ? std::vector<AcGePoint3d>() : mControl) filer->writePoint3d(AcDb::kDxfXCoord, p);
  for (const AcGePoint3d& p : mFit) filer->writePoint3d(AcDb::DxfCode(11), p);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbSpline::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbSpline");
  if (es != Acad::eOk) return es;
  Adesk::Int16 flags = 0, degree = 3;
  double tolerance = 0;
  bool toleranceGiven = false;
  AcGeVector3d startTangent(0, 0, 0), endTangent(0, 0, 0);
  std::vector<double> knots, weights;
  std::vector<AcGePoint3d> control, fit;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 70: flags = rb.resval.rint; break;
      case 71: degree = rb.resval.rint; break;
      case 44:
        tolerance = rb.resval.rreal;
        toleranceGiven = true;
        break;
      case 12: startTangent = dxfVector(rb); break;
      case 13: endTangent = dxfVector(rb); break;
      case 40: knots.push_back(rb.resval.rreal); break;
      case 41: weights.push_back(rb.resval.rreal); break;
      case 10: control.push_back(dxfPoint(rb)); break;
      case 11: fit.push_back(dxfPoint(rb)); break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  // The curve's own rule: degree 1 to 25, as many knots as control points and order, a weight per
  // control point when there are weights.
  if (degree < 1 || degree > 25) return invalid(filer, u"degree", 71);
  if (!control.empty() && knots.size() != control.size() + size_t(degree) + 1) return invalid(filer, u"knots", 40);
  if (!weights.empty() && weights.size() != control.size()) return invalid(filer, u"weights", 41);
  if (control.empty() && fit.size() == 1) return invalid(filer, u"fit points", 11);
  mDegree = degree;
  mClosedFlag = (flags & 1) != 0;
  mPeriodic = (flags & 2) != 0;
  mRational = (flags & 4) != 0;
  mFitTolerance = tolerance;
  mStartTangent = startTangent;
  mEndTangent = endTangent;
  mKnots = std::move(knots);
  mWeights = std::move(weights);
  mControl = std::move(control);
  mFit = std::move(fit);
  // A spline given by its fit points alone gets its control points from them.
  if (mControl.empty() && !mFit.empty()) buildFromFit();
  // Kept only where they are not what the host writes of its own.
  const Adesk::Int16 own =
      Adesk::Int16((mClosedFlag ? 1 : 0) | (mPeriodic ? 2 : 0) | (mRational ? 4 : 0) | (isPlanar() ? 8 : 0));
  const bool asOwn = flags == own && toleranceGiven;
  mDxfFlags = asOwn ? Adesk::Int16(-1) : flags;
  mDxfFitTolerance = !asOwn && toleranceGiven;
  return Acad::eOk;
}

// --- polylines with vertex objects --------------------------------------------------------------

// POLYLINE: 66 (vertices follow), 10 with the elevation as z, 70 the flags (1 closed, 2 curve fit, 4
// spline fit, 8 a 3D polyline), 40 and 41 the default widths, 75 the kind of spline (5 quadratic, 6
// cubic), 210 the normal. The
// vertices follow as VERTEX entities, ended by SEQEND (the drawing's writer and reader do that).
Acad::ErrorStatus AcDb2dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDb2dPolyline");
  filer->writeInt16(AcDb::DxfCode(66), 1);
  filer->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(0, 0, mElevation));
  const bool spline = mPolyType == AcDb::k2dQuadSplinePoly || mPolyType == AcDb::k2dCubicSplinePoly;
  filer->writeInt16(AcDb::kDxfInt16,
                    Adesk::Int16((mClosed ? 1 : 0) | (mPolyType == AcDb::k2dFitCurvePoly ? 2 : 0) | (spline ? 4 : 0)));
  if (mDefaultStartWidth != 0) filer->writeDouble(AcDb::kDxfReal, mDefaultStartWidth);
  if (mDefaultEndWidth != 0) filer->writeDouble(AcDb::DxfCode(41), mDefaultEndWidth);
  if (spline) filer->writeInt16(AcDb::DxfCode(75), mPolyType == AcDb::k2dQuadSplinePoly ? 5 : 6);
  writeNormal(filer, mNormal);
  return filer->filerStatus();
}

namespace {
// The flags and spline kind of a polyline: its kind among simple, fit, quadratic and cubic.
struct DxfPolylineFlags {
  Adesk::Int16 flags = 0, smooth = 0;
  int kind() const {
    if (flags & 4) return smooth == 5 ? 2 : 3;  // spline fit: quadratic or cubic
    return (flags & 2) ? 1 : 0;
  }
};
}  // namespace

Acad::ErrorStatus AcDb2dPolyline::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDb2dPolyline");
  if (es != Acad::eOk) return es;
  DxfPolylineFlags f;
  double elevation = 0, startWidth = 0, endWidth = 0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == 10) elevation = rb.resval.rpoint[2];
    if (rb.restype == 40) startWidth = rb.resval.rreal;
    if (rb.restype == 41) endWidth = rb.resval.rreal;
    if (rb.restype == 70) f.flags = rb.resval.rint;
    if (rb.restype == 75) f.smooth = rb.resval.rint;
    if (rb.restype == 210) normal = dxfVector(rb);
  });
  if (es == Acad::eOk) es = checkNormal(filer, normal);
  if (es != Acad::eOk) return es;
  // A polygon mesh (16) or a polyface mesh (64) is no polyline of this host: kept as it stands.
  if (f.flags & (16 | 64)) return Acad::eNotImplementedYet;
  if (startWidth < 0 || endWidth < 0) return invalid(filer, u"width", startWidth < 0 ? 40 : 41);
  mClosed = (f.flags & 1) != 0;
  mElevation = elevation;
  mDefaultStartWidth = startWidth;
  mDefaultEndWidth = endWidth;
  mNormal = normal;
  mPolyType = Adesk::Int16(f.kind());
  return Acad::eOk;
}

Acad::ErrorStatus AcDb3dPolyline::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbCurve::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDb3dPolyline");
  filer->writeInt16(AcDb::DxfCode(66), 1);
  filer->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(0, 0, 0));
  const bool spline = mPolyType != AcDb::k3dSimplePoly;
  filer->writeInt16(AcDb::kDxfInt16, Adesk::Int16((mClosed ? 1 : 0) | (spline ? 4 : 0) | 8));
  if (spline) filer->writeInt16(AcDb::DxfCode(75), mPolyType == AcDb::k3dQuadSplinePoly ? 5 : 6);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolyline::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDb3dPolyline");
  if (es != Acad::eOk) return es;
  DxfPolylineFlags f;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == 70) f.flags = rb.resval.rint;
    if (rb.restype == 75) f.smooth = rb.resval.rint;
  });
  if (es != Acad::eOk) return es;
  mClosed = (f.flags & 1) != 0;
  const int kind = f.kind();
  mPolyType = Adesk::Int16(kind == 2   ? AcDb::k3dQuadSplinePoly
                           : kind == 3 ? AcDb::k3dCubicSplinePoly
                                       : AcDb::k3dSimplePoly);
  return Acad::eOk;
}

// VERTEX of a 2D polyline: 10 its position in the polyline's plane, 40 and 41 the widths, 42 the
// bulge, 70 the flags (1 made by curve fitting, 8 a spline's fit vertex, 16 a spline frame's control
// point).
Acad::ErrorStatus AcDb2dVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbVertex");
  filer->writeString(AcDb::kDxfSubclass, u"AcDb2dVertex");
  filer->writePoint3d(AcDb::kDxfXCoord, mPosition);
  if (mStartWidth != 0) filer->writeDouble(AcDb::kDxfReal, mStartWidth);
  if (mEndWidth != 0) filer->writeDouble(AcDb::DxfCode(41), mEndWidth);
  if (mBulge != 0) filer->writeDouble(AcDb::DxfCode(42), mBulge);
  const Adesk::Int16 flags = mType == AcDb::k2dCurveFitVertex    ? 1
                             : mType == AcDb::k2dSplineFitVertex ? 8
                             : mType == AcDb::k2dSplineCtlVertex ? 16
                                                                 : 0;
  filer->writeInt16(AcDb::kDxfInt16, flags);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb2dVertex::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDb2dVertex");
  if (es != Acad::eOk) return es;
  AcGePoint3d position;
  double start = 0, end = 0, bulge = 0;
  Adesk::Int16 flags = 0;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 10: position = dxfPoint(rb); break;
      case 40: start = rb.resval.rreal; break;
      case 41: end = rb.resval.rreal; break;
      case 42: bulge = rb.resval.rreal; break;
      case 70: flags = rb.resval.rint; break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  if (start < 0 || end < 0) return invalid(filer, u"width", 40);
  mPosition = position;
  mStartWidth = start;
  mEndWidth = end;
  mBulge = bulge;
  mType = Adesk::Int16((flags & 16)  ? AcDb::k2dSplineCtlVertex
                       : (flags & 8) ? AcDb::k2dSplineFitVertex
                       : (flags & 1) ? AcDb::k2dCurveFitVertex
                                     : AcDb::k2dVertex);
  return Acad::eOk;
}

// VERTEX of a 3D polyline: 10 its position, 70 the flags (32, with 8 for a spline's fit vertex or 16
// for a control point).
Acad::ErrorStatus AcDb3dPolylineVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbVertex");
  filer->writeString(AcDb::kDxfSubclass, u"AcDb3dPolylineVertex");
  filer->writePoint3d(AcDb::kDxfXCoord, mPosition);
  filer->writeInt16(AcDb::kDxfInt16, Adesk::Int16(32 | (mType == AcDb::k3dFitVertex       ? 8
                                                        : mType == AcDb::k3dControlVertex ? 16
                                                                                          : 0)));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDb3dPolylineVertex::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDb3dPolylineVertex");
  if (es != Acad::eOk) return es;
  AcGePoint3d position;
  Adesk::Int16 flags = 32;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == 10) position = dxfPoint(rb);
    if (rb.restype == 70) flags = rb.resval.rint;
  });
  if (es != Acad::eOk) return es;
  mPosition = position;
  mType = Adesk::Int16((flags & 16)  ? AcDb::k3dControlVertex
                       : (flags & 8) ? AcDb::k3dFitVertex
                                     : AcDb::k3dSimpleVertex);
  return Acad::eOk;
}

// --- meshes of vertex objects ------------------------------------------------------------------

namespace {
// The flags of the polylines that are meshes, and of their vertices.
constexpr Adesk::Int16 kDxfPolygonMeshFlag = 16, kDxfPolyFaceMeshFlag = 64;
constexpr Adesk::Int16 kDxfMeshClosedM = 1, kDxfMeshSmoothed = 4, kDxfMeshClosedN = 32;
constexpr Adesk::Int16 kDxfVertexFit = 8, kDxfVertexControl = 16, kDxfVertexOfMesh = 64, kDxfVertexOfFaces = 128;
}  // namespace

// POLYLINE of a polyface mesh: 66, 10 at the origin, 70 = 64, 71 the number of corners, 72 that of faces.
// Its corners and then its faces follow as VERTEX entities, ended by SEQEND.
Acad::ErrorStatus AcDbPolyFaceMesh::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbPolyFaceMesh");
  filer->writeInt16(AcDb::DxfCode(66), 1);
  filer->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(0, 0, 0));
  filer->writeInt16(AcDb::kDxfInt16, kDxfPolyFaceMeshFlag);
  filer->writeInt16(AcDb::DxfCode(71), numVertices());
  filer->writeInt16(AcDb::DxfCode(72), numFaces());
  return filer->filerStatus();
}

// The counts are the file's announcement of what follows: the corners and faces are what follows.
Acad::ErrorStatus AcDbPolyFaceMesh::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbPolyFaceMesh");
  if (es != Acad::eOk) return es;
  return rvdb::dxfReadSubclass(filer, [](const resbuf&) {});
}

// VERTEX, a corner of a polyface mesh: 10 its position, 70 = 192 (a mesh's corner, 64, of faces, 128).
Acad::ErrorStatus AcDbPolyFaceMeshVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbVertex");
  filer->writeString(AcDb::kDxfSubclass, u"AcDbPolyFaceMeshVertex");
  filer->writePoint3d(AcDb::kDxfXCoord, mPosition);
  filer->writeInt16(AcDb::kDxfInt16, Adesk::Int16(kDxfVertexOfMesh | kDxfVertexOfFaces));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolyFaceMeshVertex::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbPolyFaceMeshVertex");
  if (es != Acad::eOk) return es;
  AcGePoint3d position;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == 10) position = dxfPoint(rb);
  });
  if (es != Acad::eOk) return es;
  mPosition = position;
  return Acad::eOk;
}

// VERTEX, a face of a polyface mesh: 10 at the origin, 70 = 128, 71 to 74 its corners' numbers (from 1;
// no 74, or 0, for a triangle), each negative when the edge from that corner to the next is invisible.
Acad::ErrorStatus AcDbFaceRecord::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbFaceRecord");
  filer->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(0, 0, 0));
  filer->writeInt16(AcDb::kDxfInt16, kDxfVertexOfFaces);
  for (int k = 0; k < 4; ++k) {
    if (k == 3 && mVertex[k] == 0) break;
    filer->writeInt16(AcDb::DxfCode(71 + k), Adesk::Int16(mVisible[k] ? mVertex[k] : -mVertex[k]));
  }
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbFaceRecord::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbFaceRecord");
  if (es != Acad::eOk) return es;
  Adesk::Int16 corners[4] = {0, 0, 0, 0};
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype >= 71 && rb.restype <= 74) corners[rb.restype - 71] = rb.resval.rint;
  });
  if (es != Acad::eOk) return es;
  for (int k = 0; k < 4; ++k)
    if (corners[k] == -32768) return invalid(filer, u"corner number", 71 + k);
  for (int k = 0; k < 4; ++k) {
    mVertex[k] = Adesk::Int16(corners[k] < 0 ? -corners[k] : corners[k]);
    mVisible[k] = corners[k] >= 0;
  }
  return Acad::eOk;
}

// POLYLINE of a polygon mesh: 66, 10 at the origin, 70 the flags (16, with 1 closed across the rows, 32
// along them, 4 smoothed), 71 and 72 the numbers of rows (M) and of corners in a row (N), 73 and 74 the
// smoothed surface's, 75 the kind of surface (0 none, 5 quadratic, 6 cubic, 8 Bezier).
Acad::ErrorStatus AcDbPolygonMesh::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbPolygonMesh");
  filer->writeInt16(AcDb::DxfCode(66), 1);
  filer->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(0, 0, 0));
  const Adesk::Int16 flags =
      Adesk::Int16(kDxfPolygonMeshFlag | (mClosedM ? kDxfMeshClosedM : 0) | (mClosedN ? kDxfMeshClosedN : 0) |
                   (mMeshType != AcDb::kSimpleMesh ? kDxfMeshSmoothed : 0));
  filer->writeInt16(AcDb::kDxfInt16, flags);
  filer->writeInt16(AcDb::DxfCode(71), mM);
  filer->writeInt16(AcDb::DxfCode(72), mN);
  filer->writeInt16(AcDb::DxfCode(73), mDensityM);
  filer->writeInt16(AcDb::DxfCode(74), mDensityN);
  filer->writeInt16(AcDb::DxfCode(75), mMeshType);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolygonMesh::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbPolygonMesh");
  if (es != Acad::eOk) return es;
  Adesk::Int16 flags = kDxfPolygonMeshFlag, m = 0, n = 0, densityM = 0, densityN = 0, type = AcDb::kSimpleMesh;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 70: flags = rb.resval.rint; break;
      case 71: m = rb.resval.rint; break;
      case 72: n = rb.resval.rint; break;
      case 73: densityM = rb.resval.rint; break;
      case 74: densityN = rb.resval.rint; break;
      case 75: type = rb.resval.rint; break;
      default: break;
    }
  });
  if (es != Acad::eOk) return es;
  if (m < 0) return invalid(filer, u"number of rows", 71);
  if (n < 0) return invalid(filer, u"number of corners in a row", 72);
  if (densityM < 0 || densityN < 0) return invalid(filer, u"surface density", densityM < 0 ? 73 : 74);
  if (type != AcDb::kSimpleMesh && type != AcDb::kQuadSurfaceMesh && type != AcDb::kCubicSurfaceMesh &&
      type != AcDb::kBezierSurfaceMesh)
    return invalid(filer, u"kind of surface", 75);
  mM = m;
  mN = n;
  mDensityM = densityM;
  mDensityN = densityN;
  mMeshType = type;
  mClosedM = (flags & kDxfMeshClosedM) != 0;
  mClosedN = (flags & kDxfMeshClosedN) != 0;
  return Acad::eOk;
}

// VERTEX, a corner of a polygon mesh: 10 its position, 70 the flags (64, with 16 for a corner of a
// smoothed mesh's frame or 8 for one of its surface).
Acad::ErrorStatus AcDbPolygonMeshVertex::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbVertex");
  filer->writeString(AcDb::kDxfSubclass, u"AcDbPolygonMeshVertex");
  filer->writePoint3d(AcDb::kDxfXCoord, mPosition);
  const Adesk::Int16 kind = mType == AcDb::k3dFitVertex       ? kDxfVertexFit
                            : mType == AcDb::k3dControlVertex ? kDxfVertexControl
                                                              : 0;
  filer->writeInt16(AcDb::kDxfInt16, Adesk::Int16(kDxfVertexOfMesh | kind));
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbPolygonMeshVertex::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbPolygonMeshVertex");
  if (es != Acad::eOk) return es;
  AcGePoint3d position;
  Adesk::Int16 flags = kDxfVertexOfMesh;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    if (rb.restype == 10) position = dxfPoint(rb);
    if (rb.restype == 70) flags = rb.resval.rint;
  });
  if (es != Acad::eOk) return es;
  mPosition = position;
  mType = Adesk::Int16((flags & kDxfVertexControl) ? AcDb::k3dControlVertex
                       : (flags & kDxfVertexFit)   ? AcDb::k3dFitVertex
                                                   : AcDb::k3dSimpleVertex);
  return Acad::eOk;
}

// --- block references ---------------------------------------------------------------------------

// INSERT: 66 when attributes follow (ended by SEQEND), 2 the block's name, 10 the position in the
// object coordinate system, 41 to 43 the scale, 50 the rotation, 210 the normal. A multiple insertion
// has its own marker in the place of the reference's, and adds 70 and 71 the columns and rows, 44
// and 45 their spacing.
Acad::ErrorStatus AcDbBlockReference::dxfOutReference(AcDbDxfFiler* filer, const ACHAR* marker) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, marker);
  if (!rvdbLiveIds(mAttributes).empty()) filer->writeInt16(AcDb::DxfCode(66), 1);
  filer->writeString(AcDb::kDxfSymbolTableName, recordNameOf(mBlock).c_str());
  filer->writePoint3d(AcDb::kDxfXCoord, rvdb::dxfToOcs(mPosition, mNormal));
  filer->writeDouble(AcDb::DxfCode(41), mScale.sx);
  filer->writeDouble(AcDb::DxfCode(42), mScale.sy);
  filer->writeDouble(AcDb::DxfCode(43), mScale.sz);
  if (mRotation != 0) rvdb::dxfOutDegrees(filer, AcDb::kDxfAngle, mRotation);
  writeNormal(filer, mNormal);
  return filer->filerStatus();
}

template <class Extra>
Acad::ErrorStatus AcDbBlockReference::dxfInReference(AcDbDxfFiler* filer, const ACHAR* marker, Extra&& extra) {
  Acad::ErrorStatus es = readStart(this, filer, marker);
  if (es != Acad::eOk) return es;
  std::u16string name;
  AcGePoint3d position;
  AcGeScale3d scale(1, 1, 1);
  double rotation = 0;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    switch (rb.restype) {
      case 2: name = rvdb::dxfText(rb); break;
      case 10: position = dxfPoint(rb); break;
      case 41: scale.sx = rb.resval.rreal; break;
      case 42: scale.sy = rb.resval.rreal; break;
      case 43: scale.sz = rb.resval.rreal; break;
      case 50: rotation = rvdb::dxfInRadians(filer, rb); break;
      case 210: normal = dxfVector(rb); break;
      default: extra(rb); break;
    }
  });
  if (es == Acad::eOk) es = checkNormal(filer, normal);
  if (es != Acad::eOk) return es;
  if (scale.sx == 0 || scale.sy == 0 || scale.sz == 0) return invalid(filer, u"scale", 41);
  AcDbDatabase* db = database();
  AcDbBlockTable* table = nullptr;
  AcDbObjectId block;
  if (db && db->getBlockTable(table) == Acad::eOk) {
    table->getAt(name.c_str(), block);
    table->close();
  }
  // A reference to a block the file does not have refers to none, as one that was never set.
  if (block.isNull() && !name.empty())
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: no block %s (group code %d)", name.c_str(), 2);
  mBlock = block;
  mPosition = rvdb::dxfFromOcs(position, normal);
  mScale = scale;
  mRotation = rotation;
  mNormal = normal;
  return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dxfOutFields(AcDbDxfFiler* filer) const {
  return dxfOutReference(filer, u"AcDbBlockReference");
}

Acad::ErrorStatus AcDbBlockReference::dxfInFields(AcDbDxfFiler* filer) {
  return dxfInReference(filer, u"AcDbBlockReference", [](const resbuf&) {});
}

Acad::ErrorStatus AcDbMInsertBlock::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = dxfOutReference(filer, u"AcDbMInsertBlock");
  if (es != Acad::eOk) return es;
  filer->writeInt16(AcDb::kDxfInt16, Adesk::Int16(mColumns));
  filer->writeInt16(AcDb::DxfCode(71), Adesk::Int16(mRows));
  filer->writeDouble(AcDb::DxfCode(44), mColumnSpacing);
  filer->writeDouble(AcDb::DxfCode(45), mRowSpacing);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbMInsertBlock::dxfInFields(AcDbDxfFiler* filer) {
  Adesk::Int16 columns = 1, rows = 1;
  double columnSpacing = 0, rowSpacing = 0;
  // Writers that give a reference its columns and rows under the reference's marker: read there.
  const size_t start = filer->position();
  bool ownMarker = false, referenceMarker = false;
  resbuf rb;
  while (filer->readResBuf(&rb) == Acad::eOk && rb.restype != AcDb::kDxfStart) {
    ownMarker = ownMarker || (rb.restype == AcDb::kDxfSubclass && rvdb::dxfText(rb) == u"AcDbMInsertBlock");
    referenceMarker =
        referenceMarker || (rb.restype == AcDb::kDxfSubclass && rvdb::dxfText(rb) == u"AcDbBlockReference");
  }
  if (filer->filerStatus() != Acad::eOk && filer->filerStatus() != Acad::eEndOfFile) return filer->filerStatus();
  filer->setPosition(start);
  const ACHAR* marker = !ownMarker && referenceMarker ? u"AcDbBlockReference" : u"AcDbMInsertBlock";
  Acad::ErrorStatus es = dxfInReference(filer, marker, [&](const resbuf& rb) {
    if (rb.restype == 70) columns = rb.resval.rint;
    if (rb.restype == 71) rows = rb.resval.rint;
    if (rb.restype == 44) columnSpacing = rb.resval.rreal;
    if (rb.restype == 45) rowSpacing = rb.resval.rreal;
  });
  if (es != Acad::eOk) return es;
  if (columns < 1 || rows < 1) return invalid(filer, columns < 1 ? u"columns" : u"rows", columns < 1 ? 70 : 71);
  mColumns = Adesk::UInt16(columns);
  mRows = Adesk::UInt16(rows);
  mColumnSpacing = columnSpacing;
  mRowSpacing = rowSpacing;
  return Acad::eOk;
}

// --- hatch --------------------------------------------------------------------------------------

// 10 with the elevation as z, 210 the normal, 2 the pattern's name, 70 solid fill, 71 associativity,
// 91 the number of loops, each as 92 its kind (with 2: a polyline), 72 bulges given, 73 closed, 93
// the number of vertices and 10 and 42 each vertex and bulge, 97 no source objects; then 75 the
// style, 76 the pattern's kind, 52 its angle, 41 its scale, 77 doubled, one pattern line whose offset
// (46) is the spacing, and 98 the number of seed points and 10 each (a file's, as it gave them). A
// file's loop of edges is read as a polyline: lines and arcs as its vertices and bulges, ellipse arcs
// and splines by points along them; a boundary given by edges, and a gradient (450 on), are kept as the
// file's groups and written back so.
Acad::ErrorStatus AcDbHatch::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk) return es;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbHatch");
  filer->writePoint3d(AcDb::kDxfXCoord, AcGePoint3d(0, 0, mElevation));
  filer->writeVector3d(AcDb::kDxfNormalX, mNormal);
  filer->writeString(AcDb::kDxfSymbolTableName, mPatternName.c_str());
  filer->writeInt16(AcDb::kDxfInt16, mPatternName == u"SOLID" ? 1 : 0);
  filer->writeInt16(AcDb::DxfCode(71), mAssociative ? 1 : 0);
  // A boundary of ellipse or spline edges as the file gave it, while the loops are as read.
  if (!mDxfLoopGroups.empty()) es = rvdb::dxfOutKeptGroups(filer, mDxfLoopGroups);
  else filer->writeInt32(AcDb::DxfCode(91), Adesk::Int32(mLoops.size()));
  if (es != Acad::eOk) return es;
  for (const Loop& l : mDxfLoopGroups.empty() ? mLoops : std::vector<Loop>()) {
    filer->writeInt32(AcDb::DxfCode(92), l.type | kPolyline);
    filer->writeInt16(AcDb::DxfCode(72), 1);
    filer->writeInt16(AcDb::DxfCode(73), 1);
    filer->writeInt32(AcDb::DxfCode(93), Adesk::Int32(l.pts.size()));
    for (size_t i = 0; i < l.pts.size(); ++i) {
      filer->writePoint2d(AcDb::kDxfXCoord, l.pts[i]);
      filer->writeDouble(AcDb::DxfCode(42), l.bulges[i]);
    }
    filer->writeInt32(AcDb::DxfCode(97), 0);
  }
  filer->writeInt16(AcDb::DxfCode(75), mStyle);
  filer->writeInt16(AcDb::DxfCode(76), mPatternType);
  rvdb::dxfOutDegrees(filer, 52, mAngle);
  filer->writeDouble(AcDb::DxfCode(41), mScale);
  filer->writeInt16(AcDb::DxfCode(77), mDouble ? 1 : 0);
  // The pattern's lines as they are laid: each family's angle, base point, offset (in the drawing's
  // axes) and dashes, for readers that draw a pattern from the file alone; a file's own lines as it gave
  // them while the hatch's angle and scale are as read. A solid fill has none, as files give it, but for
  // one line that keeps the spacing of a pattern of the user's (other than the default) for when it
  // becomes one.
  std::vector<RvDbHatchPatternLine> lines;
  if (fileLinesApply() && mAngle == mFileLinesAngle && mScale == mFileLinesScale) lines = mFileLines;
  else if (!isSolidFill())
    for (const RvDbHatchLineFamily& f : patternFamilies()) lines.push_back(rvdbHatchPatternLineOf(f));
  else if (mSpace != 1)
    lines.push_back(rvdbHatchPatternLineOf({mAngle, AcGePoint2d(0, 0), AcGeVector2d(0, mSpace), {}}));
  filer->writeInt16(AcDb::DxfCode(78), Adesk::Int16(lines.size()));
  for (const RvDbHatchPatternLine& line : lines) {
    rvdb::dxfOutDegrees(filer, 53, line.angle);
    filer->writeDouble(AcDb::DxfCode(43), line.base.x);
    filer->writeDouble(AcDb::DxfCode(44), line.base.y);
    filer->writeDouble(AcDb::DxfCode(45), line.offset.x);
    filer->writeDouble(AcDb::DxfCode(46), line.offset.y);
    filer->writeInt16(AcDb::DxfCode(79), Adesk::Int16(line.dashes.size()));
    for (double d : line.dashes) filer->writeDouble(AcDb::DxfCode(49), d);
  }
  filer->writeInt32(AcDb::DxfCode(98), Adesk::Int32(mSeeds.size()));
  for (const AcGePoint2d& p : mSeeds) filer->writePoint2d(AcDb::kDxfXCoord, p);
  // A gradient as the file gave it.
  if (!mDxfGradientGroups.empty()) es = rvdb::dxfOutKeptGroups(filer, mDxfGradientGroups);
  if (es != Acad::eOk) return es;
  return filer->filerStatus();
}

namespace {

// The spacing of a pattern of the user's from its first line: the offset across the line. Of the
// doubles next to it, the one whose offset is written as the file has it, so that the spacing comes
// back as it was written.
double userPatternSpacing(double angle, const AcGeVector2d& offset) {
  const double c = std::cos(angle), s = std::sin(angle);
  const double across = -offset.x * s + offset.y * c;
  double up = across, down = across;
  for (int step = 0; step < 8; ++step) {
    for (double t : {up, down})
      if (-s * t == offset.x && c * t == offset.y) return t;
    up = std::nextafter(up, 1e300);
    down = std::nextafter(down, -1e300);
  }
  return across;
}

}  // namespace

Acad::ErrorStatus AcDbHatch::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = readStart(this, filer, u"AcDbHatch");
  if (es != Acad::eOk) return es;
  double elevation = 0, angle = 0, scale = 1, space = mSpace;
  AcGeVector3d normal = AcGeVector3d::kZAxis;
  std::u16string name = u"SOLID";
  Adesk::Int16 associative = 0, style = kNormal, patternType = kPreDefined, doubled = 0;
  std::vector<Loop> loops;
  std::vector<std::vector<RvDbHatchEdge>> edgesOf;  // each loop's edges, for one given by its edges
  bool inLoops = false, inPattern = false, inSeeds = false, inGradient = false, edges = false, curved = false;
  bool edgeLoops = false;  // a loop is given by its edges
  bool patternSpaceRead = false;
  double firstAngle = 0;
  AcGeVector2d firstOffset;
  // The pattern lines (78 their count, then 53 opening each), and the count of dashes (79) each gave.
  Adesk::Int16 lineCount = 0;
  std::vector<RvDbHatchPatternLine> lines;
  std::vector<Adesk::Int16> dashCounts;
  // The boundary of a file whose loops have ellipse or spline edges, and a gradient, kept as read.
  AcDbDxfFiler loopGroups, gradientGroups;
  std::vector<AcGePoint2d> seeds;
  es = rvdb::dxfReadSubclass(filer, [&](const resbuf& rb) {
    const int code = rb.restype;
    if (code == 91) inLoops = true;
    if (code == 75) inLoops = false;
    if (code == 78) inPattern = true;
    if (code == 98) inPattern = false, inSeeds = true;
    if (code == 450) inGradient = true, inSeeds = false;
    if (inGradient) {
      rvdb::dxfCopyGroup(&gradientGroups, rb);
      return;
    }
    if (inSeeds) {
      if (code == 10) seeds.push_back(AcGePoint2d(rb.resval.rpoint[0], rb.resval.rpoint[1]));
      return;
    }
    if (inLoops) {
      rvdb::dxfCopyGroup(&loopGroups, rb);
      if (code == 92) {
        loops.push_back(Loop());
        edgesOf.emplace_back();
        loops.back().type = rb.resval.rlong;
        edges = (rb.resval.rlong & kPolyline) == 0;
        edgeLoops = edgeLoops || edges;
        return;
      }
      if (loops.empty()) return;
      if (!edges) {
        // A polyline loop: its vertices and their bulges.
        if (code == 10) {
          loops.back().pts.push_back(AcGePoint2d(rb.resval.rpoint[0], rb.resval.rpoint[1]));
          loops.back().bulges.push_back(0.0);
        }
        if (code == 42 && !loops.back().bulges.empty()) loops.back().bulges.back() = rb.resval.rreal;
        return;
      }
      std::vector<RvDbHatchEdge>& loopEdges = edgesOf.back();
      if (code == 72) {
        loopEdges.push_back(RvDbHatchEdge());
        loopEdges.back().type = rb.resval.rint;
        curved = curved || rb.resval.rint == 3 || rb.resval.rint == 4;
        return;
      }
      // 97 inside a spline edge counts its fit points; after the edges, the boundary's source objects.
      const bool fitCount =
          code == 97 && !loopEdges.empty() && loopEdges.back().type == 4 && !loopEdges.back().fitCounted;
      if (fitCount) loopEdges.back().fitCounted = true;
      if (code == 97 && !fitCount) edges = false;
      if (loopEdges.empty() || code == 97) return;
      RvDbHatchEdge& e = loopEdges.back();
      const AcGePoint2d p(rb.resval.rpoint[0], rb.resval.rpoint[1]);
      switch (code) {
        case 10:
          if (e.type == 4) e.points.push_back(p);
          else e.a = p;
          break;
        case 11:
          if (e.type == 4) e.fit.push_back(p);
          else e.b = p;
          break;
        case 40:
          if (e.type == 4) e.knots.push_back(rb.resval.rreal);
          else e.radius = rb.resval.rreal;
          break;
        case 42: e.weights.push_back(rb.resval.rreal); break;
        case 50: e.start = rb.resval.rreal * kDxfFilePiOver180; break;
        case 51: e.end = rb.resval.rreal * kDxfFilePiOver180; break;
        case 73: e.ccw = rb.resval.rint != 0; break;
        case 94: e.degree = rb.resval.rlong; break;
        default: break;
      }
      return;
    }
    if (inPattern) {
      // The first line's angle and offset give the spacing of a pattern of the user's.
      if (code == 53 && !patternSpaceRead) firstAngle = rvdb::dxfInRadians(filer, rb);
      if (code == 45 && !patternSpaceRead) firstOffset.x = rb.resval.rreal;
      if (code == 46 && !patternSpaceRead) {
        firstOffset.y = rb.resval.rreal;
        patternSpaceRead = true;
      }
      if (code == 78) lineCount = rb.resval.rint;
      if (code == 53) {
        lines.emplace_back();
        lines.back().angle = rvdb::dxfInRadians(filer, rb);
        dashCounts.push_back(0);
      }
      if (lines.empty()) return;
      RvDbHatchPatternLine& line = lines.back();
      switch (code) {
        case 43: line.base.x = rb.resval.rreal; break;
        case 44: line.base.y = rb.resval.rreal; break;
        case 45: line.offset.x = rb.resval.rreal; break;
        case 46: line.offset.y = rb.resval.rreal; break;
        case 79: dashCounts.back() = rb.resval.rint; break;
        case 49: line.dashes.push_back(rb.resval.rreal); break;
        default: break;
      }
      return;
    }
    switch (code) {
      case 10: elevation = rb.resval.rpoint[2]; break;
      case 210: normal = dxfVector(rb); break;
      case 2: name = rvdb::dxfText(rb); break;
      case 71: associative = rb.resval.rint; break;
      case 75: style = rb.resval.rint; break;
      case 76: patternType = rb.resval.rint; break;
      case 52: angle = rvdb::dxfInRadians(filer, rb); break;
      case 41: scale = rb.resval.rreal; break;
      case 77: doubled = rb.resval.rint; break;
      default: break;
    }
  });
  if (es == Acad::eOk) es = checkNormal(filer, normal);
  if (es != Acad::eOk) return es;
  for (size_t k = 0; k < loops.size(); ++k) {
    if (edgesOf[k].empty()) continue;
    // A loop of edges: each edge's start (and an arc's bulge), an ellipse's or a spline's points along it.
    for (const RvDbHatchEdge& e : edgesOf[k]) {
      if (e.type < 1 || e.type > 4) return invalid(filer, u"edge type", 72);
      if (!rvdbHatchEdgeOutline(e, loops[k].pts, loops[k].bulges)) return invalid(filer, u"edge", 72);
    }
  }
  for (const Loop& l : loops)
    if (l.pts.size() < 2) return invalid(filer, u"boundary", 93);
  if (style < kNormal || style > kIgnore) return invalid(filer, u"style", 75);
  if (patternType < kUserDefined || patternType > kCustomDefined) return invalid(filer, u"pattern kind", 76);
  const bool solid = patternType != kUserDefined && rv::compareNoCase(name, u"SOLID") == 0;
  // The pattern lines of a pattern the hatch draws by them as counted, each with its dashes as counted,
  // of finite numbers. (A solid fill's and a pattern of the user's are not kept: the host's own files of
  // before wrote a solid fill's line with its base point's y under 53.)
  const bool fileLines = patternType != kUserDefined && !solid;
  if (fileLines && lineCount != Adesk::Int16(lines.size())) return invalid(filer, u"number of pattern lines", 78);
  for (size_t k = 0; fileLines && k < lines.size(); ++k) {
    if (dashCounts[k] != Adesk::Int16(lines[k].dashes.size())) return invalid(filer, u"number of dashes", 79);
    if (!rvdbHatchPatternLineFinite(lines[k])) return invalid(filer, u"pattern line", 53);
    for (double d : lines[k].dashes)
      if (!std::isfinite(d)) return invalid(filer, u"dash", 49);
  }
  if (patternSpaceRead && (patternType == kUserDefined || solid)) space = userPatternSpacing(firstAngle, firstOffset);
  mElevation = elevation;
  mNormal = normal;
  mPatternName = name;
  mAssociative = associative != 0;
  mLoops = std::move(loops);
  mDxfLoopGroups = curved || edgeLoops ? std::u16string(loopGroups.text()) : std::u16string();
  mDxfGradientGroups = inGradient ? std::u16string(gradientGroups.text()) : std::u16string();
  mSeeds = std::move(seeds);
  mObjectType = rvdbHatchGradientOf(mDxfGradientGroups).on ? kGradientObject : kHatchObject;
  mStyle = style;
  mPatternType = patternType;
  mAngle = angle;
  mScale = scale;
  mSpace = space;
  mDouble = doubled != 0;
  mFileLines = fileLines ? std::move(lines) : std::vector<RvDbHatchPatternLine>();
  mFileLinesAngle = angle;
  mFileLinesScale = scale;
  return Acad::eOk;
}
