#include "DbGraphicsBlock.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "DbDxf.h"
#include "DbImpl.h"
#include "DbStub.h"
#include "aced.h"
#include "dbdim.h"
#include "dbsymtb.h"
#include "dbtable.h"

namespace rvdb {
namespace {

constexpr double kBlockDegreesPerRadian = 180.0 / 3.14159265358979323846;

bool blockFinite(const AcGePoint3d& p) { return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z); }

std::u16string blockRecordName(const AcDbObjectId& id) {
  auto* rec = id.stub() && !id.isErased() ? AcDbSymbolTableRecord::cast(id.stub()->object) : nullptr;
  return rec ? std::u16string(rec->getName()) : std::u16string();
}

bool isWorldNormal(const AcGeVector3d& n) { return n.x == 0 && n.y == 0 && n.z > 0; }

// The angle of a world direction in the object coordinate system of `normal`, in degrees.
double ocsDegrees(const AcGeVector3d& direction, const AcGeVector3d& normal) {
  const AcGePoint3d d = dxfToOcs(AcGePoint3d::kOrigin + direction, normal);
  return std::atan2(d.y, d.x) * kBlockDegreesPerRadian;
}

// Writes the entities of one primitive; each begins with the traits of the primitive.
class BlockEntityWriter {
public:
  BlockEntityWriter(const AcGePoint3d& origin, AcDbDatabase* db, std::vector<DxfBlockEntity>& out)
      : mShift(AcGePoint3d::kOrigin - origin), mDb(db), mOut(out) {}

  void add(const RvGiPrimitive& p);

private:
  AcGePoint3d at(const AcGePoint3d& world) const { return world + mShift; }
  // A new entity of `kind` with the primitive's traits and the marker of its own subclass.
  AcDbDxfFiler& start(const char16_t* kind, const char16_t* subclass, const RvGiTraits& t) {
    mOut.push_back({kind, u""});
    mFiler = std::make_unique<AcDbDxfFiler>(mDb);
    AcDbDxfFiler& f = *mFiler;
    f.writeString(AcDb::kDxfSubclass, u"AcDbEntity");
    const std::u16string layer = blockRecordName(t.layerId);
    f.writeString(AcDb::kDxfLayerName, layer.empty() ? u"0" : layer.c_str());
    const std::u16string linetype = blockRecordName(t.lineTypeId);
    if (!linetype.empty()) f.writeString(AcDb::kDxfLinetypeName, linetype.c_str());
    AcCmEntityColor color;
    if (t.hasTrueColor) color = t.trueColor;
    else color.setColorIndex(t.colorIndex);
    dxfOutColor(&f, color);
    f.writeInt16(AcDb::kDxfLineWeight, Adesk::Int16(t.lineWeight));
    f.writeString(AcDb::kDxfSubclass, subclass);
    return f;
  }
  void done() {
    mOut.back().groups = mFiler->text();
    mFiler.reset();
  }
  void line(const RvGiTraits& t, const AcGePoint3d& a, const AcGePoint3d& b) {
    AcDbDxfFiler& f = start(u"LINE", u"AcDbLine", t);
    f.writePoint3d(AcDb::kDxfXCoord, at(a));
    f.writePoint3d(AcDb::DxfCode(11), at(b));
    done();
  }
  void points(const RvGiTraits& t, const std::vector<AcGePoint3d>& pts, bool closed);
  void face(const RvGiTraits& t, const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c,
            const AcGePoint3d& d) {
    AcDbDxfFiler& f = start(u"3DFACE", u"AcDbFace", t);
    const AcGePoint3d corners[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) f.writePoint3d(AcDb::DxfCode(10 + i), at(corners[i]));
    done();
  }
  void shell(const RvGiPrimitive& p);
  void text(const RvGiPrimitive& p);
  void arc(const RvGiPrimitive& p);

  AcGeVector3d mShift;
  AcDbDatabase* mDb;
  std::vector<DxfBlockEntity>& mOut;
  std::unique_ptr<AcDbDxfFiler> mFiler;
};

// A polyline: a line for two points, a lightweight polyline where every point has the same height,
// else a line per segment; a polygon closes.
void BlockEntityWriter::points(const RvGiTraits& t, const std::vector<AcGePoint3d>& pts, bool closed) {
  if (pts.size() < 2) return;
  if (pts.size() == 2 && !closed) return line(t, pts[0], pts[1]);
  bool flat = true;
  for (const AcGePoint3d& q : pts) flat = flat && q.z == pts[0].z;
  if (!flat) {
    for (size_t i = 0; i + 1 < pts.size(); ++i) line(t, pts[i], pts[i + 1]);
    if (closed) line(t, pts.back(), pts.front());
    return;
  }
  AcDbDxfFiler& f = start(u"LWPOLYLINE", u"AcDbPolyline", t);
  f.writeInt32(AcDb::kDxfInt32, Adesk::Int32(pts.size()));
  f.writeInt16(AcDb::kDxfInt16, closed ? 1 : 0);
  const double elevation = at(pts[0]).z;
  if (elevation != 0) f.writeDouble(AcDb::kDxfElevation, elevation);
  for (const AcGePoint3d& q : pts) {
    const AcGePoint3d r = at(q);
    f.writePoint2d(AcDb::kDxfXCoord, AcGePoint2d(r.x, r.y));
  }
  done();
}

// A filled triangle or quadrangle is a solid (its corners in the order DXF keeps them: the third and
// fourth crosswise), every face of a shell or mesh a 3D face (larger faces as fans of triangles, holes
// left out).
void BlockEntityWriter::shell(const RvGiPrimitive& p) {
  const std::vector<Adesk::Int32>& list = p.faceList;
  for (size_t i = 0; i < list.size();) {
    const Adesk::Int32 n = list[i];
    const size_t count = size_t(n < 0 ? -n : n);
    if (count == 0 || i + 1 + count > list.size()) return;
    std::vector<AcGePoint3d> corners;
    for (size_t k = 0; k < count; ++k) {
      const Adesk::Int32 v = list[i + 1 + k];
      if (v < 0 || size_t(v) >= p.points.size()) return;
      corners.push_back(p.points[size_t(v)]);
    }
    i += count + 1;
    if (n < 0 || count < 3) continue;
    if (count <= 4) {
      face(p.traits, corners[0], corners[1], corners[2], corners[count == 4 ? 3 : 2]);
      continue;
    }
    for (size_t k = 1; k + 1 < count; ++k) face(p.traits, corners[0], corners[k], corners[k + 1], corners[k + 1]);
  }
}

void BlockEntityWriter::text(const RvGiPrimitive& p) {
  AcDbDxfFiler& f = start(u"TEXT", u"AcDbText", p.traits);
  const AcGeVector3d& normal = p.normal;
  f.writePoint3d(AcDb::kDxfXCoord, dxfToOcs(at(p.position), normal));
  f.writeDouble(AcDb::kDxfTxtSize, p.height);
  f.writeString(AcDb::kDxfText, p.text.c_str());
  const double rotation = ocsDegrees(p.direction, normal);
  if (rotation != 0) f.writeDouble(AcDb::kDxfAngle, rotation);
  if (p.widthFactor != 1 && p.widthFactor > 0) f.writeDouble(AcDb::DxfCode(41), p.widthFactor);
  if (p.oblique != 0) f.writeDouble(AcDb::DxfCode(51), p.oblique * kBlockDegreesPerRadian);
  if (!isWorldNormal(normal)) f.writeVector3d(AcDb::kDxfNormalX, normal);
  f.writeString(AcDb::kDxfSubclass, u"AcDbText");
  done();
}

void BlockEntityWriter::arc(const RvGiPrimitive& p) {
  const bool whole = p.kind == RvGiPrimitive::kCircle;
  AcDbDxfFiler& f = start(whole ? u"CIRCLE" : u"ARC", u"AcDbCircle", p.traits);
  f.writePoint3d(AcDb::kDxfXCoord, dxfToOcs(at(p.center), p.normal));
  f.writeDouble(AcDb::kDxfReal, p.radius);
  if (!isWorldNormal(p.normal)) f.writeVector3d(AcDb::kDxfNormalX, p.normal);
  if (!whole) {
    // Counter-clockwise about the normal from the start vector, as the arc turns.
    const double from = ocsDegrees(p.startVector, p.normal);
    f.writeString(AcDb::kDxfSubclass, u"AcDbArc");
    f.writeDouble(AcDb::kDxfAngle, from);
    f.writeDouble(AcDb::DxfCode(51), from + p.sweepAngle * kBlockDegreesPerRadian);
  }
  done();
}

void BlockEntityWriter::add(const RvGiPrimitive& p) {
  if (p.space == RvGiPrimitive::kDisplay) return;
  for (const AcGePoint3d& q : p.points)
    if (!blockFinite(q)) return;
  switch (p.kind) {
    case RvGiPrimitive::kPolyline:
      if (p.points.size() == 1) {
        AcDbDxfFiler& f = start(u"POINT", u"AcDbPoint", p.traits);
        f.writePoint3d(AcDb::kDxfXCoord, at(p.points[0]));
        done();
        return;
      }
      return points(p.traits, p.points, false);
    case RvGiPrimitive::kPolygon: {
      const size_t n = p.points.size();
      const bool filled = p.traits.fillType == kAcGiFillAlways;
      if (!filled || (n != 3 && n != 4)) return points(p.traits, p.points, true);
      AcDbDxfFiler& f = start(u"SOLID", u"AcDbTrace", p.traits);
      const AcGePoint3d corners[4] = {p.points[0], p.points[1], p.points[n - 1], p.points[2]};
      for (int i = 0; i < 4; ++i) f.writePoint3d(AcDb::DxfCode(10 + i), at(corners[i]));
      done();
      return;
    }
    case RvGiPrimitive::kCircle:
    case RvGiPrimitive::kArc:
      if (!blockFinite(p.center) || !std::isfinite(p.radius) || !std::isfinite(p.sweepAngle)) return;
      return arc(p);
    case RvGiPrimitive::kText:
      if (!blockFinite(p.position) || !std::isfinite(p.height) || p.text.empty()) return;
      return text(p);
    case RvGiPrimitive::kShell: return shell(p);
    case RvGiPrimitive::kMesh:
      for (Adesk::UInt32 r = 0; r + 1 < p.rows; ++r)
        for (Adesk::UInt32 c = 0; c + 1 < p.columns; ++c) {
          const auto v = [&](Adesk::UInt32 row, Adesk::UInt32 col) { return p.points[size_t(row) * p.columns + col]; };
          face(p.traits, v(r, c), v(r, c + 1), v(r + 1, c + 1), v(r + 1, c));
        }
      return;
    case RvGiPrimitive::kXline:
    case RvGiPrimitive::kRay: {
      if (p.points.size() < 2 || p.points[0].isEqualTo(p.points[1])) return;
      const bool both = p.kind == RvGiPrimitive::kXline;
      AcDbDxfFiler& f = start(both ? u"XLINE" : u"RAY", both ? u"AcDbXline" : u"AcDbRay", p.traits);
      f.writePoint3d(AcDb::kDxfXCoord, at(p.points[0]));
      f.writeVector3d(AcDb::DxfCode(11), (p.points[1] - p.points[0]).normal());
      done();
      return;
    }
  }
}

}  // namespace

std::vector<DxfBlockEntity> dxfBlockEntitiesOf(const RvGiDisplayList& list, const AcGePoint3d& origin,
                                               AcDbDatabase* db) {
  std::vector<DxfBlockEntity> out;
  BlockEntityWriter writer(origin, db, out);
  for (const RvGiPrimitive& p : list.primitives()) writer.add(p);
  return out;
}

namespace {

// The graphics kept for other programs are drawn on their paper: for as long as they are recorded,
// what an entity draws in the colour behind the drawing (masks under texts and openings) is in the
// paper's white, as on a plot, and not in the colour of this host's window.
class PaperBehindProxyGraphics {
public:
  PaperBehindProxyGraphics() {
    mKept = acedGetCurrentColors(&mWindow);
    if (!mKept) return;
    AcColorSettings paper = mWindow;
    constexpr Adesk::UInt32 kPaperWhite = 0xFFFFFF;
    paper.dwGfxModelBkColor = kPaperWhite;
    paper.dwGfxLayoutBkColor = kPaperWhite;
    acedSetCurrentColors(&paper);
  }
  ~PaperBehindProxyGraphics() {
    if (mKept) acedSetCurrentColors(&mWindow);
  }
  PaperBehindProxyGraphics(const PaperBehindProxyGraphics&) = delete;
  PaperBehindProxyGraphics& operator=(const PaperBehindProxyGraphics&) = delete;

private:
  AcColorSettings mWindow{};
  bool mKept = false;
};

}  // namespace

void recordForProxy(AcDbEntity* entity, AcDbDatabase* db, RvGiDisplayList& list) {
  if (!entity) return;
  const PaperBehindProxyGraphics paper;
  RvGiRecordingOptions options;
  options.regenType = kAcGiSaveWorldDrawForProxy;
  options.database = db;
  RvGiRecordingContext context(list, options);
  context.draw(entity);
}

namespace {
// While an entity's fields are filed to be compared with those its picture was kept with.
thread_local bool tComparingPictureFields = false;

bool pictureFields(const AcDbEntity* entity, AcDbBinaryDwgFiler& fields) {
  const bool before = tComparingPictureFields;
  tComparingPictureFields = true;
  // Read in place, read-enabled for the time it is.
  AcDbObjectImpl* om = AcDbObjectImpl::of(entity);
  ++om->readers;
  const bool ok = entity->dwgOutFields(&fields) == Acad::eOk;
  --om->readers;
  tComparingPictureFields = before;
  return ok;
}

bool isLiveBlock(const AcDbObjectId& id) {
  return !id.isNull() && !id.isErased() && id.stub() && AcDbBlockTableRecord::cast(id.stub()->object);
}
}  // namespace

bool comparingPictureFields() { return tComparingPictureFields; }

void keepPicture(const AcDbEntity* entity, const AcDbObjectId& picture) {
  AcDbDatabase* db = entity->database();
  if (!db || !isLiveBlock(picture)) return;
  AcDbBinaryDwgFiler fields(AcDb::kFileFiler, db);
  if (!pictureFields(entity, fields)) return;
  AcDbDatabaseImpl::DxfMarkers& m = db->impl()->dxfMarkers[entity->objectId().handle().value()];
  m.picture = picture;
  m.pictureOf.assign(fields.data(), fields.data() + fields.size());
  m.block = blockRecordName(picture);
}

AcDbObjectId pictureOf(const AcDbEntity* entity) {
  AcDbDatabase* db = entity ? entity->database() : nullptr;
  if (!db) return AcDbObjectId::kNull;
  const auto& markers = db->impl()->dxfMarkers;
  const auto it = markers.find(entity->objectId().handle().value());
  if (it == markers.end() || !isLiveBlock(it->second.picture)) return AcDbObjectId::kNull;
  AcDbBinaryDwgFiler fields(AcDb::kFileFiler, db);
  if (!pictureFields(entity, fields)) return AcDbObjectId::kNull;
  const std::vector<Adesk::UInt8>& read = it->second.pictureOf;
  if (fields.size() != read.size() || std::memcmp(fields.data(), read.data(), read.size()) != 0)
    return AcDbObjectId::kNull;
  return it->second.picture;
}

bool drawPicture(const AcDbEntity* entity, AcGiWorldDraw* mode, const AcGePoint3d& at) {
  const AcDbObjectId picture = pictureOf(entity);
  if (picture.isNull()) return false;
  AcDbBlockReference drawing(at, picture);
  drawing.worldDraw(mode);
  return true;
}

}  // namespace rvdb

void rvdbNoteFilePictures(AcDbDatabase& db) {
  for (auto& [h, stub] : db.impl()->stubs) {
    if (auto* dimension = stub->object ? AcDbDimension::cast(stub->object) : nullptr)
      rvdb::keepPicture(dimension, dimension->mFiledPicture);
    else if (auto* table = stub->object ? AcDbTable::cast(stub->object) : nullptr)
      rvdb::keepPicture(table, table->mFiledPicture);
  }
}
