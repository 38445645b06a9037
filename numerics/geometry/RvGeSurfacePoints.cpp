// The surface's point container: points, point index, the points file and the flat point table.
#include <algorithm>

#include "RvGeArchiveRead.h"
#include "RvGeSurface.h"
#include "RvGeSurfaceFiles.h"
#include "RvGeVectorOps.h"

// Keeps a surface's points and its point index, stores them through the shared file functions and
// hands them out as flat tables. Save and SaveAs reach Serialize through rvSaveSurfaceFile, and
// Load reaches it through rvLoadSurfaceFile, with m_headerRefused carrying a refused header back
// past the archive code. A load that does not succeed leaves the container empty. The editing
// methods raise m_changes before they touch the points, even when the edit then changes nothing.
IMPLEMENT_SERIAL(RvGeSurfacePoints, CObject, 1)

namespace {
const char16_t kPointsHeader[] = u"Vestrel SRF Points File.";
}

RvGeSurfacePoints::RvGeSurfacePoints(const RvGeSurfacePoints& other)
    : CObject(), m_points(other.m_points), m_index(other.m_index) {}

// Copies the points and the index only; file name, owner and load state stay those of the target.
// Assigning to itself is not counted as a change.
RvGeSurfacePoints& RvGeSurfacePoints::operator=(const RvGeSurfacePoints& other) {
  if (this == &other) return *this;
  ++m_changes;
  m_points = other.m_points;
  m_index = other.m_index;
  return *this;
}

void RvGeSurfacePoints::clear() {
  ++m_changes;
  m_points.clear();
  m_index.clear();
}

void RvGeSurfacePoints::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    rvWriteSurfaceHeader(ar, kPointsHeader);
    ar << static_cast<int>(m_index.size());
    for (double v : m_index) ar << v;
    ar << static_cast<int>(m_points.size());
    for (RvGePoint3d& p : m_points) p.Serialize(ar);
    return;
  }
  // Emptied before the header is read, so a refused header leaves no old points behind.
  clear();
  m_headerRefused = false;
  if (!rvReadSurfaceHeader(ar, kPointsHeader, m_owner, RvMt::otPoints)) {
    m_headerRefused = true;
    return;
  }
  // Index first, then points, each after its count: the same order as the storing branch, since
  // the archive has no tags to tell them apart.
  rvReadCounted(ar, m_index, [&ar](double& v) { ar >> v; });
  rvReadCounted(ar, m_points, [&ar](RvGePoint3d& p) { p.Serialize(ar); });
}

int RvGeSurfacePoints::Add(double x, double y, double z) {
  ++m_changes;
  m_points.emplace_back(x, y, z);
  return GetCount() - 1;
}

void RvGeSurfacePoints::SetSize(int count) {
  ++m_changes;
  m_points.resize(rvSizeOrZero(count));
}

void RvGeSurfacePoints::RemoveAt(int i) {
  ++m_changes;
  rvRemoveAt(m_points, i);
}

void RvGeSurfacePoints::RemoveFirst() {
  ++m_changes;
  rvRemoveFirst(m_points);
}

void RvGeSurfacePoints::RemoveLast() {
  ++m_changes;
  rvRemoveLast(m_points);
}

void RvGeSurfacePoints::RemoveAll() {
  ++m_changes;
  rvReleaseAll(m_points);
}

// x, y, z of the first min(count, m) points in a zero-filled table of m points (m = n, or the count
// when n is 0); null when m is not positive.
double* RvGeSurfacePoints::GetPointsAsPtr(int n) const {
  const int m = n != 0 ? n : GetCount();
  if (m <= 0) return nullptr;
  // The caller owns the table and releases it with delete[]. With 3 points and n = 5 it holds 15
  // doubles, the last 6 of them 0; with n = 2 the third point is left out.
  auto* table = new double[3 * static_cast<size_t>(m)]();
  const int filled = std::min(GetCount(), m);
  for (int i = 0; i < filled; ++i) {
    table[3 * i] = m_points[i].x;
    table[3 * i + 1] = m_points[i].y;
    table[3 * i + 2] = m_points[i].z;
  }
  return table;
}

double* RvGeSurfacePoints::GetPointIndexAsPtr() {
  // Always 8 values, so a shorter index is padded with zeros and a longer one cut. The caller
  // frees them with delete[].
  auto* values = new double[8]();
  std::copy_n(m_index.begin(), std::min<size_t>(m_index.size(), 8), values);
  return values;
}

void RvGeSurfacePoints::SetPointIndexFromPtr(double (*index)[8]) {
  if (index == nullptr) return;
  m_index.assign(*index, *index + 8);
}

int RvGeSurfacePoints::Save() { return rvSaveSurfaceFile(*this, m_fileName); }

int RvGeSurfacePoints::SaveAs(const CString& fileName) { return rvSaveSurfaceFile(*this, fileName); }

int RvGeSurfacePoints::Load() {
  m_headerRefused = false;
  m_lastLoad = rvLoadSurfaceFile(*this, m_fileName, m_headerRefused, m_owner, RvMt::otPoints);
  if (m_lastLoad == RvGeLoadResult::loaded) return 1;
  // Drops whatever was read before a failure, and also the earlier contents when the file is
  // missing.
  clear();
  return 0;
}
