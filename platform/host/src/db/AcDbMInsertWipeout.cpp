// Block references in rows and columns, and wipeouts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "DbDxf.h"
#include "DbKeptGroups.h"
#include "aced.h"
#include "acgi.h"
#include "dbfiler.h"
#include "dbminsert.h"
#include "dbwipeout.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbMInsertBlock, AcDbBlockReference, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, INSERT,
                        "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbWipeout, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, WIPEOUT, "AcDb")

namespace {

constexpr Adesk::UInt32 kMInsertWipeoutVersion = 1;
// A wipeout's version 2 adds the groups of its file, and is written only for a wipeout that has them.
constexpr Adesk::UInt32 kWipeoutVersionWithGroups = 2;
constexpr Adesk::UInt32 kMaxVertices = 1u << 20;

bool finiteMInsertValue(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }
bool finiteMInsertValue(const AcGeVector3d& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

size_t distinctCount(const std::vector<AcGePoint3d>& pts) {
  size_t n = 0;
  for (size_t i = 0; i < pts.size(); ++i)
    if (i == 0 || !pts[i].isEqualTo(pts[i - 1])) ++n;
  return n;
}

bool validVertices(const std::vector<AcGePoint3d>& pts) {
  for (const AcGePoint3d& p : pts)
    if (!finiteMInsertValue(p)) return false;
  return distinctCount(pts) >= 3;
}

}  // namespace

// --- rows and columns ---------------------------------------------------------------------------

AcDbMInsertBlock::AcDbMInsertBlock() = default;
AcDbMInsertBlock::AcDbMInsertBlock(const AcGePoint3d& position, AcDbObjectId blockTableRec, Adesk::UInt16 columns,
                                   Adesk::UInt16 rows, double colSpacing, double rowSpacing)
    : AcDbBlockReference(position, blockTableRec),
      mColumns(columns > 0 ? columns : 1),
      mRows(rows > 0 ? rows : 1),
      mColumnSpacing(std::isfinite(colSpacing) ? colSpacing : 0.0),
      mRowSpacing(std::isfinite(rowSpacing) ? rowSpacing : 0.0) {}

Adesk::UInt16 AcDbMInsertBlock::columns() const {
  assertReadEnabled();
  return mColumns;
}
Adesk::UInt16 AcDbMInsertBlock::rows() const {
  assertReadEnabled();
  return mRows;
}
double AcDbMInsertBlock::columnSpacing() const {
  assertReadEnabled();
  return mColumnSpacing;
}
double AcDbMInsertBlock::rowSpacing() const {
  assertReadEnabled();
  return mRowSpacing;
}

Acad::ErrorStatus AcDbMInsertBlock::setColumns(Adesk::UInt16 columns) {
  if (columns == 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mColumns = columns;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMInsertBlock::setRows(Adesk::UInt16 rows) {
  if (rows == 0) return Acad::eInvalidInput;
  assertWriteEnabled();
  mRows = rows;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMInsertBlock::setColumnSpacing(double spacing) {
  if (!std::isfinite(spacing)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mColumnSpacing = spacing;
  return Acad::eOk;
}
Acad::ErrorStatus AcDbMInsertBlock::setRowSpacing(double spacing) {
  if (!std::isfinite(spacing)) return Acad::eInvalidInput;
  assertWriteEnabled();
  mRowSpacing = spacing;
  return Acad::eOk;
}

AcGeVector3d AcDbMInsertBlock::offsetOf(int row, int column) const {
  const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(normal());
  const double r = rotation();
  const AcGeVector3d x = AcGeVector3d(std::cos(r), std::sin(r), 0.0).transformBy(toWorld);
  const AcGeVector3d y = normal().crossProduct(x);
  return x * (column * mColumnSpacing) + y * (row * mRowSpacing);
}

Adesk::Boolean AcDbMInsertBlock::subWorldDraw(AcGiWorldDraw* mode) {
  for (int r = 0; r < mRows; ++r) {
    for (int c = 0; c < mColumns; ++c) {
      mode->geometry().pushModelTransform(AcGeMatrix3d::translation(offsetOf(r, c)));
      AcDbBlockReference::subWorldDraw(mode);
      mode->geometry().popModelTransform();
    }
  }
  return true;
}

Acad::ErrorStatus AcDbMInsertBlock::subGetGeomExtents(AcDbExtents& extents) const {
  AcDbExtents one;
  const Acad::ErrorStatus es = AcDbBlockReference::subGetGeomExtents(one);
  if (es != Acad::eOk) return es;
  extents = AcDbExtents();
  // The copies are translations: the corners of the first copy's box moved to the outer copies.
  for (int r : {0, mRows - 1}) {
    for (int c : {0, mColumns - 1}) {
      AcDbExtents moved = one;
      moved.transformBy(AcGeMatrix3d::translation(offsetOf(r, c)));
      extents.addExt(moved);
    }
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbMInsertBlock::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbBlockReference::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(kMInsertWipeoutVersion);
  f->writeUInt16(mColumns);
  f->writeUInt16(mRows);
  f->writeDouble(mColumnSpacing);
  f->writeDouble(mRowSpacing);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbMInsertBlock::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbBlockReference::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kMInsertWipeoutVersion) return Acad::eMakeMeProxy;
  Adesk::UInt16 columns = 0, rows = 0;
  double cs = 0, rs = 0;
  f->readUInt16(&columns);
  f->readUInt16(&rows);
  f->readDouble(&cs);
  f->readDouble(&rs);
  if (f->filerStatus() != Acad::eOk) return f->filerStatus();
  if (columns == 0 || rows == 0 || !std::isfinite(cs) || !std::isfinite(rs)) return Acad::eFilerError;
  mColumns = columns;
  mRows = rows;
  mColumnSpacing = cs;
  mRowSpacing = rs;
  return Acad::eOk;
}

// --- wipeout --------------------------------------------------------------------------------------

AcDbWipeout::AcDbWipeout() : mGroups(std::make_unique<rvdb::KeptGroups>()) {}
AcDbWipeout::~AcDbWipeout() = default;

Acad::ErrorStatus AcDbWipeout::setVertices(const AcGePoint3dArray& vertices) {
  std::vector<AcGePoint3d> pts;
  for (int i = 0; i < vertices.length(); ++i) pts.push_back(vertices[i]);
  if (!validVertices(pts)) return Acad::eInvalidInput;
  assertWriteEnabled();
  const bool same =
      std::equal(pts.begin(), pts.end(), mVertices.begin(), mVertices.end(),
                 [](const AcGePoint3d& a, const AcGePoint3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; });
  if (!same) dropFileGroups();  // the image's corner, sides and boundary are no longer as read
  mVertices = std::move(pts);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbWipeout::getVertices(AcGePoint3dArray& vertices) const {
  assertReadEnabled();
  vertices.setLogicalLength(0);
  for (const AcGePoint3d& p : mVertices) vertices.append(p);
  return Acad::eOk;
}

AcGeVector3d AcDbWipeout::normal() const {
  assertReadEnabled();
  return mNormal;
}
Acad::ErrorStatus AcDbWipeout::setNormal(const AcGeVector3d& n) {
  if (!finiteMInsertValue(n) || n.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  const AcGeVector3d unit = n.normal();
  // The image's sides lie in the plane as read.
  if (unit.x != mNormal.x || unit.y != mNormal.y || unit.z != mNormal.z) dropFileGroups();
  mNormal = unit;
  return Acad::eOk;
}
bool AcDbWipeout::isFrameVisible() const {
  assertReadEnabled();
  return mFrame;
}
Acad::ErrorStatus AcDbWipeout::setFrameVisible(bool visible) {
  assertWriteEnabled();
  // The file's groups have no frame: a changed one is written with the host's fields.
  if (visible != mFrame) dropFileGroups();
  mFrame = visible;
  return Acad::eOk;
}

// A file's wipeout is written by its groups while they hold what it is; once an edit makes them stale
// it is written from its fields, as a host wipeout.
void AcDbWipeout::dropFileGroups() {
  if (!mGroups->empty()) mGroups = std::make_unique<rvdb::KeptGroups>();
}

namespace {
// The colour behind the drawing: white on a plot, else the background of model space's window.
AcCmEntityColor wipeoutPaperColor(AcGiWorldDraw* mode) {
  AcColorSettings colors{};
  Adesk::UInt32 bgr = 0xFFFFFF;
  const bool plotting = mode->context() != nullptr && mode->context()->isPlotGeneration();
  if (!plotting && acedGetCurrentColors(&colors)) bgr = colors.dwGfxModelBkColor;
  return AcCmEntityColor(Adesk::UInt8(bgr & 0xFF), Adesk::UInt8((bgr >> 8) & 0xFF), Adesk::UInt8((bgr >> 16) & 0xFF));
}
}  // namespace

Adesk::Boolean AcDbWipeout::subWorldDraw(AcGiWorldDraw* mode) {
  if (mVertices.size() < 3) return true;
  AcGiSubEntityTraits& traits = mode->subEntityTraits();
  const AcCmEntityColor color = traits.trueColor();
  traits.setTrueColor(wipeoutPaperColor(mode));
  traits.setFillType(kAcGiFillAlways);
  mode->geometry().polygon(static_cast<Adesk::UInt32>(mVertices.size()), mVertices.data());
  traits.setFillType(kAcGiFillNever);
  traits.setTrueColor(color);
  if (!mFrame) return true;
  std::vector<AcGePoint3d> ring = mVertices;
  ring.push_back(mVertices.front());
  mode->geometry().polyline(static_cast<Adesk::UInt32>(ring.size()), ring.data());
  return true;
}

Acad::ErrorStatus AcDbWipeout::subGetGeomExtents(AcDbExtents& extents) const {
  if (mVertices.empty()) return Acad::eInvalidExtents;
  extents = AcDbExtents();
  for (const AcGePoint3d& p : mVertices) extents.addPoint(p);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbWipeout::subTransformBy(const AcGeMatrix3d& xform) {
  AcGeVector3d n = mNormal;
  n.transformBy(xform);
  if (n.isZeroLength()) return Acad::eInvalidInput;
  assertWriteEnabled();
  for (AcGePoint3d& p : mVertices) p.transformBy(xform);
  mNormal = n.normal();
  // A file's wipeout is written back by its groups: its image's corner and sides go with its polygon
  // (the boundary, in the image's units, stays).
  for (const ACHAR* marker : {u"AcDbRasterImage", u"AcDbWipeout"}) {
    std::vector<RvDbGroupRole> roles;
    mGroups->forEachIn(marker, [&](const resbuf& rb) {
      roles.push_back(rb.restype == 10                       ? RvDbGroupRole::kPoint
                      : rb.restype == 11 || rb.restype == 12 ? RvDbGroupRole::kVector
                                                             : RvDbGroupRole::kKept);
    });
    mGroups->transformIn(marker, roles, xform);
  }
  return Acad::eOk;
}

Acad::ErrorStatus AcDbWipeout::dwgOutFields(AcDbDwgFiler* f) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(f);
  if (es != Acad::eOk) return es;
  f->writeUInt32(mGroups->empty() ? kMInsertWipeoutVersion : kWipeoutVersionWithGroups);
  f->writeVector3d(mNormal);
  f->writeBool(mFrame);
  f->writeUInt32(static_cast<Adesk::UInt32>(mVertices.size()));
  for (const AcGePoint3d& p : mVertices) f->writePoint3d(p);
  if (!mGroups->empty()) mGroups->dwgOut(f);
  return f->filerStatus();
}

Acad::ErrorStatus AcDbWipeout::dwgInFields(AcDbDwgFiler* f) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(f);
  if (es != Acad::eOk) return es;
  Adesk::UInt32 v = 0, n = 0;
  if (f->readUInt32(&v) != Acad::eOk) return f->filerStatus();
  if (v > kWipeoutVersionWithGroups) return Acad::eMakeMeProxy;
  AcGeVector3d normal;
  bool frame = true;
  f->readVector3d(&normal);
  f->readBool(&frame);
  if (f->readUInt32(&n) != Acad::eOk) return f->filerStatus();
  if (n > kMaxVertices) return Acad::eFilerError;
  std::vector<AcGePoint3d> pts;
  for (Adesk::UInt32 i = 0; i < n; ++i) {
    AcGePoint3d p;
    if (f->readPoint3d(&p) != Acad::eOk) return f->filerStatus();
    pts.push_back(p);
  }
  const bool empty = pts.empty();
  if (!finiteMInsertValue(normal) || normal.isZeroLength() || (!empty && !validVertices(pts))) return Acad::eFilerError;
  auto groups = std::make_unique<rvdb::KeptGroups>();
  if (v >= kWipeoutVersionWithGroups && (es = groups->dwgIn(f)) != Acad::eOk) return es;
  mNormal = normal.normal();
  mFrame = frame;
  mVertices = std::move(pts);
  mGroups = std::move(groups);
  return Acad::eOk;
}

Acad::ErrorStatus AcDbWipeout::dxfOutFields(AcDbDxfFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dxfOutFields(filer);
  if (es != Acad::eOk || !mGroups->empty()) return es == Acad::eOk ? mGroups->dxfOut(filer, {}) : es;
  // The polygon's bounding box in its plane's X and Y as the image (its corner and sides in the
  // world, as readers take them), the vertices from its top left corner in units of its sides.
  AcGePoint3d low(0, 0, 0), high(0, 0, 0);
  for (size_t i = 0; i < mVertices.size(); ++i) {
    const AcGePoint3d p = rvdb::dxfToOcs(mVertices[i], mNormal);
    low = i ? AcGePoint3d(std::min(low.x, p.x), std::min(low.y, p.y), p.z) : p;
    high = i ? AcGePoint3d(std::max(high.x, p.x), std::max(high.y, p.y), p.z) : p;
  }
  const double width = high.x - low.x, height = high.y - low.y;
  filer->writeString(AcDb::kDxfSubclass, u"AcDbWipeout");
  filer->writeInt32(AcDb::DxfCode(90), 0);
  filer->writePoint3d(AcDb::kDxfXCoord, rvdb::dxfFromOcs(low, mNormal));
  filer->writePoint3d(AcDb::DxfCode(11), rvdb::dxfFromOcs(AcGePoint3d(width, 0, 0), mNormal));
  filer->writePoint3d(AcDb::DxfCode(12), rvdb::dxfFromOcs(AcGePoint3d(0, height, 0), mNormal));
  filer->writePoint2d(AcDb::DxfCode(13), AcGePoint2d(1, 1));
  filer->writeInt16(AcDb::DxfCode(70), 7);
  filer->writeInt16(AcDb::DxfCode(280), 1);
  filer->writeInt16(AcDb::DxfCode(71), 2);
  filer->writeInt32(AcDb::DxfCode(91), Adesk::Int32(mVertices.empty() ? 0 : mVertices.size() + 1));
  for (size_t i = 0; !mVertices.empty() && i <= mVertices.size(); ++i) {
    const AcGePoint3d p = rvdb::dxfToOcs(mVertices[i % mVertices.size()], mNormal);
    filer->writePoint2d(AcDb::DxfCode(14), AcGePoint2d(width > 0 ? (p.x - low.x) / width - 0.5 : 0,
                                                       height > 0 ? 0.5 - (p.y - low.y) / height : 0));
  }
  return rvdb::dxfOutEntityDwgFields(this, filer, u"AcDbWipeout");
}

Acad::ErrorStatus AcDbWipeout::dxfInFields(AcDbDxfFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dxfInFields(filer);
  auto groups = std::make_unique<rvdb::KeptGroups>();
  if (es == Acad::eOk) es = groups->dxfIn(filer, u"AcDbWipeout");
  // A host wipeout: its fields follow its groups, and its reader takes them.
  if (es != Acad::eOk || rvdb::dxfAtDwgFields(filer, u"AcDbWipeout")) return es;
  // The image's corner and sides, its size, and the boundary in its units from its top left corner.
  AcGePoint3d corner;
  AcGeVector3d u = AcGeVector3d::kXAxis, v = AcGeVector3d::kYAxis, normal = AcGeVector3d::kZAxis;
  double size = 1;
  Adesk::Int16 kind = 2;
  std::vector<AcGePoint3d> boundary;
  // Writers put them under the image's marker or under the wipeout's.
  for (const ACHAR* marker : {u"AcDbRasterImage", u"AcDbWipeout"})
    groups->forEachIn(marker, [&](const resbuf& rb) {
      switch (rb.restype) {
        case 10: corner = rvdb::dxfPoint(rb); break;
        case 11: u = rvdb::dxfVector(rb); break;
        case 12: v = rvdb::dxfVector(rb); break;
        case 13: size = rb.resval.rpoint[1]; break;
        case 71: kind = rb.resval.rint; break;
        case 14: boundary.push_back(rvdb::dxfPoint(rb)); break;
        default: break;
      }
    });
  if (kind == 1 && boundary.size() == 2) {
    const AcGePoint3d a = boundary[0], b = boundary[1];
    boundary = {a, AcGePoint3d(b.x, a.y, 0), b, AcGePoint3d(a.x, b.y, 0)};
  }
  const AcGePoint3d origin = corner + u * 0.5 - v * 0.5;
  std::vector<AcGePoint3d> pts;
  for (const AcGePoint3d& p : boundary) pts.push_back(origin + u * p.x + v * (size - p.y));
  if (pts.size() > 1 && pts.front().isEqualTo(pts.back())) pts.pop_back();
  const AcGeVector3d across = u.crossProduct(v);
  if (!across.isZeroLength()) normal = across.normal();
  if (!validVertices(pts) || !finiteMInsertValue(normal))
    return filer->setError(Acad::eInvalidDxfCode, u"\nError: invalid wipeout boundary (group code 14)");
  mVertices = std::move(pts);
  mNormal = normal;
  mFrame = false;
  mGroups = std::move(groups);
  return Acad::eOk;
}
