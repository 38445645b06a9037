#pragma once
// RvDbProfileEntity: the base of the profile segment entities. A segment is one piece of a profile line
// (a grade line or a vertical curve) kept in station-elevation coordinates and shown in its owner
// profile view, which maps it to the drawing. The base keeps what every segment shares: the owner view,
// the arrow switch, where the segment came from, the base block of its record, the erase handling and
// the grip records that live while grips are shown.
#include <string>

#include "RvDbStyleCurve.h"
#include "acarray.h"
#include "dbdimdata.h"
#include "dbgrip.h"
#include "geblok2d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec2d.h"

class AcDbAlignedDimension;
class AcGiWorldDraw;
class RvDbAlignment;
class RvDbProfileEntityCurveCircular;
class RvDbProfileEntityCurveParabolic;
class RvDbProfileEntityCurveAsymmetric;
class RvDbProfileView;

// What a segment keeps for one of its grips while the grips are shown: the dynamic dimensions made
// for it, a direction (curves), its kind and its tool tip.
struct RvPfGripRecord {
  AcDbDimDataPtrArray dimensions;
  AcGeVector2d direction;
  Adesk::Int32 kind = 0;
  std::u16string toolTip;
};

class RvDbProfileEntity : public RvDbStyleCurve {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileEntity);
  static const Adesk::UInt32 kCurrentVersionNumber;

  enum ProfileEntityType { kTangent = 0, kCurveCircular = 1, kCurveParabolic = 2, kCurveAsymmetric = 3 };

  ~RvDbProfileEntity() override;
  RvDbProfileEntity& operator=(const RvDbProfileEntity& other);

  AcDbObjectId ownerView() const;
  void setOwnerView(const AcDbObjectId& id);
  bool isArrowVisible() const;
  void setArrowVisible(bool visible);
  // Low 16 bits of the value; read back zero-extended.
  int indexPVI() const { return mIndexPVI; }
  void setIndexPVI(int index) { mIndexPVI = static_cast<Adesk::UInt16>(index); }
  int indexSegment() const { return mIndexSegment; }
  void setIndexSegment(int index) { mIndexSegment = static_cast<Adesk::UInt16>(index); }
  AcDbObjectId idProfile() const { return mIdProfile; }
  void setIdProfile(const AcDbObjectId& id) { mIdProfile = id; }

  // The segment protocol.
  virtual ProfileEntityType profileEntityType() const = 0;
  virtual double lengthProj() const = 0;
  virtual double lengthFull() const = 0;
  virtual AcGePoint2d startStationElevation() const = 0;
  virtual double startStation() const;
  virtual double startElevation() const;
  virtual int setStartStationElevation(const AcGePoint2d& point) = 0;
  virtual int setStartStationElevation(double station, double elevation) = 0;
  virtual int setStartStation(double station) = 0;
  virtual int setStartElevation(double elevation) = 0;
  virtual AcGePoint2d endStationElevation() const = 0;
  virtual double endStation() const;
  virtual double endElevation() const;
  virtual int setEndStationElevation(const AcGePoint2d& point) = 0;
  virtual int setEndStationElevation(double station, double elevation) = 0;
  virtual int setEndStation(double station) = 0;
  virtual int setEndElevation(double elevation) = 0;
  virtual double startGrade() const = 0;
  virtual int setStartGrade(double grade) = 0;
  virtual double endGrade() const = 0;
  virtual int setEndGrade(double grade) = 0;
  virtual bool isSamePartProfileEntity(const RvDbProfileEntity* other) const;
  virtual double minStation() const = 0;
  virtual double minElevation() const = 0;
  virtual double maxStation() const = 0;
  virtual double maxElevation() const = 0;
  virtual void flip() = 0;
  virtual int isOn(const AcGePoint2d& point, int extend) const = 0;

  // The owner view's alignment open for read (the caller closes it); null when either does not open.
  RvDbAlignment* alignment() const;
  RvDbProfileEntityCurveCircular* asCurveCircular();
  RvDbProfileEntityCurveParabolic* asCurveParabolic();
  RvDbProfileEntityCurveAsymmetric* asCurveAsymmetric();

  // Set by the owner view around its own erase of the segment; the segment then stays in its list.
  void setErasedByOwnerView(bool erased) { mSubclassFlag = erased; }
  bool isErasedByOwnerView() const { return mSubclassFlag; }

  // The grip records made by grip_create and not yet freed.
  int gripRecordCount() const { return mGripRecords.length(); }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Segments are not carried into other drawings: no clone, eOk.
  Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                Adesk::Boolean isPrimary = true) const override;

  // Dynamic dimensions of the grips.
  static AcDbAlignedDimension* dim_createAlignDimension(const AcGePoint3d& xLine1, const AcGePoint3d& xLine2,
                                                        const AcGePoint3d& dimLinePoint, const CString& text);
  static void dim_updateAlignDimension(AcDbAlignedDimension* dimension, const AcGePoint3d& xLine1,
                                       const AcGePoint3d& xLine2, const AcGePoint3d& dimLinePoint, const CString& text);
  static AcDbDimData* dim_createData(const AcDbObjectId& ownerId, AcDbAlignedDimension* dimension,
                                     DimDataSetValueFuncPtr setValue);
  static const ACHAR* grip_toolTipFunc(AcDbGripData* grip);

protected:
  RvDbProfileEntity();
  RvDbProfileEntity(const RvDbProfileEntity& other);

  Acad::ErrorStatus dwgOutFieldsWithoutBaseClass(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFieldsWithoutBaseClass(AcDbDwgFiler* filer);
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // Only a plain move of the drawing moves a segment: its stations and elevations shift by the move
  // mapped through the owner view. Any other matrix changes nothing and gives eNotApplicable.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  void subGripStatus(AcDb::GripStat status) override;

  // Adds the vector to every stored point.
  virtual void shiftBy(const AcGeVector2d& offset) = 0;

  // A grip with the record, its callbacks set; the record joins the segment's list.
  AcDbGripData* grip_create(const AcGePoint3d& point, RvPfGripRecord* record, GripWorldDrawPtr worldDraw,
                            GripDimensionPtr dimensions) const;
  // Frees every grip record (their dimension data included) and empties the list.
  void freeGripRecords();

  // Draws the piece clipped to the frame as a two-point polyline; false when nothing of it is inside.
  static bool drawClipped(AcGiWorldDraw* mode, const AcGeBoundBlock2d& frame, AcGePoint3d from, AcGePoint3d to);
  // The open triangle at `middle` pointing along `direction`, sized by the length of the segment.
  static void drawArrow(AcGiWorldDraw* mode, const AcGeBoundBlock2d& frame, const AcGePoint3d& middle,
                        const AcGeVector3d& direction, double length);
  // Regeneration types that draw a segment.
  static bool drawsFor(AcGiWorldDraw* mode);
  // Linetype and colour of the entity into the traits.
  void setDrawTraits(AcGiWorldDraw* mode) const;

private:
  AcDbObjectId mOwnerView;
  bool mArrowVisible = true;
  Adesk::UInt16 mIndexPVI = 0;
  Adesk::UInt16 mIndexSegment = 0;
  AcDbObjectId mIdProfile;
  mutable AcArray<RvPfGripRecord*> mGripRecords{0, 8};
};

// The owner view opened for read for the length of a call; closed when this goes.
class RvPfOwnerViewReader {
public:
  explicit RvPfOwnerViewReader(const AcDbObjectId& id);
  ~RvPfOwnerViewReader();
  RvPfOwnerViewReader(const RvPfOwnerViewReader&) = delete;
  RvPfOwnerViewReader& operator=(const RvPfOwnerViewReader&) = delete;
  const RvDbProfileView* get() const { return mView; }
  const RvDbProfileView* operator->() const { return mView; }
  Acad::ErrorStatus status() const { return mStatus; }
  void close();

private:
  RvDbProfileView* mView = nullptr;
  Acad::ErrorStatus mStatus = Acad::eNullObjectId;
};
