#pragma once
// RvRsSuperElevation: the superelevation of an alignment, embedded in it and filed inside the
// alignment's record: its superelevation curves, at most one per plan curve, in the order of their
// starts. It refers back to its alignment, which sets the reference after construction, assignment and
// reading. It is rebuilt from the plan's curves and a template curve (`calculate`, `refresh`) and
// answers the cross-section state at a station.
#include <memory>
#include <vector>

#include "RvAgTableSuperElevation.h"
#include "RvRsObject.h"
#include "RvRsSuperElevationCriticalStation.h"
#include "RvRsSuperElevationCurve.h"
#include "acadstrc.h"
#include "acarray.h"

class AcDbDwgFiler;
class RvDbAlignment;

class RvRsSuperElevation : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kVersion = 1;

  explicit RvRsSuperElevation(AcDbObject* owner = nullptr);
  RvRsSuperElevation(const RvRsSuperElevation& other);
  // Copies the curves and the curve counter; the record keeps its own owner and alignment.
  RvRsSuperElevation& operator=(const RvRsSuperElevation& other);
  ~RvRsSuperElevation() override;

  // The alignment the record belongs to (not owned); the assignment keeps the target's own.
  RvDbAlignment* alignment() const { return mAlignment; }
  void setAlignment(RvDbAlignment* alignment) { mAlignment = alignment; }
  void setOwnerDbObject(AcDbObject* owner) override;

  int count() const {
    assertReadEnabled();
    return static_cast<int>(mCurves.size());
  }
  RvRsSuperElevationCurve* atIndex(int index) const;
  RvRsSuperElevationCurve* first() const { return atIndex(0); }
  RvRsSuperElevationCurve* last() const { return atIndex(count() - 1); }
  RvRsSuperElevationCurve* atNumber(int alignCurveNumber) const;
  // Takes the curve over, numbers it and inserts it after every curve that starts earlier; 1.
  int append(RvRsSuperElevationCurve* curve);
  void removeAtIndex(int index);
  void removeAtNumber(int alignCurveNumber);
  void removeFirst();
  void removeLast();
  void removeAll();
  void clearAll();
  Adesk::Int32 nextCurveNumber() const {
    assertReadEnabled();
    return mNextCurveNumber;
  }
  // Start of the first and end of the last curve; -1 without curves.
  double stationStart() const;
  double stationEnd() const;

  // Rebuilds every curve from the plan's curves and the template (its parameters, not its name).
  void calculate(const RvRsSuperElevationCurve* templateCurve);
  // Rebuilds the curves of the plan elements at the given indexes.
  void refresh(const AcArray<int>& indexes, int useTemplate, const RvRsSuperElevationCurve* templateCurve);
  // Removes, with a warning, curves whose plan curve is gone or too large for their table.
  void clearEmpty();
  void drawTemp() {}

  // The cross-section state at a station, and the state without superelevation. Answers are the caller's
  // values without an owner object: they read, and change nothing in, an alignment open for read.
  RvRsSuperElevationCriticalStation criticalInterpolatedAt(double station) const;
  RvRsSuperElevationCriticalStation criticalDefaultAt(double station) const;
  // 1 when the state at the station became a control point of the curve it belongs to.
  int appendInterpolatedCriticalStation(double station);

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives 301, a damaged record the read error; the record is then unchanged.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  void addStartAndEndStations();
  void formatCurveErrorMessagePanorama(RvRsSuperElevationCurve* curve, const AcArray<int>& indexes);
  void formatInterpolatedCriticalStation(RvRsSuperElevationCriticalStation& record,
                                         const RvRsSuperElevationCriticalStation& other, double fraction) const;

private:
  // Index of the curve a station belongs to: within it, before it, or after the last one; -1 without
  // curves. `within` tells the first case.
  int placeOfStation(double station, bool& within) const;
  RvRsSuperElevationCriticalStation blendedDefaults(int index, double station) const;
  void adopt(RvRsSuperElevationCurve& curve);

  std::vector<std::unique_ptr<RvRsSuperElevationCurve>> mCurves;
  RvDbAlignment* mAlignment = nullptr;
  Adesk::Int32 mNextCurveNumber = 0;
};
