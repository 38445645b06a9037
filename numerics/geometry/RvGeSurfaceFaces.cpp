// The surface's face container: faces with their owner, the faces file and the flat face tables.
#include <algorithm>

#include "RvGeArchiveRead.h"
#include "RvGeSurface.h"
#include "RvGeSurfaceFiles.h"
#include "RvGeVectorOps.h"

IMPLEMENT_SERIAL(RvGeSurfaceFaces, CObject, 1)

namespace {

const char16_t kFacesHeader[] = u"Vestrel SRF Faces File.";

// A copy of the face's six values with the given owner (null included).
RvGeFace ownedCopy(const RvGeFace& face, RvGeSurface* owner) {
  RvGeFace copy;
  copy.Set(face[0], face[1], face[2], face[3], face[4], face[5]);
  copy.SetOwnerSurface(owner);
  return copy;
}

// Three ints a face, each value of `first + k` plus 1, zero-filled to m faces (m = n, or the count when
// n is 0); null when m is not positive.
int* tableOf(const std::vector<RvGeFace>& faces, int n, int first) {
  const int count = static_cast<int>(faces.size());
  const int m = n != 0 ? n : count;
  if (m <= 0) return nullptr;
  auto* table = new int[3 * static_cast<size_t>(m)]();
  const int filled = std::min(count, m);
  for (int i = 0; i < filled; ++i) {
    for (int k = 0; k < 3; ++k) table[3 * i + k] = faces[i][first + k] + 1;
  }
  return table;
}

}  // namespace

RvGeSurfaceFaces::RvGeSurfaceFaces(const RvGeSurfaceFaces& other) : CObject() {
  m_faces.reserve(other.m_faces.size());
  for (const RvGeFace& face : other.m_faces) m_faces.push_back(ownedCopy(face, nullptr));
}

RvGeSurfaceFaces& RvGeSurfaceFaces::operator=(const RvGeSurfaceFaces& other) {
  if (this == &other) return *this;
  std::vector<RvGeFace> faces;
  faces.reserve(other.m_faces.size());
  for (const RvGeFace& face : other.m_faces) faces.push_back(ownedCopy(face, m_owner));
  ++m_changes;
  m_faces.swap(faces);
  return *this;
}

void RvGeSurfaceFaces::setOwners() {
  for (RvGeFace& face : m_faces) face = ownedCopy(face, m_owner);
}

void RvGeSurfaceFaces::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    setOwners();
    rvWriteSurfaceHeader(ar, kFacesHeader);
    ar << static_cast<int>(m_faces.size());
    for (RvGeFace& face : m_faces) face.Serialize(ar);
    return;
  }
  ++m_changes;
  m_faces.clear();
  m_headerRefused = false;
  if (!rvReadSurfaceHeader(ar, kFacesHeader, m_owner, RvMt::otFaces)) {
    m_headerRefused = true;
    return;
  }
  rvReadCounted(ar, m_faces, [&ar](RvGeFace& face) { face.Serialize(ar); });
  // Indexes come from the file: a face that names a point the owner does not hold (any point when the
  // owner's points are not loaded yet: only negative indexes are known bad then) or a face that is not
  // there makes the file unreadable, as a file cut short does.
  const int points =
      m_owner != nullptr && m_owner->GetSurfacePoints().GetCount() > 0 ? m_owner->GetSurfacePoints().GetCount() : -1;
  const int count = GetCount();
  if (!std::all_of(m_faces.begin(), m_faces.end(),
                   [&](const RvGeFace& face) { return rvFaceFits(face, points, count); })) {
    m_faces.clear();
    AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
  }
  setOwners();
}

void RvGeSurfaceFaces::SetAt(int i, const RvGeFace& face) { changed(m_faces[i]) = ownedCopy(face, m_owner); }

int RvGeSurfaceFaces::Add(const RvGeFace& face) {
  ++m_changes;
  m_faces.push_back(ownedCopy(face, m_owner));
  return GetCount() - 1;
}

void RvGeSurfaceFaces::SetSize(int count) {
  ++m_changes;
  m_faces.resize(rvSizeOrZero(count));
}

void RvGeSurfaceFaces::RemoveAt(int i) {
  ++m_changes;
  rvRemoveAt(m_faces, i);
}

void RvGeSurfaceFaces::RemoveFirst() {
  ++m_changes;
  rvRemoveFirst(m_faces);
}

void RvGeSurfaceFaces::RemoveLast() {
  ++m_changes;
  rvRemoveLast(m_faces);
}

void RvGeSurfaceFaces::RemoveAll() {
  ++m_changes;
  rvReleaseAll(m_faces);
}

int* RvGeSurfaceFaces::GetIndexesAsPtr(int n) const { return tableOf(m_faces, n, 0); }

// Links plus 1, so that -1 (no neighbour) becomes 0.
int* RvGeSurfaceFaces::GetLinksAsPtr(int n) const { return tableOf(m_faces, n, 3); }

int RvGeSurfaceFaces::GetDataAsPtr(int (*&indexes)[3], int (*&links)[3], int n) {
  const int m = n != 0 ? n : GetCount();
  if (m <= 0) return 0;
  indexes = reinterpret_cast<int(*)[3]>(GetIndexesAsPtr(m));
  links = reinterpret_cast<int(*)[3]>(GetLinksAsPtr(m));
  return 1;
}

int RvGeSurfaceFaces::Save() { return rvSaveSurfaceFile(*this, m_fileName); }

int RvGeSurfaceFaces::SaveAs(const CString& fileName) { return rvSaveSurfaceFile(*this, fileName); }

int RvGeSurfaceFaces::Load() {
  m_headerRefused = false;
  m_lastLoad = rvLoadSurfaceFile(*this, m_fileName, m_headerRefused, m_owner, RvMt::otFaces);
  if (m_lastLoad == RvGeLoadResult::loaded) return 1;
  ++m_changes;
  m_faces.clear();
  return 0;
}
