#pragma once
// RvRsAppliedAssembly: an assembly applied at one station of an alignment, the cross-section its
// subassemblies produce there. It keeps one applied subassembly per subassembly of the assembly (points,
// links and shapes computed here, values and codes changed here) and, for editing, a combined applied
// subassembly in which the calculated elements are merged into one set. Owned and filed by a design
// section, which calculates it at its station and draws and queries it.
#include <map>
#include <memory>

#include "RvCrCalculatedState.h"
#include "RvCrSubassembly.h"
#include "RvCrTypes.h"
#include "RvRsObject.h"
#include "acarray.h"
#include "acadstrc.h"
#include "afxstr.h"
#include "afxtempl.h"
#include "dbid.h"
#include "dbidar.h"
#include "gepnt2d.h"

class AcDbDwgFiler;
class AcDbObject;
class AcGeMatrix3d;
class AcGePoint3d;
class AcGeVector3d;
class RvDbAssembly;
class RvDbSubassembly;
class RvRsAppliedSubassembly;
class RvRsAssemblyOffset;
class RvRsCorridorLink;
class RvRsCorridorPoint;
class RvRsCorridorShape;
class RvRsTarget;

class RvRsAppliedAssembly : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;
  using AppliedMap = std::map<AcDbObjectId, std::unique_ptr<RvRsAppliedSubassembly>>;
  // The subassemblies held open for read, closed again by closeSubassemblies.
  using OpenedMap = std::map<AcDbObjectId, RvDbSubassembly*>;

  RvRsAppliedAssembly();
  // The assembly also becomes the owner object.
  explicit RvRsAppliedAssembly(RvDbAssembly*& assembly);
  RvRsAppliedAssembly(const RvRsAppliedAssembly& other);
  // Copies the applied subassemblies, the combined one, the shifts, mode, station, alignment and the
  // superelevation flag; the owner stays and nothing is left opened.
  RvRsAppliedAssembly& operator=(const RvRsAppliedAssembly& other);
  ~RvRsAppliedAssembly() override;

  // Passes the owner on to every applied subassembly and the combined one.
  void setOwnerDbObject(AcDbObject* owner) override;

  double station() const;
  void setStation(double station);
  AcDbObjectId alignmentId() const;
  void setAlignmentId(const AcDbObjectId& id);
  void setDbAssembly(RvDbAssembly* assembly);
  RvDbAssembly* dbAssembly() const { return mAssembly; }
  int isModeCalculated() const;
  bool areSubassembliesOpened() const;
  int appliedSubassembliesCount() const;
  bool isCreated() const;

  // Opens for read every subassembly of the assembly (without one, of the applied subassemblies); those
  // that do not open are left out.
  void openSubassemblies();
  void closeSubassemblies();
  RvDbSubassembly* findOpenedDbSubassembly(const AcDbObjectId& id) const;

  // The combined one for the null id.
  RvRsAppliedSubassembly* appliedSubassembly(const AcDbObjectId& id) const;
  // By the name of an opened subassembly (the last of that name wins); the kind's registry name and the
  // subassembly are given back.
  RvRsAppliedSubassembly* appliedSubassembly(const CString& name, CString& kindName,
                                             RvDbSubassembly*& subassembly) const;
  RvRsAppliedSubassembly* appliedSubassembly(const CString& name) const;
  void appliedSubassemblies(const CString& kindName, AcArray<RvRsAppliedSubassembly*>& applied) const;
  // Type -1 takes every opened subassembly.
  void appliedSubassemblies(RvCr::SubassemblyType type, AcArray<RvRsAppliedSubassembly*>& applied) const;
  void appliedSubassemblies(AcDbObjectIdArray& ids) const;
  static RvRsAppliedSubassembly* selectAppliedSubassemblyByDirection(const AcArray<RvRsAppliedSubassembly*>& applied,
                                                                     int direction);
  // The applied subassembly belongs to this record from then on. With a non-zero flag an applied
  // subassembly held for the id is deleted; else it is let go, and the caller keeps it.
  void addAppliedSubassembly(RvRsAppliedSubassembly* applied, int flag);
  POSITION getStartAppliedSubassemblyPosition() const;
  void getNextAppliedSubassemblyAssoc(POSITION& position, AcDbObjectId& id, RvRsAppliedSubassembly*& applied) const;

  // Calculated mode: the elements of every applied subassembly in assembly order; combined mode: those
  // of the combined one. They stay owned by their applied subassemblies.
  void getPoints(AcArray<RvRsCorridorPoint*>& points) const;
  void getLinks(AcArray<RvRsCorridorLink*>& links) const;
  void getShapes(AcArray<RvRsCorridorShape*>& shapes) const;
  // Elements with one of the codes (letter case ignored), each once.
  void getPointsWithCodes(const AcArray<CString>& codes, AcArray<RvRsCorridorPoint*>& points) const;
  void getLinksWithCodes(const AcArray<CString>& codes, AcArray<RvRsCorridorLink*>& links) const;
  void getInformationOfClosestElementTo(const AcGePoint2d& point, RvCr::SubassemblyElementType& type, CString& codes,
                                        double& distance, CString& subassemblyName, CString& libraryItemName,
                                        CString& kindName) const;
  // Every point's (offset x horizontal scale, elevation x vertical scale, station) through the matrix.
  void transformBy(const AcGeMatrix3d& xform, double verticalScale, double horizontalScale);
  // The same into the coordinate system of the origin and axes, in place (combined mode: the combined
  // applied subassembly's points only), each point written under its owner; the array is emptied and
  // receives nothing.
  void getPoints(const AcGePoint3d& origin, const AcGeVector3d& xAxis, const AcGeVector3d& yAxis,
                 const AcGeVector3d& zAxis, AcArray<RvRsCorridorPoint*>& points, double verticalScale,
                 double horizontalScale);

  // Positions replacing those of assembly offsets (by the offset's number) in the calculation.
  void setAssemblyShiftOffsetElevation(int index, const AcGePoint2d& point);
  void removeAssemblyShiftOffsetElevation(int index);
  void clearAssemblyShiftOffsetElevation();
  bool getAssemblyShiftOffsetElevation(int index, AcGePoint2d& point) const;

  int haveChangedParams() const;
  // The targets of every opened subassembly; the caller owns them.
  void GetAllTargets(AcArray<RvRsTarget*>& targets);

  void clearElements();
  void clearAll();
  void clearAppliedSubassAdditionalForNoncalculatedMode();

  // Combined mode merges the calculated elements into the combined applied subassembly; calculated mode
  // drops it.
  void setModeCalculated(int calculated);
  // Numbered with the first free number from 100; deleted when none is free.
  void addPoint(RvRsCorridorPoint* point);
  void addLink(RvRsCorridorLink* link);
  // Combined mode only: splits the link of the number at the fraction t.
  void breakLink(Adesk::Int32 number, double t);
  void removePoint(RvRsCorridorPoint* point);
  void removeLink(RvRsCorridorLink* link);

  // ---- calculation at the station ----
  bool create(const AcArray<RvRsTarget*>& targets);
  bool update(const AcArray<RvRsTarget*>& targets);
  // The distance to a surface that the kind of the subassembly reports; 1e20 when none.
  double distanceToSurface(const AcArray<RvRsTarget*>& targets, const AcDbObjectId& subassemblyId);
  bool calculate(const AcArray<RvRsTarget*>& targets, int createMode, int distanceOnly, const AcDbObjectId& stopId,
                 const RvCrCalculatedState* start);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // 301 for a newer version; a damaged part gives its error status and leaves this record as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  // The layout without version: the applied subassemblies and the shifts only.
  Acad::ErrorStatus dwgInFieldsNoVersion(AcDbDwgFiler* filer);

  // What a design section needs when its assembly loses a subassembly:
  // deletes the applied subassembly of the id (the combined one is never removed); false when none is held.
  bool removeAppliedSubassembly(const AcDbObjectId& subassemblyId);

protected:
  void getPointsByOffsetElevation(const AcGePoint2d& point, const AcArray<RvRsCorridorPoint*>& points,
                                  AcArray<RvRsCorridorPoint*>& found, AcArray<int>& indices) const;
  bool containsSuperElevationElements();
  void calculateSuperElevationParams(RvCrCalculatedState& state);

private:
  // The working state of one calculation's passes (the source).
  struct CalculationRun;
  // How the kind of one subassembly came out in a pass.
  enum class KindRun { kNotCalculated, kFromBasePoint, kWithoutBasePoint };
  // How one subassembly came out in a pass.
  enum class SubassemblyRun { kPassedOver, kCalculated, kStopped };

  // The steps of calculate (the source).
  void prepareApplied(const AcDbObjectIdArray& ids);
  void clearHeldElements(const AcDbObjectIdArray& ids);
  bool calculatePasses(CalculationRun& run);
  SubassemblyRun calculateSubassembly(CalculationRun& run, int offsetIndex, const RvRsAssemblyOffset& offset,
                                      const AcDbObjectId& id);
  void prepareState(CalculationRun& run, const AcDbObjectId& id, const RvRsAppliedSubassembly& own,
                    const RvRsAppliedSubassembly* applied);
  KindRun runKind(CalculationRun& run, int offsetIndex, const RvRsAssemblyOffset& offset,
                  const RvDbSubassembly& subassembly, RvCrSubassembly& kind);
  void stopAt(CalculationRun& run, RvCrSubassembly& kind, RvRsAppliedSubassembly* applied, KindRun how);
  void takeResults(CalculationRun& run, const AcDbObjectId& id, const RvDbSubassembly& subassembly,
                   RvCrSubassembly& kind, RvRsAppliedSubassembly* applied);

  // The applied subassemblies in the assembly's order, then those of ids the assembly does not hold.
  AcArray<RvRsAppliedSubassembly*> orderedApplied() const;
  // The subassembly ids of the assembly in its order.
  void assemblyIds(AcDbObjectIdArray& ids) const;
  void deleteApplied();
  // Held under its subassembly id; an applied subassembly held for that id before is deleted.
  RvRsAppliedSubassembly* storeApplied(std::unique_ptr<RvRsAppliedSubassembly> applied);
  Acad::ErrorStatus readBody(AcDbDwgFiler* filer, AppliedMap& applied, AcArray<AcDbObjectId>& order,
                             std::map<int, AcGePoint2d>& shifts);

  // Takes the applied subassemblies read (the map is emptied) and the shifts.
  void adoptRead(AppliedMap& applied, const AcArray<AcDbObjectId>& order, const std::map<int, AcGePoint2d>& shifts);

  RvDbAssembly* mAssembly = nullptr;
  bool mOpened = false;
  AppliedMap mApplied;
  OpenedMap mOpenedSubassemblies;
  AcArray<AcDbObjectId> mOpenOrder;
  // The ids of the applied subassemblies in the order they came, for a walk without the assembly.
  AcArray<AcDbObjectId> mOrder;
  std::map<int, AcGePoint2d> mShifts;
  std::unique_ptr<RvRsAppliedSubassembly> mCombined;
  bool mCalculated = true;
  double mStation = 0.0;
  AcDbObjectId mAlignmentId;
  double mDistanceToSurface = 1e20;
  Adesk::Int32 mSuperElevationApplicable = 1;
};
