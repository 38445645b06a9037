// Filing of a PVI record. A parabola is filed as three of its points (start, middle and end of its
// projected length) and read back as the parabola through them. A read changes the record only when the
// whole record was read.
#include <cmath>

#include "RvRsProfilePVI.h"
#include "dbfiler.h"
#include "RvPfFiling.h"
#include "gedwgio.h"
#include "rvdbaudit.h"

namespace rvpfpvifiling {

constexpr int kParabolaSamples = 3;
// Records up to this version carry the arc only, with the radius and through point of its condition.
constexpr uint32_t kLastArcOnlyVersion = 4;
constexpr uint32_t kFirstVisibilityVersion = 2;
constexpr uint32_t kFirstPlanCoordinateVersion = 3;
constexpr uint32_t kFirstUseInReportVersion = 4;
constexpr uint32_t kFirstDescriptionVersion = 6;

// Reads the items of a PVI record in order; after the first failure nothing more is read.
class PVIFieldReader {
public:
  explicit PVIFieldReader(AcDbDwgFiler* filer) : mFiler(filer) {}
  bool ok() const { return mOk; }
  void u32(Adesk::UInt32& v) { mOk = mOk && mFiler->readUInt32(&v) == Acad::eOk; }
  void u8(Adesk::UInt8& v) { mOk = mOk && mFiler->readUInt8(&v) == Acad::eOk; }
  void flag(bool& v) { mOk = mOk && mFiler->readBool(&v) == Acad::eOk; }
  // Every real of the record measures the profile (stations, elevations, lengths, radii); one that
  // cannot is refused. The fields older records dropped are read past as they are.
  void measure(double& v) { mOk = mOk && mFiler->readMeasure(&v) == Acad::eOk; }
  void dropped(double& v) { mOk = mOk && mFiler->readDouble(&v) == Acad::eOk; }
  void point2d(AcGePoint2d& v) { mOk = mOk && mFiler->readMeasure(&v) == Acad::eOk; }
  void arc(AcGeCircArc2d& v) {
    mOk = mOk && AcGeDwgIO::inFields(mFiler, v) == Acad::eOk && mFiler->checkMeasure(v.center().x) == Acad::eOk &&
          mFiler->checkMeasure(v.center().y) == Acad::eOk && mFiler->checkMeasure(v.radius()) == Acad::eOk;
  }
  // Parabola samples: older records filed samples that are not numbers for a parabola without any,
  // which reads back as a zero-length one; a sample that is a number must be a measure.
  void samples(AcGePoint2dArray& v) {
    mOk = mOk && AcGeDwgIO::inFields(mFiler, v) == Acad::eOk;
    for (int i = 0; mOk && i < v.length(); ++i)
      for (double c : {v[i].x, v[i].y}) mOk = mOk && (!std::isfinite(c) || mFiler->checkMeasure(c) == Acad::eOk);
  }
  void text(CString& v) { mOk = mOk && rvpffile::readString(mFiler, v); }

private:
  AcDbDwgFiler* mFiler;
  bool mOk = true;
};

bool finitePoint(const AcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// A parabola of zero length has no middle: it is filed as its start three times, which reads back as
// the same zero-length parabola.
AcGePoint2dArray parabolaSamples(const RvGeParabola& parabola) {
  AcGePoint2dArray points;
  if (parabola.lengthProj() != 0) parabola.getSamplePointsProj(kParabolaSamples, points);
  bool usable = points.length() == kParabolaSamples;
  for (const AcGePoint2d& p : points) usable = usable && finitePoint(p);
  if (usable) return points;
  points.removeAll();
  for (int i = 0; i < kParabolaSamples; ++i) points.append(parabola.basePoint());
  return points;
}

// Three samples give the parabola through them; any other count leaves the parabola as it was.
void readParabola(const AcGePoint2dArray& points, RvGeParabola& parabola) {
  if (points.length() != kParabolaSamples) return;
  const AcGePoint2d& start = points[0];
  if (points[1] == start && points[2] == start) {
    // A zero-length parabola, or (written by older versions) three samples that are not numbers.
    parabola = RvGeParabola(finitePoint(start) ? start : AcGePoint2d(0, 0), 0.0, 0.0, 0.0);
    return;
  }
  for (const AcGePoint2d& p : points) {
    if (!finitePoint(p)) {
      parabola = RvGeParabola(AcGePoint2d(0, 0), 0.0, 0.0, 0.0);
      return;
    }
  }
  parabola = RvGeParabola(points[0], points[1], points[2]);
}

}  // namespace rvpfpvifiling

using namespace rvpfpvifiling;

Acad::ErrorStatus RvRsProfilePVI::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer == nullptr) return Acad::eInvalidInput;
  if (filer->writeUInt32(kCurrentVersion) != Acad::eOk) return filer->filerStatus();
  filer->writeUInt32(mFields.number);
  filer->writeDouble(mFields.station);
  filer->writeDouble(mFields.elevation);
  filer->writeUInt8(mFields.curveType);
  filer->writeUInt8(mFields.curveCondition);
  filer->writeBool(mFields.visibility);
  filer->writePoint2d(mFields.coordinatePlan);
  filer->writeDouble(mFields.lengthProjection);
  filer->writeDouble(mFields.asymmetricLength1);
  filer->writeDouble(mFields.asymmetricLength2);
  filer->writeDouble(mFields.midShift);
  filer->writeDouble(mFields.radius);
  filer->writePoint2d(mFields.throughPoint);
  filer->writeBool(mFields.useInReport);
  AcGeDwgIO::outFields(filer, mFields.circular);
  AcGeDwgIO::outFields(filer, parabolaSamples(mFields.parabolic));
  AcGeDwgIO::outFields(filer, parabolaSamples(mFields.asymmetric1));
  AcGeDwgIO::outFields(filer, parabolaSamples(mFields.asymmetric2));
  filer->writeString(mFields.description);
  return filer->filerStatus();
}

// A vertical curve is none, circular, parabolic or asymmetric, and given by its projected length, its
// radius or a point it passes: a kind beyond these is damage, set to no curve (or by the projected length)
// and said by the audit; false where it must be refused.
namespace {
bool mendCurveKinds(AcDbDwgFiler* filer, Adesk::UInt8& type, Adesk::UInt8& condition) {
  Adesk::Int32 curve = type, given = condition;
  if (!rvdbMendInteger(filer, u"a PVI's curve type", curve, RvRsProfilePVI::kCurveNone,
                       RvRsProfilePVI::kCurveAsymmetric, RvRsProfilePVI::kCurveNone, u"no curve") ||
      !rvdbMendInteger(filer, u"a PVI's curve condition", given, RvRsProfilePVI::kByLengthProjection,
                       RvRsProfilePVI::kByThroughPoint, RvRsProfilePVI::kByLengthProjection,
                       u"by the projected length"))
    return false;
  type = static_cast<Adesk::UInt8>(curve);
  condition = static_cast<Adesk::UInt8>(given);
  return true;
}
}  // namespace

Acad::ErrorStatus RvRsProfilePVI::readVersionOld(AcDbDwgFiler* filer, uint32_t version, Fields& fields) {
  PVIFieldReader in(filer);
  Adesk::UInt8 type = 0, condition = 0;
  double dropped = 0.0;
  AcGeCircArc2d droppedArc;
  in.u32(fields.number);
  in.measure(fields.station);
  in.measure(fields.elevation);
  in.u8(type);
  in.u8(condition);
  in.measure(fields.radius);
  in.point2d(fields.throughPoint);
  in.arc(fields.circular);
  in.dropped(dropped);
  in.dropped(dropped);
  in.arc(droppedArc);
  in.arc(droppedArc);
  if (version >= kFirstVisibilityVersion) in.flag(fields.visibility);
  if (version >= kFirstPlanCoordinateVersion) in.point2d(fields.coordinatePlan);
  if (version >= kFirstUseInReportVersion) in.flag(fields.useInReport);
  if (!in.ok()) return rvpffile::readFailure(filer);
  if (!mendCurveKinds(filer, type, condition)) return Acad::eDwgObjectImproperlyRead;
  fields.curveType = static_cast<CurveType>(type);
  fields.curveCondition = static_cast<CurveCondition>(condition);
  if (fields.curveType != kCurveNone) {
    fields.lengthProjection = std::fabs(fields.circular.endPoint().x - fields.circular.startPoint().x);
  }
  return Acad::eOk;
}

Acad::ErrorStatus RvRsProfilePVI::readVersionNew(AcDbDwgFiler* filer, uint32_t version, Fields& fields) {
  PVIFieldReader in(filer);
  Adesk::UInt8 type = 0, condition = 0;
  AcGePoint2dArray samples[3];
  in.u32(fields.number);
  in.measure(fields.station);
  in.measure(fields.elevation);
  in.u8(type);
  in.u8(condition);
  in.flag(fields.visibility);
  in.point2d(fields.coordinatePlan);
  in.measure(fields.lengthProjection);
  in.measure(fields.asymmetricLength1);
  in.measure(fields.asymmetricLength2);
  in.measure(fields.midShift);
  in.measure(fields.radius);
  in.point2d(fields.throughPoint);
  in.flag(fields.useInReport);
  in.arc(fields.circular);
  for (AcGePoint2dArray& points : samples) in.samples(points);
  if (version >= kFirstDescriptionVersion) in.text(fields.description);
  if (!in.ok()) return rvpffile::readFailure(filer);
  if (!mendCurveKinds(filer, type, condition)) return Acad::eDwgObjectImproperlyRead;
  fields.curveType = static_cast<CurveType>(type);
  fields.curveCondition = static_cast<CurveCondition>(condition);
  readParabola(samples[0], fields.parabolic);
  readParabola(samples[1], fields.asymmetric1);
  readParabola(samples[2], fields.asymmetric2);
  return Acad::eOk;
}

Acad::ErrorStatus RvRsProfilePVI::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  if (filer == nullptr) return Acad::eInvalidInput;
  uint32_t version = 0;
  if (filer->readUInt32(&version) != Acad::eOk) return rvpffile::readFailure(filer);
  if (version > kCurrentVersion) return Acad::eMakeMeProxy;
  Fields fields = mFields;
  const Acad::ErrorStatus status =
      version <= kLastArcOnlyVersion ? readVersionOld(filer, version, fields) : readVersionNew(filer, version, fields);
  if (status == Acad::eOk) mFields = fields;
  return status;
}
