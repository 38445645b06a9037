// The node scheme of a network vertex: its data, the block drawn at the vertex and its record.
#include "RvDbNodeScheme.h"

#include <cmath>
#include <memory>

#include "RvDbNet.h"
#include "RvDbShaft.h"
#include "RvGiWorldDraw.h"
#include "RvNtDrawing.h"
#include "RvNtFiling.h"
#include "acgi.h"
#include "dbents.h"
#include "dbmtext.h"
#include "dbpl.h"
#include "rvdbEntities.h"
#include "rvobServices.h"

namespace {
// A block narrower than this has no width to scale by.
constexpr double kSchemeNoWidth = 1e-10;

// The id of the block of that name in the working drawing; null when there is none.
AcDbObjectId schemeBlockId(const CString& name) {
  AcDbBlockTableRecord* block = rvdbGetBlockDefinition(name, AcDb::kForRead);
  if (block == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId id = block->objectId();
  block->close();
  return id;
}

// What a block reference explodes into, deleted with the list.
struct SchemePieces {
  AcDbVoidPtrArray entities;
  ~SchemePieces() {
    for (void* entity : entities) delete static_cast<AcDbEntity*>(entity);
  }
};
}  // namespace

RvDbNodeScheme::RvDbNodeScheme(RvDbNet* ownerNet, RvDbVertex* ownerNode) : mOwnerNet(ownerNet), mOwnerNode(ownerNode) {}

int RvDbNodeScheme::copyFrom(const RvDbNodeScheme* other) {
  if (other == nullptr) return 0;
  mScheme = other->mScheme;
  return copyDrawingParam(other);
}

int RvDbNodeScheme::copyDrawingParam(const RvDbNodeScheme* other) {
  if (other == nullptr) return 0;
  mBlockName = other->mBlockName;
  mVectorMainWay = other->mVectorMainWay;
  mOffsetVector = other->mOffsetVector;
  return 1;
}

// ---- drawing ----

bool RvDbNodeScheme::worldDraw(AcGiWorldDraw* draw) {
  if (draw == nullptr) return true;
  rvntdraw::drawByRegenType(
      draw, [&] { draw2d(draw); }, [&] { draw3d(draw); });
  return true;
}

bool RvDbNodeScheme::draw2d(AcGiWorldDraw* draw) {
  if (draw == nullptr) return false;
  if (mScheme.IsEmpty() && mOwnerNet != nullptr && mOwnerNet->isViewNodeScheme()) return false;
  AcGePoint3d at(0.0, 0.0, 0.0);
  int index = -1;
  AcGePoint2d plan;
  if (mOwnerNet != nullptr && mOwnerNode != nullptr && mOwnerNet->getVertexIndex(mOwnerNode->id(), index) &&
      mOwnerNet->getPointAt(index, plan)) {
    at.set(plan.x, plan.y, 0.0);
  }
  const AcDbObjectId blockId = schemeBlockId(mBlockName);
  if (blockId.isNull()) return false;
  AcDbBlockReference reference(at, blockId);
  if (mOwnerNet != nullptr) {
    reference.setColor(mOwnerNet->color());
    reference.setLayer(mOwnerNet->layerId());
  }
  reference.setRotation(mVectorMainWay.angle());
  const double scale = blockScale();
  if (reference.setScaleFactors(AcGeScale3d(scale, scale, scale)) != Acad::eOk) return false;
  SchemePieces pieces;
  reference.explode(pieces.entities);
  const double lineWidth = mOwnerNet == nullptr
                               ? 0.0
                               : rvobGetOutputScale(nullptr) * mOwnerNet->linetypeScale() * mOwnerNet->pipeLineWidth();
  for (void* item : pieces.entities) {
    auto* entity = static_cast<AcDbEntity*>(item);
    // Texts of the block are notes for its author, not part of the picture.
    if (entity->isKindOf(AcDbText::desc()) || entity->isKindOf(AcDbMText::desc())) continue;
    if (auto* polyline = AcDbPolyline::cast(entity)) {
      polyline->setConstantWidth(lineWidth);
      draw->geometry().pline(*polyline);
    } else {
      draw->geometry().draw(entity);
    }
  }
  return true;
}

bool RvDbNodeScheme::draw3d(AcGiWorldDraw*) { return false; }

double RvDbNodeScheme::blockScale() const {
  const AcDbObjectId blockId = schemeBlockId(mBlockName);
  if (blockId.isNull()) return 1.0;
  const auto* well = mOwnerNode != nullptr && mOwnerNode->isKindOf(RvDbVertex::kShaft)
                         ? dynamic_cast<const RvDbShaft*>(mOwnerNode)
                         : nullptr;
  if (well == nullptr) return 1.0;
  AcDbBlockReference reference(AcGePoint3d::kOrigin, blockId);
  reference.setDatabaseDefaults();
  AcDbExtents extents;
  if (reference.getGeomExtents(extents) != Acad::eOk) return 1.0;
  const double width = std::fabs(extents.maxPoint().x - extents.minPoint().x);
  if (width < kSchemeNoWidth) return 1.0;
  return rvobGetOutputScale(nullptr) * well->drawShaftDiameter() / width;
}

Acad::ErrorStatus RvDbNodeScheme::explode(AcArray<void*>& entities, int plan) {
  RvGiWorldDraw capture(mOwnerNet);
  if (plan != 0) {
    draw2d(&capture);
  } else {
    draw3d(&capture);
  }
  capture.entityArray(entities);
  return Acad::eOk;
}

// ---- filing ----

Acad::ErrorStatus RvDbNodeScheme::dwgOutFields(AcDbDwgFiler* filer) const {
  filer->writeInt16(kCurrentVersion);
  filer->writeString(mScheme);
  filer->writeString(mBlockName);
  filer->writeVector2d(mVectorMainWay);
  filer->writeVector2d(mOffsetVector);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbNodeScheme::dwgInFields(AcDbDwgFiler* filer) {
  // Networks filed before version 6 hold the scheme without a record of its own.
  if (mOwnerNet != nullptr && mOwnerNet->versionRvDbNet() < 6) {
    mVersion = 0;
    return filer->filerStatus();
  }
  Adesk::Int16 version = 0;
  if (filer->readInt16(&version) != Acad::eOk) return rvntfile::failure(filer);
  // Only version 1 was ever written: another layout cannot be stepped over, as the vertex record around
  // it could not be read on. The scheme stays as it was.
  if (version != kCurrentVersion) return rvntfile::kNewerVersion;
  mVersion = version;
  rvntfile::readText(filer, mScheme);
  rvntfile::readText(filer, mBlockName);
  filer->readVector2d(&mVectorMainWay);
  filer->readVector2d(&mOffsetVector);
  return filer->filerStatus();
}
