// The DXF groups of the host's standard entities, as DXF files hold them, so that other programs read
// the drawing's lines, arcs, circles, points, texts, polylines, faces and infinite lines. Writers put
// the groups in the usual order; readers take a subclass's groups in any order and pass over those
// they do not know, as DXF readers do. Points of planar entities are in their object coordinate
// system, angles in degrees; every real reads back as the double it was written from.
#include <cmath>

#include "DbDxf.h"
#include "DbImpl.h"
#include "dbents.h"
#include "dbpl.h"
#include "dbsymtb.h"

namespace {
using rvdb::dxfPoint;
using rvdb::dxfVector;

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
  // Angles as the arc keeps them, in [0, 2 pi): a file may hold any number of degrees.
  constexpr double kTwoPi = 6.28318530717958647692;
  auto normalized = [&](double a) {
    if (a >= 0 && a < kTwoPi) return a;
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
  };
  mStart = normalized(start);
  mEnd = normalized(end);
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

// The text's groups: position and alignment point in the object coordinate system, height, text,
// rotation, width factor, obliquing, style, mirroring (71: 2 in X, 4 in Y), horizontal (72) and,
// after a second marker, vertical (73) justification.
Acad::ErrorStatus AcDbText::dxfOutFields(AcDbDxfFiler* filer) const {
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
  filer->writeString(AcDb::kDxfSubclass, u"AcDbText");
  if (mVert != AcDb::kTextBase) filer->writeInt16(AcDb::DxfCode(73), mVert);
  return filer->filerStatus();
}

Acad::ErrorStatus AcDbText::dxfInFields(AcDbDxfFiler* filer) {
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
      case 11: alignment = dxfPoint(rb); hasAlignment = true; break;
      case 39: thickness = rb.resval.rreal; break;
      case 40: height = rb.resval.rreal; break;
      case 1: text = rvdb::dxfText(rb); break;
      case 50: rotation = rvdb::dxfInRadians(filer, rb); break;
      case 41: width = rb.resval.rreal; break;
      case 51: oblique = rvdb::dxfInRadians(filer, rb); break;
      case 7: style = rvdb::dxfText(rb); hasStyle = true; break;
      case 71: mirror = rb.resval.rint; break;
      case 72: horz = rb.resval.rint; break;
      case 73: vert = rb.resval.rint; break;
      case 210: normal = dxfVector(rb); break;
      default: break;
    }
  };
  es = rvdb::dxfReadSubclass(filer, take);
  // The vertical justification follows a second marker of the same name.
  if (es == Acad::eOk && filer->atSubclassData(u"AcDbText")) es = rvdb::dxfReadSubclass(filer, take);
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
      case 43: constantWidth = rb.resval.rreal; hasConstantWidth = true; break;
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
  // A file without the constant width has it where every vertex has the same widths.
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
