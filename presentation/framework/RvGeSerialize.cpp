#include "RvGeSerialize.h"

#include <cmath>
#include <cstdint>

#include "getol.h"
#include "rvbsServices.h"

namespace rvgeserial {
constexpr int kDone = 1;
constexpr int kRefused = 0;
constexpr double kFullTurn = 6.283185307179586476925286766559;

void writePoint(CArchive& archive, const AcGePoint2d& point) { archive << point.x << point.y; }
void writePoint(CArchive& archive, const AcGePoint3d& point) { archive << point.x << point.y << point.z; }
void readPoint(CArchive& archive, AcGePoint2d& point) { archive >> point.x >> point.y; }
void readPoint(CArchive& archive, AcGePoint3d& point) { archive >> point.x >> point.y >> point.z; }
void writeItem(CArchive& archive, int value) { archive << static_cast<std::int32_t>(value); }
void readItem(CArchive& archive, int& value) {
  std::int32_t stored = 0;
  archive >> stored;
  value = stored;
}
void writeItem(CArchive& archive, double value) { archive << value; }
void readItem(CArchive& archive, double& value) { archive >> value; }
void writeItem(CArchive& archive, const CString& value) { archive << value; }
void readItem(CArchive& archive, CString& value) { archive >> value; }
void writeItem(CArchive& archive, const AcGePoint2d& value) { writePoint(archive, value); }
void readItem(CArchive& archive, AcGePoint2d& value) { readPoint(archive, value); }
void writeItem(CArchive& archive, const AcGePoint3d& value) { writePoint(archive, value); }
void readItem(CArchive& archive, AcGePoint3d& value) { readPoint(archive, value); }

// Count, then the items. A loaded list is read completely before it replaces the value; the items are
// appended one by one, so that a damaged count meets the end of the archive before memory runs out.
template <class T>
int serializeList(CArchive& archive, AcArray<T>& value) {
  if (archive.IsStoring()) {
    archive << static_cast<std::int32_t>(value.length());
    for (int i = 0; i < value.length(); ++i) writeItem(archive, value[i]);
    return kDone;
  }
  std::int32_t count = 0;
  archive >> count;
  if (count < 0) AfxThrowArchiveException(CArchiveException::badIndex, archive.m_strFileName);
  AcArray<T> loaded;
  for (std::int32_t i = 0; i < count; ++i) {
    T item{};
    readItem(archive, item);
    loaded.append(item);
  }
  value = loaded;
  return kDone;
}

template <class Polyline, class Point>
int serializePolyline(CArchive& archive, Polyline& value) {
  AcArray<Point> points;
  if (archive.IsStoring()) {
    for (int i = 0; i < value.numFitPoints(); ++i) points.append(value.fitPointAt(i));
    return serializeList(archive, points);
  }
  const int result = serializeList(archive, points);
  value = Polyline(points);
  return result;
}
}  // namespace rvgeserial

int RvGeSerialize::serialize(CArchive& archive, AcGePoint2d& value) {
  if (archive.IsStoring()) rvgeserial::writePoint(archive, value);
  else {
    AcGePoint2d loaded;
    rvgeserial::readPoint(archive, loaded);
    value = loaded;
  }
  return rvgeserial::kDone;
}

int RvGeSerialize::serialize(CArchive& archive, AcGePoint3d& value) {
  if (archive.IsStoring()) rvgeserial::writePoint(archive, value);
  else {
    AcGePoint3d loaded;
    rvgeserial::readPoint(archive, loaded);
    value = loaded;
  }
  return rvgeserial::kDone;
}

int RvGeSerialize::serialize(CArchive& archive, AcArray<AcGePoint2d>& value) {
  return rvgeserial::serializeList(archive, value);
}
int RvGeSerialize::serialize(CArchive& archive, AcArray<AcGePoint3d>& value) {
  return rvgeserial::serializeList(archive, value);
}
int RvGeSerialize::serialize(CArchive& archive, AcArray<int>& value) {
  return rvgeserial::serializeList(archive, value);
}
int RvGeSerialize::serialize(CArchive& archive, AcArray<double>& value) {
  return rvgeserial::serializeList(archive, value);
}
int RvGeSerialize::serialize(CArchive& archive, AcArray<CString>& value) {
  return rvgeserial::serializeList(archive, value);
}

int RvGeSerialize::serialize(CArchive& archive, AcGePolyline2d& value) {
  return rvgeserial::serializePolyline<AcGePolyline2d, AcGePoint2d>(archive, value);
}

int RvGeSerialize::serialize(CArchive& archive, AcGePolyline3d& value) {
  return rvgeserial::serializePolyline<AcGePolyline3d, AcGePoint3d>(archive, value);
}

// The angles are stored from the X axis: an arc whose reference vector is turned has them moved by
// the reference vector's angle (clockwise arcs count their angles the other way round).
int RvGeSerialize::serialize(CArchive& archive, AcGeCircArc2d& value) {
  if (archive.IsStoring()) {
    double start = value.startAng();
    double end = value.endAng();
    const double reference = value.refVec().angle();
    if (!isEqual(reference, 0.0, AcGeContext::gTol)) {
      const double shift = value.isClockWise() ? rvgeserial::kFullTurn - reference : reference;
      start += shift;
      end += shift;
    }
    rvgeserial::writePoint(archive, value.center());
    archive << value.radius() << start << end << static_cast<std::int32_t>(value.isClockWise() ? 1 : 0);
    return rvgeserial::kDone;
  }
  AcGePoint2d centre;
  double radius = 0.0, start = 0.0, end = 0.0;
  std::int32_t clockwise = 0;
  rvgeserial::readPoint(archive, centre);
  archive >> radius >> start >> end >> clockwise;
  value.set(centre, radius, start, end, AcGeVector2d::kXAxis, clockwise != 0);
  return rvgeserial::kDone;
}

int RvGeSerialize::serialize(CArchive& archive, AcGeCircArc3d& value) {
  if (archive.IsStoring()) {
    const AcGeVector3d normal = value.normal();
    const AcGeVector3d reference = value.refVec();
    rvgeserial::writePoint(archive, value.center());
    archive << normal.x << normal.y << normal.z << reference.x << reference.y << reference.z;
    archive << value.radius() << value.startAng() << value.endAng();
    return rvgeserial::kDone;
  }
  AcGePoint3d centre;
  AcGeVector3d normal, reference;
  double radius = 0.0, start = 0.0, end = 0.0;
  rvgeserial::readPoint(archive, centre);
  archive >> normal.x >> normal.y >> normal.z >> reference.x >> reference.y >> reference.z;
  archive >> radius >> start >> end;
  const bool finite = std::isfinite(normal.length()) && std::isfinite(reference.length());
  if (!finite || normal.isZeroLength() || reference.isZeroLength() || normal.isParallelTo(reference))
    return rvgeserial::kRefused;
  value.set(centre, normal, reference, radius, start, end);
  return rvgeserial::kDone;
}
