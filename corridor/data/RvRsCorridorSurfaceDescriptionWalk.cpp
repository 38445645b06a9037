// RvRsCorridorSurfaceDescription: what follows the corridor data: unique names, the interval list kept
// in station order, the sample lines and design sections covered, the design-section walk and the
// corridor contour.
#include <cmath>
#include <memory>

#include "RvCrDescriptionWalk.h"
#include "RvCrUtilities.h"
#include "RvDbCorridorData.h"
#include "RvDbRedSection.h"
#include "RvDbSampleLine.h"
#include "RvRsCorridorInterval.h"
#include "RvRsCorridorIntervalSampleData.h"
#include "RvRsCorridorLink.h"
#include "RvRsCorridorPoint.h"
#include "RvRsCorridorSurfaceDescription.h"
#include "dbobjptr.h"
#include "gegbl.h"

namespace {

// Whether the point passes the side filter of the direction type.
bool walkOnSide(const RvRsCorridorPoint* point, int direction) {
  if (direction == RvRsCorridorSurfaceDescription::kDirectionLeft) return point->offset() <= 0.0;
  if (direction == RvRsCorridorSurfaceDescription::kDirectionRight) return point->offset() >= 0.0;
  return true;
}

}  // namespace

std::unique_ptr<RvDbRedSection> rvcrImaginarySectionBetween(RvDbRedSection* before, RvDbRedSection* section,
                                                            bool copySection, bool interpolate, double k, double x,
                                                            const AcDbObjectId& alignmentId, AcGeMatrix3d& transform) {
  auto imaginary = std::make_unique<RvDbRedSection>(copySection ? *section : *before);
  if (interpolate) RvCrUtilities::interpolateRedSectionParasms(imaginary.get(), before, section, k);
  const AcDbObjectId profileId = before->profileId();
  const AcDbObjectId beforeLine = before->sampleLineId(), thisLine = section->sampleLineId();
  section->close();
  before->close();
  RvCrUtilities::calculateImaginaryRedSection(imaginary.get(), profileId, beforeLine, thisLine, x);
  RvCrUtilities::getTransformMatrix(transform, alignmentId, x, imaginary->originPoint());
  return imaginary;
}

void rvcrDropStationsUpTo(std::deque<double>& queue, double station) {
  while (!queue.empty() && queue.front() <= station) queue.pop_front();
}

AcArray<int> rvcrDescriptionIntervalIndexes(const RvRsCorridorSurfaceDescription& description) {
  AcArray<int> indexes;
  const RvDbCorridorData* data = description.corridorData();
  if (data == nullptr) return indexes;
  for (int i = 0; i < description.intervalCount(); ++i) {
    const int index = data->intervalIndexByNumber(description.intervalNumberAt(i));
    if (index >= 0) indexes.append(index);
  }
  return indexes;
}

AcArray<double> rvcrDescriptionImplicitStations(const RvRsCorridorSurfaceDescription& description) {
  const RvDbCorridorData* data = description.corridorData();
  if (data == nullptr) return AcArray<double>();
  AcArray<int> flagged;
  for (int i = 0; i < description.intervalCount(); ++i) {
    if (description.useImplicitStationsAt(i)) flagged.append(description.intervalNumberAt(i));
  }
  return data->implicitStations(flagged);
}

RvCrWalkSetup rvcrDescriptionWalkSetup(const RvRsCorridorSurfaceDescription& description) {
  RvCrWalkSetup setup;
  const RvDbCorridorData* data = description.corridorData();
  if (data == nullptr) return setup;
  setup.sections = data->formatRedSectionIds(rvcrDescriptionIntervalIndexes(description));
  for (int i = 0; i < description.intervalCount(); ++i) {
    if (const RvRsCorridorInterval* interval = data->intervalByNumber(description.intervalNumberAt(i)))
      setup.ends.push_back(interval->stationEnd());
  }
  const AcArray<double> implicit = rvcrDescriptionImplicitStations(description);
  for (int i = 0; i < implicit.length(); ++i) setup.implicit.push_back(implicit[i]);
  return setup;
}

namespace {

// The start of the first and the end of the last interval join the implicit stations, unless one lies
// within the tolerance of a queued station.
void walkAddEnds(const RvRsCorridorSurfaceDescription& description, std::deque<double>& implicit, double tol) {
  const RvDbCorridorData* data = description.corridorData();
  const RvRsCorridorInterval* firstInterval = nullptr;
  const RvRsCorridorInterval* lastInterval = nullptr;
  for (int i = 0; i < description.intervalCount(); ++i) {
    const RvRsCorridorInterval* interval = data->intervalByNumber(description.intervalNumberAt(i));
    if (interval == nullptr) continue;
    if (firstInterval == nullptr) firstInterval = interval;
    lastInterval = interval;
  }
  if (firstInterval == nullptr) return;
  const double start = firstInterval->stationStart(), end = lastInterval->stationEnd();
  if (implicit.empty()) {
    implicit.push_back(start);
    implicit.push_back(end);
    return;
  }
  if (start < implicit.front() - tol) implicit.push_front(start);
  if (end > implicit.back() + tol) implicit.push_back(end);
}

// The walk over the design sections of a set-up: each position is considered in turn (again after an
// interval switch or an imaginary section), the section in use before it remembered by id.
class RvCrSectionWalk {
public:
  RvCrSectionWalk(RvCrWalkSetup& setup, const RvCrWalkOptions& options, const std::function<bool(double)>& interpolated,
                  const RvCrWalkWork& work)
      : mIds(setup.sections),
        mEnds(setup.ends),
        mImplicit(setup.implicit),
        mOptions(options),
        mInterpolated(interpolated),
        mWork(work) {}

  void run() {
    // A position is considered again only after a queued station was consumed, so the loop ends.
    while (mPosition < mIds.length()) {
      if (mEnds.empty()) return;
      RvDbRedSection* section = nullptr;
      if (acdbOpenObject(section, mIds[mPosition], AcDb::kForRead) != Acad::eOk) {
        ++mPosition;
        continue;
      }
      if (!consider(section)) return;
    }
  }

private:
  // The section at the position, open for read, is used, stands behind an imaginary section or is
  // passed over, and closed; false when the walk ends with it.
  bool consider(RvDbRedSection* section) {
    double s = mOptions.stationWithoutLine;
    AcDbObjectId alignmentId;
    const bool lineOpened = lineOf(*section, s, alignmentId);
    if (mOptions.skipWithoutSampleLine && !lineOpened) {
      section->close();
      ++mPosition;
      return true;
    }
    if (!mImplicit.empty() && std::fabs(mImplicit.front() - s) <= mTol) mImplicit.pop_front();
    if (mAfterLast) {
      if (mImplicit.empty()) {
        section->close();
        return false;
      }
      s = mImplicit.back() + kRvCrWalkBeyondLast;
    }
    if (!mImplicit.empty() && mImplicit.front() > mEnds.front()) {
      // The next implicit station lies in the next interval. The section has not been used yet: it is
      // considered again at once, so that it is not passed over.
      mEnds.pop_front();
      mSwitched = true;
      section->close();
      return true;
    }
    takeSectionBefore(s);
    if (!mPrevious.isNull() && !mImplicit.empty() && s > mImplicit.front()) {
      useImaginary(section, s, alignmentId);
      return true;
    }
    use(section, s);
    return true;
  }

  static bool lineOf(const RvDbRedSection& section, double& station, AcDbObjectId& alignmentId) {
    AcDbObjectPointer<RvDbSampleLine> line(section.sampleLineId(), AcDb::kForRead);
    if (line.openStatus() != Acad::eOk) return false;
    station = line->station();
    alignmentId = line->alignmentId();
    return true;
  }

  void takeSectionBefore(double s) {
    if (!mPrevious.isNull()) return;
    if (mOptions.firstSectionBefore) {
      remember(s);
      return;
    }
    if (mImplicit.empty() || !(s > mImplicit.front())) return;
    mPrevious = mIds[mPosition];
    mPreviousStation = mImplicit.front();
  }

  void remember(double s) {
    mPrevious = mIds[mPosition];
    mPreviousStation = s;
  }

  // The imaginary section at the first implicit station between the section before and this one,
  // unless the section before cannot give one; the position is considered again.
  void useImaginary(RvDbRedSection* section, double s, const AcDbObjectId& alignmentId) {
    const double x = mImplicit.front();
    RvDbRedSection* previous = nullptr;
    if (acdbOpenObject(previous, mPrevious, AcDb::kForRead) != Acad::eOk) {
      rvcrDropStationsUpTo(mImplicit, s);
      remember(s);
      section->close();
      return;
    }
    // The copy would be left alone by the imaginary calculation, keeping another station's elements:
    // none is made from a section that is not in calculated mode.
    const bool switchedOff = !mOptions.onlySectionBeforeMode && mSwitched && !section->isModeCalculated();
    if (!previous->isModeCalculated() || switchedOff) {
      rvcrDropStationsUpTo(mImplicit, s);
      previous->close();
      section->close();
      return;
    }
    AcGeMatrix3d transform;
    const std::unique_ptr<RvDbRedSection> imaginary = rvcrImaginarySectionBetween(
        previous, section, mSwitched, mInterpolated(x), factor(x, s), x, alignmentId, transform);
    mImplicit.pop_front();
    mWork(*imaginary, transform);
  }

  double factor(double x, double s) const {
    const double u = mPreviousStation;
    if (mOptions.factorOnlyAcrossSpan) return s - u > 0.0 ? (x - u) / (s - u) : 0.0;
    const double k = (x - u) / (s - u);
    return k >= 0.0 ? k : 0.0;
  }

  // The section itself; past the last one the walk goes on while implicit stations remain.
  void use(RvDbRedSection* section, double s) {
    AcGeMatrix3d transform;
    section->getTransformMatrix(transform);
    mSwitched = false;
    mWork(*section, transform);
    section->close();
    remember(s);
    const bool goesPast = !(mOptions.pastLastOnce && mAfterLast);
    if (mPosition == mIds.length() - 1 && !mImplicit.empty() && goesPast) {
      mAfterLast = true;
      return;
    }
    ++mPosition;
  }

  const AcDbObjectIdArray& mIds;
  std::deque<double>& mEnds;
  std::deque<double>& mImplicit;
  const RvCrWalkOptions& mOptions;
  const std::function<bool(double)>& mInterpolated;
  const RvCrWalkWork& mWork;
  const double mTol = AcGeContext::gTol.equalPoint();
  int mPosition = 0;
  AcDbObjectId mPrevious;
  double mPreviousStation = 0.0;
  bool mSwitched = false;
  bool mAfterLast = false;
};

}  // namespace

void rvcrWalkRedSections(RvCrWalkSetup setup, const RvCrWalkOptions& options,
                         const std::function<bool(double station)>& interpolated, const RvCrWalkWork& work) {
  RvCrSectionWalk(setup, options, interpolated, work).run();
}

void rvcrWalkRedSections(const RvRsCorridorSurfaceDescription& description, const RvCrWalkOptions& options,
                         const RvCrWalkWork& work) {
  if (description.corridorData() == nullptr) return;
  RvCrWalkSetup setup = rvcrDescriptionWalkSetup(description);
  if (options.withEnds) walkAddEnds(description, setup.implicit, AcGeContext::gTol.equalPoint());
  const std::function<bool(double)> interpolated = [&description](double x) {
    return description.isInterpolated(x) != 0;
  };
  rvcrWalkRedSections(std::move(setup), options, interpolated, work);
}

// ---- the record's operations ----

void RvRsCorridorSurfaceDescription::setName(const CString& name) {
  assertWriteEnabled();
  if (name == mName) return;
  if (mCorridorData == nullptr) {
    mName = name;
    return;
  }
  mName = uniqueName(name, [this](const CString& candidate) {
    for (int i = 0; i < readData()->surfaceDescriptionsCount(); ++i) {
      const RvRsCorridorSurfaceDescription* other = readData()->surfaceDescriptionAt(i);
      if (other != nullptr && other->name() == candidate) return true;
    }
    return false;
  });
}

void RvRsCorridorSurfaceDescription::addInterval(int number, bool useImplicitStations) {
  assertWriteEnabled();
  if (isIntervalExists(number) || mCorridorData == nullptr) return;
  insertIntervalInOrder(number, useImplicitStations);
}

void RvRsCorridorSurfaceDescription::updateIntervals() {
  assertWriteEnabled();
  for (int i : missingIntervals()) eraseInterval(i);
}

AcDbObjectIdArray RvRsCorridorSurfaceDescription::getSampleLines() const {
  assertReadEnabled();
  const AcArray<int> positions = intervalPositions();
  if (positions.isEmpty()) return AcDbObjectIdArray();
  return readData()->formatSampleLineIds(positions);
}

int RvRsCorridorSurfaceDescription::isInterpolated(double station) const {
  assertReadEnabled();
  return stationInterpolated(station) ? 1 : 0;
}

void RvRsCorridorSurfaceDescription::getCorridorContour(AcArray<AcGePoint3d>& first, AcArray<AcGePoint3d>& second,
                                                        bool withEnds) const {
  assertReadEnabled();
  first.setLogicalLength(0);
  second.setLogicalLength(0);
  if (mIntervalNumbers.isEmpty() || mCorridorData == nullptr) return;
  AcArray<CString> pointCodes, linkCodes;
  const bool byCodes = mBoundaryType == kBoundaryByCodes;
  if (byCodes) {
    for (int i = 0; i < mCodes.length(); ++i) {
      if (mCodes[i].codeType() == RvCrSelectedCode::kPointCode) pointCodes.append(mCodes[i].code());
      if (mCodes[i].codeType() == RvCrSelectedCode::kLinkCode) linkCodes.append(mCodes[i].code());
    }
  }
  RvCrWalkOptions options;
  options.withEnds = withEnds;
  rvcrWalkRedSections(*this, options, [&](RvDbRedSection& section, const AcGeMatrix3d& transform) {
    const RvRsAppliedAssembly& applied = section.appliedAssembly();
    AcArray<RvRsCorridorPoint*> points;
    if (pointCodes.isEmpty() && linkCodes.isEmpty()) {
      applied.getPoints(points);
    } else {
      applied.getPointsWithCodes(pointCodes, points);
      AcArray<RvRsCorridorLink*> links;
      applied.getLinksWithCodes(linkCodes, links);
      for (const RvRsCorridorLink* link : links) {
        for (RvRsCorridorPoint* end : {link->startPoint(), link->endPoint()}) {
          if (end != nullptr && !points.contains(end)) points.append(end);
        }
      }
    }
    const RvRsCorridorPoint* greatest = nullptr;
    const RvRsCorridorPoint* least = nullptr;
    for (const RvRsCorridorPoint* point : points) {
      if (byCodes && !walkOnSide(point, mDirectionType)) continue;
      if (greatest == nullptr || point->offset() > greatest->offset()) greatest = point;
      if (least == nullptr || point->offset() < least->offset()) least = point;
    }
    if (greatest == nullptr) return;
    first.append(greatest->asPoint3d().transformBy(transform));
    second.append(least->asPoint3d().transformBy(transform));
  });
  const AcArray<double> stations = rvcrDescriptionImplicitStations(*this);
  if (stations.isEmpty()) return;
  first = RvCrUtilities::interpolate(readData()->alignmentId(), first, stations);
  second = RvCrUtilities::interpolate(readData()->alignmentId(), second, stations);
}
