// Archives of the plane and space points.
#include "RvGePoint2d.h"
#include "RvGePoint3d.h"

// Moves bare coordinates through an archive with no count or tag, so the reading order must mirror
// the writing order.
IMPLEMENT_SERIAL(RvGePoint2d, CObject, 1)
IMPLEMENT_SERIAL(RvGePoint3d, CObject, 1)

void RvGePoint2d::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << x << y;
  } else {
    ar >> x >> y;
  }
}

void RvGePoint3d::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar << x << y << z;
  } else {
    ar >> x >> y >> z;
  }
}
