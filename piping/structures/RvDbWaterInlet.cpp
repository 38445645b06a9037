// The water inlet: a tray drawn as the chamber rectangle moved sideways by its offset, with its grating,
// its grips and its record.
#include <algorithm>
#include <cmath>
#include <vector>

#include "RvDbNet.h"
#include "RvDbNodeScheme.h"
#include "RvDbShaftKinds.h"
#include "RvNtFiling.h"
#include "RvNtShaftSymbols.h"
#include "dbfiler.h"

namespace {

using rvntshaft::LocalLine;

// The grating bars lie this far apart (drawing units).
constexpr double kInletGratingSpacing = 0.5;

// The number of grating bars for a count of the spacing's steps: none for none (or for a count that
// is no number), none beyond the most a tray can have.
int inletGratingCount(double steps) {
  if (!(steps >= 1.0) || steps > rvntshaft::kMostGratingLines) return 0;
  return static_cast<int>(steps);
}

// Bars across a wide tray (along local X, one step apart across it), or along a long one (across it,
// one step apart along it, the last on its right side when the length is a whole number of steps).
std::vector<LocalLine> inletGrating(const rvntshaft::ChamberRectangle& tray) {
  const double length = tray.length, width = tray.width, a = tray.shift;
  std::vector<LocalLine> lines;
  if (width > length) {
    const int count = inletGratingCount(std::floor(width / kInletGratingSpacing) - 1.0);
    for (int k = 1; k <= count; ++k) {
      const double y = -width / 2.0 + k * kInletGratingSpacing + a;
      lines.push_back({AcGePoint2d(-length / 2.0, y), AcGePoint2d(length / 2.0, y)});
    }
  } else {
    const int count = inletGratingCount(std::floor(length / kInletGratingSpacing));
    for (int k = 1; k <= count; ++k) {
      const double x = -length / 2.0 + k * kInletGratingSpacing;
      lines.push_back({AcGePoint2d(x, -width / 2.0 + a), AcGePoint2d(x, width / 2.0 + a)});
    }
  }
  return lines;
}

}  // namespace

void RvDbWaterInlet::setOffset(short offset) {
  mOffset = static_cast<Adesk::Int16>(std::clamp<int>(offset, -kMostOffset, kMostOffset));
}

bool RvDbWaterInlet::worldDraw(AcGiWorldDraw*) { return true; }

bool RvDbWaterInlet::draw2d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  AcGePoint2d centre = coordinate2d();
  if (rvntshaft::isNodeSchemeShown(*this)) centre += nodeScheme()->offsetVector();
  const rvntshaft::ChamberRectangle tray = rvntshaft::ChamberRectangle::of(*this, centre, shiftPerWidth());
  rvntshaft::drawChamberPlan(*this, draw, tray, mType != kTypePlain ? inletGrating(tray) : std::vector<LocalLine>());
  return true;
}

bool RvDbWaterInlet::draw3d(AcGiWorldDraw* draw) {
  if (draw == nullptr || isVirtualMode()) return true;
  const rvntshaft::ChamberRectangle tray = rvntshaft::ChamberRectangle::of(*this, circleCentre(), shiftPerWidth());
  rvntshaft::drawChamber3d(*this, draw, tray, mType != kTypePlain ? inletGrating(tray) : std::vector<LocalLine>());
  return true;
}

int RvDbWaterInlet::getGripPoints(AcGePoint3dArray& points, AcDbIntArray* gripTypes, AcGeVector2dArray* directions,
                                  AcDbIntArray* ownerKinds, AcDbIntArray* ownerIds) const {
  return rvntshaft::chamberGrips(*this, shiftPerWidth(), points, gripTypes, directions, ownerKinds, ownerIds);
}

int RvDbWaterInlet::moveGripPoint(const AcDbIntArray& indices, const AcGeVector3d& offset) {
  return rvntshaft::moveChamberGrips(*this, shiftPerWidth(), indices, offset);
}

Acad::ErrorStatus RvDbWaterInlet::dwgOutFields(AcDbDwgFiler* filer) const {
  if (const Acad::ErrorStatus es = RvDbShaft::dwgOutFields(filer); es != Acad::eOk) return es;
  filer->writeInt16(kWaterInletVersion);
  filer->writeInt16(mOffset);
  filer->writeInt32(mType);
  return filer->filerStatus();
}

Acad::ErrorStatus RvDbWaterInlet::dwgInFields(AcDbDwgFiler* filer) {
  if (const Acad::ErrorStatus es = RvDbShaft::dwgInFields(filer); es != Acad::eOk) return es;
  // Its version is in every record, whatever the network's version.
  if (filer->readInt16(&mWaterInletVersion) != Acad::eOk) return rvntfile::failure(filer);
  if (static_cast<Adesk::UInt16>(mWaterInletVersion) > kWaterInletVersion) return rvntfile::kNewerVersion;
  if (mWaterInletVersion == kWaterInletVersion) {
    // The offset is taken as filed.
    filer->readInt16(&mOffset);
    filer->readInt32(&mType);
  }
  return filer->filerStatus();
}
