#pragma once
// RvDbGeologyBorehole ("Выработка"): one exploration working of a geology site (a borehole, pit, well,
// shaft, sounding or test point). It stands in plan at its mouth, carries the mouth elevation and holds
// what was found below it: the soil layers from the mouth downward (each an element with its thickness),
// the aquifers met (each an aquifer with the depth and date of detection), the samples taken and the
// readings of a static sounding (frontal and lateral resistance by depth). It remembers its site, the
// column windows that show it, its plan label style and optionally a station position along an
// alignment. Lengths are metres, angles radians, depths measured down from the mouth.
//
// The borehole owns its records: every record in its lists has it as owner. The three sounding lists
// always have the same length. Indexes outside a list are refused: the record at such an index is null,
// a reading there is -1e20, and removing, moving or setting there does nothing.
#include <memory>
#include <vector>

#include "RvDbStyleEntity.h"
#include "RvGoTypes.h"
#include "RvRsGeologyBoreholeAquifer.h"
#include "RvRsGeologyBoreholeElement.h"
#include "RvRsGeologyBoreholeProbe.h"
#include "acarray.h"
#include "dbidar.h"
#include "guiddef.h"

class AcDbBlockReference;
class RvDbGeologyBoreholeStyle;
class RvDbLabelStyle;
class RvRsLabelEntity;
class RvStValue;
class COleVariant;

class RvDbGeologyBorehole : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyBorehole);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  // Kind 255 (unknown), at the origin, both dates now, no picket (0) and no plus or offset (-1e20).
  RvDbGeologyBorehole();
  // The styled fields, the entity's properties, every field and every record (with its date and number),
  // the sounding readings and the column windows.
  RvDbGeologyBorehole(const RvDbGeologyBorehole& other);
  ~RvDbGeologyBorehole() override;
  RvDbGeologyBorehole& operator=(const RvDbGeologyBorehole& other);

  CString objectTypeName() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  // What the plan label of a borehole reads while it draws: the box its marker takes in plan and the
  // borehole. Each drawing of a label makes its own and binds the label style's callbacks to it.
  struct LayoutData {
    AcDbExtents markerExtents;
    const RvDbGeologyBorehole* borehole = nullptr;
  };
  // The selection marker of the plan label.
  static constexpr Adesk::GsMarker gsMarkerLabel = -1;

  // What the plan label of this borehole reads with the style: the box of its marker (the mouth alone
  // when the marker is hidden or takes no box) and this borehole.
  LayoutData labelLayoutData(const RvDbGeologyBoreholeStyle* style);

  // Prepares a label style's feature data for boreholes: the eight values and nine anchors with their
  // callbacks unbound (they answer as outside a drawing until the label's drawing binds them); the
  // disconnect empties it again.
  static void connectToLabelStyleBorehole(RvDbLabelStyle* style);
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  // The label callbacks, of the drawing context (null: no borehole is labelled): 1 when they gave a
  // result, 0 without a borehole being labelled, for an anchor code outside 10 to 18 or a value name not
  // published.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  // The elevation of the groundwater: the mouth minus the depth of the first aquifer record; -1e20
  // without one.
  double groundwaterElevation() const;

  // ---- host protocol ----
  // In plan the marker and the label, elsewhere the layers as cylinders; false when the style does not open.
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // One grip at the mouth.
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  // Moves the mouth (the elevation too) unless the grip carries application data.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  // Moves the mouth; nothing else changes.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetTransformedCopy(const AcGeMatrix3d& xform, AcDbEntity*& copy) const override;
  // What a plan drawing of a copy gives.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // The marker's box from the elevation down to the bottom; eNotImplementedYet (1) when the style does not
  // open or the marker's size cannot be worked out.
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  // The insertion snap offers the mouth; the label's marker offers nothing (eNotImplementedYet).
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // Boreholes intersect nothing: eNotImplementedYet (1).
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, AcGePoint3dArray& points,
                                     Adesk::GsMarker thisGsMarker, Adesk::GsMarker otherGsMarker) const override;
  Acad::ErrorStatus subIntersectWith(const AcDbEntity* entity, AcDb::Intersect intType, const AcGePlane& projPlane,
                                     AcGePoint3dArray& points, Adesk::GsMarker thisGsMarker,
                                     Adesk::GsMarker otherGsMarker) const override;
  // The styled entity's lines, then the borehole's: name, place, kind, dates, layers and aquifers.
  void subList() const override;

  AcDbObjectId geologySiteId() const;
  void setGeologySiteId(const AcDbObjectId& id);
  // Held in one byte.
  RvGo::BoreholeType boreholeType() const;
  void setBoreholeType(RvGo::BoreholeType type);
  // The mouth: x and y in plan, z the elevation.
  AcGePoint3d position() const;
  void setPosition(const AcGePoint3d& position);
  double elevation() const;
  void setElevation(double elevation);
  AcDbDate startDate() const;
  void setStartDate(const AcDbDate& date);
  AcDbDate endDate() const;
  void setEndDate(const AcDbDate& date);
  // "dd.mm.yyyy".
  CString startDateString() const;
  CString endDateString() const;
  bool isVirtual() const;
  void setIsVirtual(bool isVirtual);
  AcDbObjectId labelStyleId() const;
  void setLabelStyleId(const AcDbObjectId& id);
  RvGo::MarkerRotationType individualMarkerRotationType() const;
  void setIndividualMarkerRotationType(RvGo::MarkerRotationType type);
  double individualMarkerRotation() const;
  void setIndividualMarkerRotation(double rotation);
  RvGo::BoreholePositionType positionType() const;
  void setPositionType(RvGo::BoreholePositionType type);
  AcDbObjectId alignmentId() const;
  void setAlignmentId(const AcDbObjectId& id);
  bool depthExtrapolation() const;
  void setDepthExtrapolation(bool extrapolation);
  // The station of the position along the alignment: the picket (the smallest integer: none), the
  // metres after it and the offset (-1e20: none).
  void picketPlusOffset(int& picket, double& plus, double& offset) const;
  void setPicketPlusOffset(int picket, double plus, double offset);

  // ---- element layers, from the mouth downward ----
  RvRsGeologyBoreholeElement* elementAt(int index) const;
  int elementCount() const;
  // Takes the record (made its own) to the end; null is ignored.
  void elementAppend(RvRsGeologyBoreholeElement* layer);
  void elementAppend(const AcDbObjectId& element, double power);
  void elementRemoveAt(int index);
  // Every layer of the element.
  void elementRemove(AcDbObjectId element);
  void elementRemoveAll();
  // Takes the layer out at `from` and puts it at `to` of the shortened list.
  void elementMove(int from, int to);

  // ---- aquifer records ----
  RvRsGeologyBoreholeAquifer* aquiferAt(int index) const;
  int aquiferCount() const;
  void aquiferAppend(RvRsGeologyBoreholeAquifer* aquifer);
  // Detected now.
  void aquiferAppend(const AcDbObjectId& aquifer, double depth);
  void aquiferRemoveAt(int index);
  // Every record of the aquifer.
  void aquiferRemove(AcDbObjectId aquifer);
  void aquiferRemoveAll();
  // By depth; records of equal depth keep their order.
  void aquiferSort();
  // Removes the aquifers met deeper than the borehole reaches (after its layers changed).
  void aquiferValidate();

  // ---- samples ----
  RvRsGeologyBoreholeProbe* probeAt(int index) const;
  int probeCount() const;
  void probeAppend(RvRsGeologyBoreholeProbe* probe);
  // Not numbered.
  void probeAppend(double depth, RvGo::ProbeType type);
  void probeRemoveAt(int index);
  void probeRemoveAll();
  // One more than the greatest number, at least 1.
  int probeNextNumber() const;
  int probeIsNumberExist(int number) const;
  void probeSort();

  // ---- column windows that show the borehole ----
  AcDbObjectId viewAt(int index) const;
  int viewCount() const;
  // Once.
  void viewAppend(const AcDbObjectId& id);
  void viewRemoveAt(int index);
  void viewRemove(const AcDbObjectId& id);
  void viewRemoveAll();
  void viewObjectIdArray(AcDbObjectIdArray& ids) const;
  // Whether a window that opens bears the name, letter case ignored.
  int viewIsNameExist(const CString& name) const;
  // The base when no window bears it, else "base (n)" with the first free n (at most 999999).
  CString viewNextName(const CString& base) const;

  // ---- static sounding: readings by depth ----
  void addResistancelData(double depth, double lateral, double frontal);
  int resistanceCount() const;
  double resistanceDepthAt(int index) const;
  double lateralValueAt(int index) const;
  double frontalValueAt(int index) const;
  void setResistanceDepthAt(int index, double depth);
  void setLateralValueAt(int index, double value);
  void setFrontalValueAt(int index, double value);
  void removeResistanceAt(int index);
  // The smallest and greatest of all frontal and lateral values; 0 and 10 without readings.
  void resistanceRange(double& min, double& max) const;
  // The greatest sounding depth (at least 0) plus the step.
  double nextResistanceDepth(double step) const;
  int depthExists(double depth) const;
  // By depth, the values moving with their depths; equal depths keep their order.
  void resistanceSort();

  // ---- derived values and links ----
  // The sum of the layers' powers.
  double depth() const;
  double bottomElevation() const;
  // Moves the mouth in plan to the stored station and offset along the alignment given (the stored
  // alignment id is not used): 1 when moved; 0 without picket, plus or offset, when the alignment does
  // not open or the station lies off it.
  int updatePositionByStation(const AcDbObjectId& alignmentId);
  // The geology data objects of the site that list this borehole, in the site's order.
  AcDbObjectIdArray extendedDataArray() const;
  // Enters the borehole in its site's list (once); nothing when the site does not open.
  void updateReferences();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 3 gives eMakeMeProxy (301) and versions 1 and 2 read as they were written; a record
  // that is refused (its own or one of its records) leaves the borehole's own fields and lists as they
  // were and answers its status.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  void drawMarker(const RvDbGeologyBoreholeStyle* style, AcGiWorldDraw* worldDraw);
  void drawLabel(AcGiWorldDraw* worldDraw, const LayoutData& context);
  void draw3d(const RvDbGeologyBoreholeStyle* style, AcGiWorldDraw* worldDraw);
  // The marker's rotation about the world Z axis: the style's or, when it asks so, the borehole's own.
  double markerRotationWCSAngle(const RvDbGeologyBoreholeStyle* style) const;

  // Erasing takes the borehole out of its site (unless the site erases it), erases its column windows and
  // takes it out of the geology data objects that list it; unerasing enters it in its site again.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  // The fields the record files after the styled part, other than the records.
  struct Fields {
    AcDbObjectId siteId;
    Adesk::UInt8 boreholeType = RvGo::kBoreholeNotSet;
    AcGePoint3d position;
    AcDbDate startDate;
    AcDbDate endDate;
    bool isVirtual = false;
    Adesk::UInt8 positionType = RvGo::kPositionByPoint;
    Adesk::Int32 picket = 0;
    double plus = kRvGoNoValue;
    double offset = kRvGoNoValue;
    AcDbObjectId alignmentId;
    AcDbObjectIdArray views;
    AcDbObjectId labelStyleId;
    Adesk::UInt8 markerRotationType = RvGo::kMarkerRotationNone;
    double markerRotation = 0.0;
    AcArray<double> soundingDepths;
    AcArray<double> lateralValues;
    AcArray<double> frontalValues;
    bool depthExtrapolation = false;
  };
  template <class Record>
  using Records = std::vector<std::unique_ptr<Record>>;
  template <class Record>
  Records<Record> copiesOf(const Records<Record>& records);
  void assign(const RvDbGeologyBorehole& other);
  // Whether a reading at the index exists.
  bool hasReading(int index) const;
  // The marker's half sizes (a, b) as its box counts them: the half width and height with an additional
  // marker, half of them with only a base marker, none without either; false when the size rule fails.
  static bool markerBoxHalfSizes(const RvDbGeologyBoreholeStyle* style, double& a, double& b);
  // The block reference of a block marker at the mouth, scaled as given.
  void placeMarkerBlock(const RvDbGeologyBoreholeStyle* style, AcDbBlockReference& reference, bool scaled) const;

  Fields f;
  Records<RvRsGeologyBoreholeElement> mElements;
  Records<RvRsGeologyBoreholeAquifer> mAquifers;
  Records<RvRsGeologyBoreholeProbe> mProbes;
};
