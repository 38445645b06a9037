#pragma once
// RvGiWorldDraw: a world-draw context that turns what is drawn into it into new host entities that
// belong to no database (explode, copies of labels). Polylines become lightweight polylines (3D
// polylines when they leave a plane parallel to XY), circles circles, arcs arcs, texts texts, polygons
// closed lightweight polylines, each face of three or four vertices of a shell and each cell of a mesh
// a 3D face, rays rays and xlines xlines; the current traits
// and model transform apply. Drawables drawn into it are captured in the same way. The captured
// entities are handed out in drawing order by entityArray, and then belong to the caller.
#include <memory>

#include "acarray.h"
#include "acgi.h"
#include "rxobject.h"

class AcDbEntity;
class RvGiWorldDrawImpl;

class RvGiWorldDraw : public AcRxObject, public AcGiWorldDraw {
public:
  ACRX_DECLARE_MEMBERS(RvGiWorldDraw);
  RvGiWorldDraw();
  // Captured entities start from the properties of the entity (layer, colour, line type ...).
  explicit RvGiWorldDraw(AcDbEntity* initialProps);
  ~RvGiWorldDraw() override;
  RvGiWorldDraw(const RvGiWorldDraw&) = delete;
  RvGiWorldDraw& operator=(const RvGiWorldDraw&) = delete;

  void setInitialProps(AcDbEntity* entity);
  // Appends the captured entities to entities and gives them up: the caller owns them.
  void entityArray(AcArray<void*>& entities) const;
  // Takes over ready entities as if drawn now (the caller frees only the array).
  void appendEntities(const AcArray<void*>& entities);
  int numEntities() const;

  // AcGiWorldDraw
  AcGiWorldGeometry& geometry() const override;
  AcGiRegenType regenType() const override;
  Adesk::Boolean regenAbort() const override;
  AcGiSubEntityTraits& subEntityTraits() const override;
  AcGiGeometry* rawGeometry() const override;
  Adesk::Boolean isDragging() const override;
  AcGiContext* context() override;
  Adesk::UInt32 numberOfIsolines() const override;
  double deviation(const AcGiDeviationType type, const AcGePoint3d& pt) const override;

private:
  std::unique_ptr<RvGiWorldDrawImpl> mImpl;
};

// Set while objects are being transferred between drawings: display styles then answer their stored
// values unresolved. Process-wide, as the transfer is; set through RvGiTransferScope.
extern bool g_transferInProgress;

// A transfer between drawings for the scope's lifetime: the flag set, and the value it found given back
// at the end, so that a transfer inside another leaves the outer one marked.
class RvGiTransferScope {
public:
  RvGiTransferScope() : mHad(g_transferInProgress) { g_transferInProgress = true; }
  ~RvGiTransferScope() { g_transferInProgress = mHad; }
  RvGiTransferScope(const RvGiTransferScope&) = delete;
  RvGiTransferScope& operator=(const RvGiTransferScope&) = delete;

private:
  const bool mHad;
};
