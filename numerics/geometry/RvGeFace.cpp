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

RvGePoint3d RvGeFace::GetPoint3dAt(int k) {
  if (m_owner == nullptr) return RvGePoint3d(0.0, 0.0, 0.0);
  return m_owner->GetSurfacePoints().GetAt(m_values[k]);
}

AcDbFace* RvGeFace::makeFace(bool plan) {
  if (m_owner == nullptr) return nullptr;
  AcGePoint3d corners[3];
  for (int k = 0; k < 3; ++k) {
    const RvGePoint3d& p = m_owner->GetSurfacePoints().GetAt(m_values[k]);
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
