#include <cmath>
#include <cstdlib>
#include <vector>

#include "DbCompactFiler.h"
#include "DbDxf.h"
#include "DbImpl.h"
#include "DbProxyGraphics.h"
#include "dbproxy.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ACAD_PROXY_OBJECT,
                        "AcDb")
ACRX_DXF_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, AcDb::kDHL_CURRENT, AcDb::kMReleaseCurrent, 0, ACAD_PROXY_ENTITY,
                        "AcDb")

namespace {
// A proxy of an object read from DXF with its class's own groups files them in drawing files after its
// base, behind this mark and its original class: it is filed under the proxy's own class, so that a
// session with the module loaded reads it back as the proxy it is (the module reads only its own
// drawing-file fields).
constexpr ACHAR kDxfGroupsMark[] = u"\x01RvDxfGroups";
// The same, followed by the entity's modeler data in binary form (its length, then its bytes), which
// the DXF file held apart from its groups. Written only for an entity that has such data, so that
// drawing files without it read as before.
constexpr ACHAR kDxfGroupsWithAcisMark[] = u"\x01RvDxfGroupsAcis";

Acad::ErrorStatus putDxfGroups(AcDbDwgFiler* filer, const AcDbProxyClassInfo& info, const std::u16string& groups,
                               const std::vector<Adesk::UInt8>& acis) {
  filer->writeString(acis.empty() ? kDxfGroupsMark : kDxfGroupsWithAcisMark);
  filer->writeString(info.name.c_str());
  filer->writeString(info.dxfName.c_str());
  filer->writeString(info.appName.c_str());
  filer->writeInt32(info.proxyFlags);
  filer->writeString(groups.c_str());
  if (!acis.empty()) {
    filer->writeInt32(Adesk::Int32(acis.size()));
    filer->writeBytes(acis.data(), acis.size());
  }
  return filer->filerStatus();
}

std::u16string takeText(AcDbDwgFiler& filer) {
  ACHAR* text = nullptr;
  filer.readString(&text);
  std::u16string s = text ? text : u"";
  std::free(text);
  return s;
}

// Whether a proxy's filed groups and names can be written into DXF as they stand: each group a code of
// a DXF file's (none that starts an object) on its line, then its value on the next, and each name on
// one line. Damaged ones leave the data as the proxy's tagged items, which are written as such.
bool proxyGroupsWhole(const std::u16string& groups, const AcDbProxyClassInfo& info) {
  for (const std::u16string* name : {&info.name, &info.dxfName, &info.appName})
    if (name->find_first_of(u"\r\n") != std::u16string::npos) return false;
  if (groups.empty() || groups.back() != u'\n') return false;
  for (size_t at = 0; at < groups.size();) {
    const size_t codeEnd = groups.find(u'\n', at);
    const size_t valueEnd = groups.find(u'\n', codeEnd + 1);
    long long code = 0;
    if (valueEnd == std::u16string::npos || !rvdb::dxfIntegerText(groups.substr(at, codeEnd - at), code) ||
        code == AcDb::kDxfStart || code < -99999 || code > 999999)
      return false;
    at = valueEnd + 1;
  }
  return true;
}

// The groups behind the mark (and the modeler data behind its second form) when the rest of a proxy's
// data (tagged items) holds them; false otherwise (the data is then the fields of the original class).
// The second form damaged sets `damaged`: the modeler data would be lost.
bool dxfGroupsOf(const std::vector<Adesk::UInt8>& data, AcDbProxyClassInfo& info, std::u16string& groups,
                 std::vector<Adesk::UInt8>& acis, bool entity, bool& damaged) {
  damaged = false;
  AcDbBinaryDwgFiler in(data.data(), data.size());
  if (in.peekTag() != AcDbBinaryDwgFiler::kTagString) return false;
  const std::u16string mark = takeText(in);
  const bool withAcis = mark == kDxfGroupsWithAcisMark;
  if (mark != kDxfGroupsMark && !withAcis) return false;
  damaged = withAcis;
  AcDbProxyClassInfo read;
  read.name = takeText(in);
  read.dxfName = takeText(in);
  read.appName = takeText(in);
  in.readInt32(&read.proxyFlags);
  const std::u16string text = takeText(in);
  std::vector<Adesk::UInt8> bytes;
  if (withAcis) {
    // A length past the data's end is damage, refused before anything is made of that size.
    Adesk::Int32 size = 0;
    in.readInt32(&size);
    if (in.filerStatus() != Acad::eOk || size <= 0 || size_t(size) > in.size() - in.position()) return false;
    bytes.resize(size_t(size));
    in.readBytes(bytes.data(), bytes.size());
  }
  if (in.filerStatus() != Acad::eOk || !in.atEnd() || read.name.empty() || !proxyGroupsWhole(text, read)) return false;
  if (entity) read.ancestors.push_back(u"AcDbEntity");
  read.ancestors.push_back(u"AcDbObject");
  info = read;
  groups = text;
  acis = std::move(bytes);
  damaged = false;
  return true;
}

// The rest of the object's data after its base fields, kept as the bytes of tagged items whatever
// the layout of the file it came from.
Acad::ErrorStatus takeRest(AcDbDwgFiler* filer, std::vector<Adesk::UInt8>& data) {
  if (auto* compact = dynamic_cast<rvdb::CompactDwgFiler*>(filer))
    return compact->takeRestAsTagged(data) ? Acad::eOk : Acad::eFilerError;
  auto* bin = dynamic_cast<AcDbBinaryDwgFiler*>(filer);
  if (!bin) return Acad::eNotApplicable;
  size_t from = bin->position();
  data.assign(bin->data() + from, bin->data() + bin->size());
  bin->seek(0, 2);
  return Acad::eOk;
}

Acad::ErrorStatus putRest(AcDbDwgFiler* filer, const std::vector<Adesk::UInt8>& data) {
  if (auto* compact = dynamic_cast<rvdb::CompactDwgFiler*>(filer))
    return compact->appendTagged(data) ? Acad::eOk : Acad::eFilerError;
  auto* bin = dynamic_cast<AcDbBinaryDwgFiler*>(filer);
  if (!bin) return Acad::eNotApplicable;
  bin->appendRaw(data.data(), data.size());
  return Acad::eOk;
}
}  // namespace

AcDbObject* rvdbNewProxy(const AcDbProxyClassInfo& info, bool entity) {
  if (entity) {
    auto* p = new AcDbProxyEntity;
    p->setClassInfo(info);
    return p;
  }
  auto* p = new AcDbProxyObject;
  p->setClassInfo(info);
  return p;
}

AcDbProxyObject::AcDbProxyObject() = default;
AcDbProxyObject::~AcDbProxyObject() = default;
const ACHAR* AcDbProxyObject::originalClassName() const { return mInfo.name.c_str(); }
const ACHAR* AcDbProxyObject::originalDxfName() const { return mInfo.dxfName.c_str(); }
const ACHAR* AcDbProxyObject::applicationDescription() const { return mInfo.appName.c_str(); }
int AcDbProxyObject::proxyFlags() const { return mInfo.proxyFlags; }
Acad::ErrorStatus AcDbProxyObject::subErase(Adesk::Boolean erasing) {
  return (mInfo.proxyFlags & kEraseAllowed) ? Acad::eOk : Acad::eNotApplicable;
}

Acad::ErrorStatus AcDbProxyObject::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbObject::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  es = takeRest(filer, mData);
  std::vector<Adesk::UInt8> acis;  // none for an object
  bool damaged = false;
  if (es == Acad::eOk && dxfGroupsOf(mData, mInfo, mDxfGroups, acis, false, damaged)) mData.clear();
  if (damaged || !acis.empty()) return Acad::eFilerError;
  return es;
}

Acad::ErrorStatus AcDbProxyObject::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbObject::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (!mDxfGroups.empty()) return putDxfGroups(filer, mInfo, mDxfGroups, {});
  return putRest(filer, mData);
}

AcDbProxyEntity::AcDbProxyEntity() = default;
AcDbProxyEntity::~AcDbProxyEntity() = default;
const ACHAR* AcDbProxyEntity::originalClassName() const { return mInfo.name.c_str(); }
const ACHAR* AcDbProxyEntity::originalDxfName() const { return mInfo.dxfName.c_str(); }
const ACHAR* AcDbProxyEntity::applicationDescription() const { return mInfo.appName.c_str(); }
int AcDbProxyEntity::proxyFlags() const { return mInfo.proxyFlags; }
Acad::ErrorStatus AcDbProxyEntity::subErase(Adesk::Boolean erasing) {
  return (mInfo.proxyFlags & kEraseAllowed) ? Acad::eOk : Acad::eNotApplicable;
}

namespace {
// The groups kept of a DXF file's entity as codes and numbers: a point's coordinates by their codes.
struct KeptShape {
  std::vector<rvdb::DxfKeptGroup> groups;
  explicit KeptShape(const std::u16string& text) : groups(rvdb::dxfKeptGroups(text)) {}
  // The point whose x is the group `at` (its y and z the groups of its code + 10 and + 20 after it).
  bool pointAt(size_t at, AcGePoint3d& p) const {
    const int code = groups[at].code;
    if (!groups[at].number || at + 1 >= groups.size() || groups[at + 1].code != code + 10 || !groups[at + 1].number)
      return false;
    const bool z = at + 2 < groups.size() && groups[at + 2].code == code + 20 && groups[at + 2].number;
    p = AcGePoint3d(groups[at].value, groups[at + 1].value, z ? groups[at + 2].value : 0.0);
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
  }
  // The first point of `code`.
  bool point(int code, AcGePoint3d& p) const {
    for (size_t k = 0; k < groups.size(); ++k)
      if (groups[k].code == code) return pointAt(k, p);
    return false;
  }
};

void drawClosed(AcGiWorldDraw* mode, std::vector<AcGePoint3d> corners) {
  if (corners.size() < 2) return;
  corners.push_back(corners.front());
  mode->geometry().polyline(Adesk::UInt32(corners.size()), corners.data());
}

// A mesh's faces, each a closed outline of its vertices: 92 the number of vertices, each a point of
// 10, then 93 the size of the face list and its entries (90): each face's number of corners and their
// vertices' indices.
void drawMeshFaces(const KeptShape& mesh, AcGiWorldDraw* mode) {
  std::vector<AcGePoint3d> vertices;
  size_t k = 0;
  for (; k < mesh.groups.size() && mesh.groups[k].code != 93; ++k) {
    AcGePoint3d p;
    if (mesh.groups[k].code == 10 && mesh.pointAt(k, p)) vertices.push_back(p);
  }
  std::vector<long long> list;
  int size = 0;
  if (k < mesh.groups.size() && rvdb::dxfKeptInteger(mesh.groups[k], 0, 1 << 24, size))
    for (++k; k < mesh.groups.size() && mesh.groups[k].code == 90 && list.size() < size_t(size); ++k)
      list.push_back(mesh.groups[k].number && mesh.groups[k].value >= 0 && mesh.groups[k].value < 1e9
                         ? static_cast<long long>(mesh.groups[k].value)
                         : -1);
  for (size_t at = 0; at < list.size();) {
    const long long count = list[at++];
    if (count < 2 || at + size_t(count) > list.size()) return;  // the rest of a damaged list is no face
    std::vector<AcGePoint3d> corners;
    for (long long c = 0; c < count; ++c, ++at)
      if (list[at] >= 0 && size_t(list[at]) < vertices.size()) corners.push_back(vertices[size_t(list[at])]);
    drawClosed(mode, corners);
  }
}

// An image's frame: its clip boundary (14, in pixels from its top left corner; two corners of a
// rectangle or a polygon's) or without one the whole image, placed by its insertion point (10) and a
// pixel's vectors along (11) and up (12) the image of its size in pixels (13).
void drawImageFrame(const KeptShape& image, AcGiWorldDraw* mode) {
  AcGePoint3d insert, u, v, size;
  if (!image.point(10, insert) || !image.point(11, u) || !image.point(12, v) || !image.point(13, size)) return;
  const AcGeVector3d along = u.asVector(), up = v.asVector();
  std::vector<AcGePoint2d> boundary;
  for (size_t k = 0; k < image.groups.size(); ++k) {
    AcGePoint3d p;
    if (image.groups[k].code == 14 && image.pointAt(k, p)) boundary.push_back(AcGePoint2d(p.x, p.y));
  }
  if (boundary.size() < 2) boundary = {AcGePoint2d(-0.5, -0.5), AcGePoint2d(size.x - 0.5, size.y - 0.5)};
  if (boundary.size() == 2)
    boundary = {boundary[0], AcGePoint2d(boundary[1].x, boundary[0].y), boundary[1],
                AcGePoint2d(boundary[0].x, boundary[1].y)};
  // Pixel (0, 0) is the top left pixel's middle.
  const AcGePoint3d origin = insert + along * 0.5 - up * 0.5;
  std::vector<AcGePoint3d> corners;
  for (const AcGePoint2d& p : boundary) corners.push_back(origin + along * p.x + up * (size.y - p.y));
  if (corners.size() > 2 && corners.front().isEqualTo(corners.back())) corners.pop_back();
  drawClosed(mode, corners);
}
}  // namespace

Adesk::Boolean AcDbProxyEntity::subWorldDraw(AcGiWorldDraw* mode) {
  // Damaged graphics draw as far as they are whole.
  if (!mGraphics.empty() || mDxfGroups.empty()) {
    rvdb::drawProxyGraphics(mGraphics, mode, database());
    return true;
  }
  // Kinds of DXF that other writers give no graphics: what shows where they are, by their groups.
  if (mInfo.dxfName == u"MESH") drawMeshFaces(KeptShape(mDxfGroups), mode);
  if (mInfo.dxfName == u"IMAGE") drawImageFrame(KeptShape(mDxfGroups), mode);
  return true;
}

Acad::ErrorStatus AcDbProxyEntity::dwgInFields(AcDbDwgFiler* filer) {
  Acad::ErrorStatus es = AcDbEntity::dwgInFields(filer);
  if (es != Acad::eOk) return es;
  es = takeRest(filer, mData);
  mAcisData.clear();
  bool damaged = false;
  if (es == Acad::eOk && dxfGroupsOf(mData, mInfo, mDxfGroups, mAcisData, true, damaged)) mData.clear();
  if (damaged) return Acad::eFilerError;
  return es;
}

Acad::ErrorStatus AcDbProxyEntity::dwgOutFields(AcDbDwgFiler* filer) const {
  Acad::ErrorStatus es = AcDbEntity::dwgOutFields(filer);
  if (es != Acad::eOk) return es;
  if (!mDxfGroups.empty()) return putDxfGroups(filer, mInfo, mDxfGroups, mAcisData);
  return putRest(filer, mData);
}
