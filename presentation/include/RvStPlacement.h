#pragma once
// RvStPlacement: where on its labelled object a label stands, in the object's own terms (a distance,
// parameter or vertex on a curve, an element and a parameter, a station and an offset, a point, two
// points ...), one placement type at a time. It turns the place into a plan location and a unit
// direction and back from a picked point. Types that only another module can evaluate go through
// converters that the module registers per type in a process-wide registry.
#include <map>

#include "RvRsObject.h"
#include "adesk.h"
#include "dbfiler.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec2d.h"

class AcDbEntity;
class AcDbObject;
class RvStPlacement;

namespace RvSt {
// Which fields of a placement are in use.
enum PlacementType : Adesk::Int16 {
  kPlacementNone = -1,
  kPlacementDistance = 0,
  kPlacementParam = 1,
  kPlacementVertexIndex = 2,
  kPlacementElement = 3,
  kPlacementCoordinate = 4,
  kPlacementStationOffset = 5,
  kPlacementStationElevation = 6,
  kPlacementOffsetElevation = 7,
  kPlacementPIIndex = 8,
  kPlacementGradeSE = 9,
  kPlacementGradeOE = 10,
  kPlacementGeologySE = 11,
  kPlacementPoint = 12,
  kPlacementTwoPoints = 13,
  kPlacementCurveSO = 14,
  kPlacementNetworkCase = 15,
};
}  // namespace RvSt

// A converter of one placement type: with direction 1 it writes the plan point of the placement into
// point; with direction 0 it sets the placement's fields from the point. True on success.
typedef bool (*RvStPlacementConvertLocationFunc)(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point,
                                                 int direction);

class RvStPlacement : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // The answer of every location that has no value.
  static constexpr double kNoValue = -1e20;

  // What the point of updatePlacementFromLocation stands for.
  enum LocationPoint : int { kLocation = 0, kStartPoint = 1, kEndPoint = 2, kMiddlePoint = 3 };

  // While raised, every location and direction query of every placement answers the two cached
  // values below. A label raises it around the generation of one label (CacheScope).
  static bool isCaсhed;
  static AcGePoint2d location;
  static AcGeVector2d direction;

  // Raises the cache with a location and a direction for its lifetime and, on every way out, gives back
  // what it found: lowered after the outermost scope, the outer label's values after a nested one.
  class CacheScope {
  public:
    CacheScope(const AcGePoint2d& cachedLocation, const AcGeVector2d& cachedDirection);
    ~CacheScope();
    CacheScope(const CacheScope&) = delete;
    CacheScope& operator=(const CacheScope&) = delete;

  private:
    bool mHadCached;
    AcGePoint2d mHadLocation;
    AcGeVector2d mHadDirection;
  };

  explicit RvStPlacement(AcDbObject* owner = nullptr);
  // A placement without owner, then the assignment.
  RvStPlacement(const RvStPlacement& other);
  ~RvStPlacement() override;
  // The record base and every field, whatever the type.
  RvStPlacement& operator=(const RvStPlacement& other);

  // Every field back to its default (type none), without a write check.
  void reset();

  void initDistance(double distance);
  void initParam(double param);
  void initVertexIndex(int index);
  void initPIIndex(int index);
  void initElement(int elementIndex, double elementParam);
  void initNetworkCase(int index, double value);
  void initCoordinate(const AcGePoint2d& point);
  void initStationOffset(double station, double offset);
  void initStationElevation(double station, double elevation);
  void initOffsetElevation(double offset, double elevation);
  void initGeologySE(double station, double elevation);
  void initGradeSE(const AcGePoint2d& start, const AcGePoint2d& end, double param);
  void initGradeOE(const AcGePoint2d& start, const AcGePoint2d& end, double param);
  void initPoint(const AcGePoint3d& point);
  void initTwoPoints(const AcGePoint3d& start, const AcGePoint3d& end, double param);
  void initCurveSO(double station, double offset, const AcGePoint2d& point);

  static RvStPlacement newDistance(double distance, AcDbObject* owner);
  static RvStPlacement newParam(double param, AcDbObject* owner);
  static RvStPlacement newVertexIndex(int index, AcDbObject* owner);
  static RvStPlacement newPIIndex(int index, AcDbObject* owner);
  static RvStPlacement newElement(int elementIndex, double elementParam, AcDbObject* owner);
  static RvStPlacement newNetworkCase(int index, double value, AcDbObject* owner);
  static RvStPlacement newCoordinate(const AcGePoint2d& point, AcDbObject* owner);
  static RvStPlacement newStationOffset(double station, double offset, AcDbObject* owner);
  static RvStPlacement newStationElevation(double station, double elevation, AcDbObject* owner);
  static RvStPlacement newOffsetElevation(double offset, double elevation, AcDbObject* owner);
  static RvStPlacement newGeologySE(double station, double elevation, AcDbObject* owner);
  static RvStPlacement newGradeSE(const AcGePoint2d& start, const AcGePoint2d& end, double param, AcDbObject* owner);
  static RvStPlacement newGradeOE(const AcGePoint2d& start, const AcGePoint2d& end, double param, AcDbObject* owner);
  static RvStPlacement newPoint(const AcGePoint3d& point, AcDbObject* owner);
  static RvStPlacement newTwoPoints(const AcGePoint3d& start, const AcGePoint3d& end, double param, AcDbObject* owner);
  static RvStPlacement newCurveSO(double station, double offset, const AcGePoint2d& point, AcDbObject* owner);

  RvSt::PlacementType placementType() const;
  double distance() const;
  double param() const;
  int vertexIndex() const;
  AcGePoint2d coordinate() const;
  double station() const;
  double offset() const;
  double elevation() const;
  int elementIndex() const;
  double elementParam() const;
  AcGePoint2d startPoint() const;
  AcGePoint2d endPoint() const;
  double startElevation() const;
  double endElevation() const;

  void setDistance(double value);
  void setParam(double value);
  void setVertexIndex(int value);
  void setCoordinate(const AcGePoint2d& value);
  void setStation(double value);
  void setOffset(double value);
  void setElevation(double value);
  void setElementIndex(int value);
  void setElementParam(double value);
  void setStartPoint(const AcGePoint2d& value);
  void setEndPoint(const AcGePoint2d& value);
  void setStartElevation(double value);
  void setEndElevation(double value);

  // Types 0, 1, 3 and 15.
  bool isPlacementOnEntity() const;
  // Types 4 and 12.
  bool isPlacementOnCoordinate() const;
  // Types 9, 10 and 13.
  bool isPlacementBetweenPoints() const;

  AcGePoint2d locationFromPlacement(AcDbEntity* object) const;
  AcGePoint2d locationFromPlacement(const AcDbObjectId& object) const;
  AcGeVector2d directionFromPlacement(AcDbEntity* object) const;
  AcGeVector2d directionFromPlacement(const AcDbObjectId& object) const;
  AcGePoint2d startLocationFromPlacement(AcDbEntity* object) const;
  AcGePoint2d startLocationFromPlacement(const AcDbObjectId& object) const;
  AcGePoint2d endLocationFromPlacement(AcDbEntity* object) const;
  AcGePoint2d endLocationFromPlacement(const AcDbObjectId& object) const;
  AcGePoint3d locationFromPlacement3d(const AcDbObjectId& object) const;
  // False, with the placement unchanged, when the object does not answer the point.
  bool updatePlacementFromLocation(const AcGePoint3d& point, const AcDbObjectId& object, LocationPoint which);

  bool operator==(const RvStPlacement& other) const;
  bool operator!=(const RvStPlacement& other) const { return !(*this == other); }

  // The registry: the first converter of a type wins; false when the type already has one.
  static bool appendPlacementConvertLocationFunc(RvSt::PlacementType type, RvStPlacementConvertLocationFunc func);
  // Null when no converter is registered for the type.
  static RvStPlacementConvertLocationFunc placementConvertLocationFunc(RvSt::PlacementType type);
  // Drops every entry of that converter (its module unloads); the number of entries dropped.
  static int removePlacementConvertLocationFunc(RvStPlacementConvertLocationFunc func);

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A damaged record leaves the placement as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  struct Fields {
    Adesk::Int16 type = RvSt::kPlacementNone;
    double distance = 0.0;
    double param = 0.0;
    Adesk::Int32 vertexIndex = 0;
    AcGePoint2d coordinate;
    double station = 0.0;
    double offset = 0.0;
    double elevation = 0.0;
    Adesk::Int32 elementIndex = 0;
    double elementParam = 0.0;
    AcGePoint2d startPoint;
    AcGePoint2d endPoint;
    double startElevation = 0.0;
    double endElevation = 0.0;
  };

  void setType(RvSt::PlacementType type);
  AcGePoint2d pointBetween() const;
  AcGePoint2d converterLocation(AcDbEntity* object, RvStPlacementConvertLocationFunc func,
                                const AcGePoint2d* pair) const;
  AcGePoint2d pairEndLocation(AcDbEntity* object, bool atStart) const;
  AcGePoint3d twoPointsLocation3d() const;
  bool updateFromObject(const AcGePoint3d& point, AcDbEntity* object, LocationPoint which);
  void movePair(const AcGePoint2d& point, LocationPoint which);

  Fields mFields;
};

// The converter of labels placed on any host curve by station and offset (placement type 14): false
// for no entity, an entity that is not a host curve or a placement of another type.
bool rvstCurveStationOffsetConvertLocation(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point,
                                           int direction);
