// The surface triangle: slot searches, the owner's points and host faces, its archive.
#include "RvGeFace.h"

#include "RvGeSurface.h"
#include "dbents.h"

IMPLEMENT_SERIAL(RvGeFace, CObject, 1)

int RvGeFace::operator==(const RvGeFace& other) const {
  for (int k = 0; k < 6; ++k) {
    if (m_values[k] != other.m_values[k]) return 0;
  }
  return 1;
}

int RvGeFace::FindIndex(int index) const {
  for (int k = 0; k < 3; ++k) {
    if (m_values[k] == index) return k;
  }
  return -1;
}

int RvGeFace::FindLink(int link) const {
  for (int k = 0; k < 3; ++k) {
    if (m_values[3 + k] == link) return k;
  }
  return -1;
}

int RvGeFace::ReplaceIndex(int from, int to) {
  const int k = FindIndex(from);
  if (k >= 0) m_values[k] = to;
  return k;
}

void RvGeFace::SetLinkNone(int link) {
  for (int k = 3; k < 6; ++k) {
    if (m_values[k] == link) m_values[k] = -1;
  }
}

// The owner's point at the index in slot k; null without an owner, for a slot other than 0..2 or for
// an index the owner's points do not hold (indexes may come from a file).
const RvGePoint3d* RvGeFace::ownerPoint(int k) const {
  if (m_owner == nullptr || k < 0 || k > 2) return nullptr;
  const RvGeSurfacePoints& points = m_owner->GetSurfacePoints();
  if (m_values[k] < 0 || m_values[k] >= points.GetCount()) return nullptr;
  return &points.GetAt(m_values[k]);
}

RvGePoint3d RvGeFace::GetPoint3dAt(int k) {
  const RvGePoint3d* p = ownerPoint(k);
  return p != nullptr ? *p : RvGePoint3d(0.0, 0.0, 0.0);
}

AcDbFace* RvGeFace::makeFace(bool plan) {
  AcGePoint3d corners[3];
  for (int k = 0; k < 3; ++k) {
    const RvGePoint3d* point = ownerPoint(k);
    if (point == nullptr) return nullptr;
    const RvGePoint3d& p = *point;
    corners[k] = plan ? p.GetAcGePoint3dPlan() : p.GetAcGePoint3d();
  }
  return new AcDbFace(corners[0], corners[1], corners[2], true, true, true, true);
}

AcDbFace* RvGeFace::GetAcDbFace() { return makeFace(false); }

AcDbFace* RvGeFace::GetAcDbFacePlan() { return makeFace(true); }

void RvGeFace::Serialize(CArchive& ar) {
  for (int k = 0; k < 6; ++k) {
    if (ar.IsStoring()) {
      ar << m_values[k];
    } else {
      ar >> m_values[k];
    }
  }
}
