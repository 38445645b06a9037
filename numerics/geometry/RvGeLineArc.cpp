// Archives of the space segment and arc.
#include "RvGeArc3d.h"
#include "RvGeLine3d.h"

// Stores a segment as its start and end points, and an arc as centre, radius, start angle and end
// angle, read back in that order.
IMPLEMENT_SERIAL(RvGeLine3d, CObject, 1)
IMPLEMENT_SERIAL(RvGeArc3d, CObject, 1)

void RvGeLine3d::Serialize(CArchive& ar) {
  m_start.Serialize(ar);
  m_end.Serialize(ar);
}

void RvGeArc3d::Serialize(CArchive& ar) {
  m_center.Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_radius << m_startAngle << m_endAngle;
  } else {
    ar >> m_radius >> m_startAngle >> m_endAngle;
  }
}
