#pragma once
// RvDbContourPreview: an entity without data of its own that shows a preview of contour lines. The
// segments and their colour live in the base object module's preview store, which other parts of the
// product fill; every preview entity draws whatever the store holds when it is drawn. Filing, copying and
// grips are those of the base entity: a saved drawing keeps the entity, not the segments.
#include "RvDbEntity.h"

class RvDbContourPreview : public RvDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbContourPreview);
  RvDbContourPreview();
  ~RvDbContourPreview() override;

protected:
  // In the real regenerations (kinds 2 to 6): each pair of points of the store as a segment in the
  // store's colour.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
};
