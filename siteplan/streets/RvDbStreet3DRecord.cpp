// The 3D street's DWG record (version 1, version 0 read alike), its areas, listing and explode.
#include <algorithm>
#include <memory>

#include "RvCvStreetChain.h"
#include "RvDb3dPolyline.h"
#include "RvDbStreet3D.h"
#include "acutads.h"

namespace {

// Each offset colour is filed as a 40-byte block.
constexpr size_t kStreet3DColorBlock = 40;
// What explode answers when a polyline cannot be built.
constexpr Acad::ErrorStatus kStreet3DExplodeFailed = static_cast<Acad::ErrorStatus>(40);

int longestEndList(RvCvStreetCore<AcGePoint3d>& core) {
  int longest = 0;
  core.forEachPointList([&longest](const AcArray<AcGePoint3d>& list) { longest = std::max(longest, list.length()); });
  core.forEachIndexList([&longest](const AcArray<int>& list) { longest = std::max(longest, list.length()); });
  return longest;
}

}  // namespace

Acad::ErrorStatus RvDbStreet3D::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = RvCv3DChain::writeFront(*this, filer); es != Acad::eOk) return es;
  filer->writeInt32(mCore.offsetColors.length());
  for (const RvCmColor& color : mCore.offsetColors) RvCv3DChain::writeColorBlock(filer, color, kStreet3DColorBlock);
  RvCv3DChain::writeTail(filer, mCore);
  filer->writeInt32(mAddedWidthCount);
  if (const Acad::ErrorStatus es = mSection.dwgOutFields(filer); es != Acad::eOk) return es;
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbStreet3D::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = RvCv3DChain::readFront(*this, filer, version); es != Acad::eOk) return es;
  // Versions 0 and 1 read alike.
  RvDbStreet3D read;
  if (const Acad::ErrorStatus es = read.readStreetFields(filer); es != Acad::eOk) return es;
  RvCv3DChain::takeCore(*this, read);
  mAddedWidthCount = read.mAddedWidthCount;
  mSection = read.mSection;
  mSection.setOwnerDbObject(nullptr);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbStreet3D::readStreetFields(AcDbDwgFiler* filer) {
  rvcvstreet::Reader in(filer);
  RvCv3DChain::readHead(in, mCore, this, [filer](RvRsStreetVertex& vertex) { return vertex.dwgInFieldsVer1(filer); });
  RvCv3DChain::readEnds(in, mCore);
  in.list(mCore.offsetColors,
          [](rvcvstreet::Reader& r, RvCmColor& color) { RvCv3DChain::readColorBlock(r, color, kStreet3DColorBlock); });
  RvCv3DChain::readTail(in, mCore);
  in.int32(mAddedWidthCount);
  // The added widths are entries of the end and start lists: a count below zero or beyond the longest
  // list has no meaning.
  if (in.ok() && (mAddedWidthCount < 0 || mAddedWidthCount > longestEndList(mCore))) in.refuse();
  if (!in.ok()) return in.status();
  in.include(mSection.dwgInFields(filer));
  if (!in.ok()) return in.status();
  // A vertex's section is one of the catalogue's or none (-1): another is drawn as none, which a drawing
  // file's audit says and sets.
  const Adesk::Int32 last = mSection.numSections() - 1;
  for (RvRsStreetVertex* vertex : mCore.vertices) {
    Adesk::Int32 section = vertex->getSectionIndex();
    rvdbMendInteger(filer, u"a street vertex's cross section", section, -1, last, -1, u"none");
    vertex->setSectionIndex(section);
  }
  return in.status();
}

double RvDbStreet3D::area(int offsetIndex, int side) const {
  assertReadEnabled();
  if (numVerts() < 2) return 0.0;
  RvDb3dPolyline* offsetBuilt = nullptr;
  RvDb3dPolyline* axisBuilt = nullptr;
  const bool builtOffset = CreateOffset3DPoly(offsetBuilt, offsetIndex, side) == 1;
  std::unique_ptr<RvDb3dPolyline> offset(offsetBuilt);
  const bool builtAxis = builtOffset && CreateAxes3DPoly(axisBuilt) == 1;
  std::unique_ptr<RvDb3dPolyline> axis(axisBuilt);
  if (!builtAxis || offset == nullptr || axis == nullptr) return 0.0;
  // The axis back to its start: each vertex with the bulge of the segment that arrives at it, reversed.
  for (int n = axis->numVerts() - 1; n >= 0; --n) {
    AcGePoint3d point;
    double bulge = 0.0;
    axis->getPointAt(n, point);
    if (n > 0) axis->getBulgeAt(n - 1, bulge);
    offset->addVertexAt(offset->numVerts(), point, -bulge);
  }
  offset->setClosed(true);
  double enclosed = 0.0;
  return offset->getArea(enclosed) == Acad::eOk ? enclosed : 0.0;
}

void RvDbStreet3D::subList() const {
  RvDbCurve::subList();
  if (numVerts() < 2) return;
  for (int i = 1; i < getWidthNum(); ++i) {
    acutPrintf(u"\nПлощадь %d-го смещения = %lf", i, area(i, 1) + area(i, -1));
  }
}

Acad::ErrorStatus RvDbStreet3D::subExplode(AcDbVoidPtrArray& entities) const {
  const RvRsStreetVertex* first = mCore.vertices.isEmpty() ? nullptr : mCore.vertices[0];
  const auto bandColor = [first](int index, int side) {
    return first ? first->getBandColor(index, side) : RvCmColor();
  };
  RvDb3dPolyline* axis = nullptr;
  if (CreateAxes3DPoly(axis) != 1 || axis == nullptr) {
    delete axis;
    return kStreet3DExplodeFailed;
  }
  axis->setColor(bandColor(0, 1));
  entities.append(axis);
  for (int side : {-1, 1}) {
    for (int j = 1; j < getWidthNum(); ++j) {
      RvDb3dPolyline* offset = nullptr;
      if (CreateOffset3DPoly(offset, j, side) != 1 || offset == nullptr) {
        delete offset;
        return kStreet3DExplodeFailed;
      }
      offset->setColor(bandColor(j, side));
      entities.append(offset);
    }
  }
  return Acad::eOk;
}

bool RvDbStreet3D::model2d(AcArray<void*>& entities) const {
  explode(entities);
  return true;
}

bool RvDbStreet3D::model3d(AcArray<void*>& entities) const { return model2d(entities); }
