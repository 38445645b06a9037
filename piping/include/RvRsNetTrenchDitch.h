#pragma once
// RvRsNetTrenchDitch: the pit dug at a shaft of a pipe network: a flat bottom around the shaft, widened on
// every side by a work zone, with sloped walls, a sand base under the shaft and backfill around it. It
// holds what the network supplies about the shaft (net name, shaft id and number, round or rectangular
// size, height, plan position and direction), what the user sets (shaft mark, wall slope, sand base,
// soil density, excavator bucket and shortage, description, colour) and what calculate produces (areas,
// volumes, weight, perimeter); it publishes them as numbered properties to the trench tables, gives its
// top outline on the plan and a 3D preview, and is filed inside its trench, which owns, numbers and
// opens it.
//
// A shaft is round when |diameter| > 1e-10 (D for both plan sizes), else rectangular with side A along
// `direction` and side B across it. Sizes are in drawing units taken as metres. Every getter asserts that
// the owning trench is open for read, every setter that it is open for write.
#include "RvCmColor.h"
#include "RvDbNetTrench.h"
#include "RvRsObject.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbpl.h"
#include "gepnt3d.h"
#include "gevec2d.h"

class AcDbDwgFiler;
class AcGiWorldDraw;

class RvRsNetTrenchDitch : public RvRsObject {
public:
  // Version 2 adds the bucket settings and the shaft number after the fields of version 1.
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  // The numbered properties published to the trench tables.
  enum PropertyType : int {
    kPropertyNumber = 0,
    kPropertyShaftNumber = 1,
    kPropertyNetName = 2,
    kPropertyShaftMark = 3,
    kPropertyShaftDiameter = 4,
    kPropertyShaftA = 5,
    kPropertyShaftB = 6,
    kPropertyGrade = 7,
    kPropertySandBaseHeight = 8,
    kPropertyShaftHeight = 9,
    kPropertyDensity = 10,
    kPropertyShortage = 11,
    kPropertyWorkZone = 12,
    kPropertyBottomArea = 13,
    kPropertyUpArea = 14,
    kPropertyDitchVolume = 15,
    kPropertyShaftVolume = 16,
    kPropertyDeltaVolume = 17,
    kPropertySandVolume = 18,
    kPropertyManualDiggingVolume = 19,
    kPropertyMechanizedDiggingVolume = 20,
    kPropertyFilingUpVolume = 21,
    kPropertyExcessVolume = 22,
    kPropertyExcessWeight = 23,
    kPropertyPerimeter = 24,
    kPropertyDescription = 25,
  };

  RvRsNetTrenchDitch(const RvRsNetTrenchDitch&) = delete;
  RvRsNetTrenchDitch& operator=(const RvRsNetTrenchDitch&) = delete;
  ~RvRsNetTrenchDitch() override;

  // The reader answers 301 for a newer version; version 0 reads nothing more; version 1 leaves the
  // bucket settings and the shaft number as they are; a failed read leaves the record as it was.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
  // Draws the top outline.
  virtual bool subWorldDraw(AcGiWorldDraw* mode) const;
  // Both always succeed; the flag plays no part.
  virtual Acad::ErrorStatus setColor(const RvCmColor& color, bool doSubents = true);
  virtual Acad::ErrorStatus setColorIndex(unsigned short colorIndex, bool doSubents = true);
  RvCmColor color() const;

  Adesk::Int32 number() const;
  void setNumber(Adesk::Int32 number);
  // Position shown as property 0 when set; -1 when not set. Not checked against the trench's state.
  Adesk::Int32 indexInGroup() const;
  void setIndexInGroup(Adesk::Int32 index);
  Adesk::Int32 shaftId() const;
  void setShaftId(Adesk::Int32 id);
  // The number shown to the user; -1 until set.
  Adesk::Int32 shaftNumber() const;
  void setShaftNumber(Adesk::Int32 number);
  CString netName() const;
  void setNetName(const CString& name);
  CString shaftMark() const;
  void setShaftMark(const CString& mark);
  // Setting the diameter clears both sides; setting a side clears the diameter.
  double shaftDiameter() const;
  void setShaftDiameter(double diameter);
  double shaftA() const;
  void setShaftA(double a);
  double shaftB() const;
  void setShaftB(double b);
  double shaftHeight() const;
  void setShaftHeight(double height);
  AcGePoint3d shaftPosition() const;
  void setShaftPosition(const AcGePoint3d& position);
  AcGeVector2d direction() const;
  void setDirection(const AcGeVector2d& direction);
  double workZone() const;
  void setWorkZone(double zone);
  // A wall of height h leans out by h / grade; set no lower than 1e-10.
  double grade() const;
  void setGrade(double grade);
  double sandBaseHeight() const;
  void setSandBaseHeight(double height);
  double density() const;
  void setDensity(double density);
  double shortage() const;
  void setShortage(double shortage);
  RvDbNetTrench::BucketType bucketType() const;
  RvDbNetTrench::BucketVolumeType bucketVolumeType() const;
  double bucketVolume() const;
  // The bucket setters also set the shortage from the bucket table.
  void setBucketType(RvDbNetTrench::BucketType type);
  void setBucketVolumeType(RvDbNetTrench::BucketVolumeType volumeType);
  // Also sets the volume class to 5.
  void setBucketVolume(double volume);

  // Outputs of calculate (also settable).
  double bottomArea() const;
  void setBottomArea(double area);
  double upArea() const;
  void setUpArea(double area);
  double ditchVolume() const;
  void setDitchVolume(double volume);
  double shaftVolume() const;
  void setShaftVolume(double volume);
  double sandVolume() const;
  void setSandVolume(double volume);
  double filingUpVolume() const;
  void setFilingUpVolume(double volume);
  double excessVolume() const;
  void setExcessVolume(double volume);
  double excessWeight() const;
  void setExcessWeight(double weight);
  double manualDiggingVolume() const;
  void setManualDiggingVolume(double volume);
  double mechanizedDiggingVolume() const;
  void setMechanizedDiggingVolume(double volume);
  double perimeter() const;
  void setPerimeter(double perimeter);
  // Ditch volume minus shaft volume.
  double deltaVolume() const;

  // Properties; each answers 1 when the index is one of its kind, else 0 and changes nothing.
  static CString propertyName(PropertyType type);
  int getProperty(int index, int& value) const;
  int getProperty(int index, double& value) const;
  int getProperty(int index, CString& value) const;
  int setProperty(int index, const int& value);
  int setProperty(int index, const double& value);
  int setProperty(int index, const CString& value);

  // A new record (no owner, position at the origin, outputs 0) with the shaft's data, the user values
  // and the colour; the caller owns it.
  RvRsNetTrenchDitch* getCopy() const;
  void copyUserParams(const RvRsNetTrenchDitch* other);
  // The input reset also sets the number to -1. None of the resets changes the shaft number, position,
  // direction or colour.
  void resetInputParams();
  void resetUserParams();
  void resetOutputParams();
  void resetAll();

  // Areas, volumes, weight and perimeter of the pit; marks the trench as needing its drawing rebuilt.
  void calculate();

  // The top outline of the pit on the plan: five vertices at elevation 0, the last repeating the first,
  // turned by the angle of `direction` about the shaft position. A new polyline that the caller owns.
  AcDbPolyline* upContour() const;
  // The 3D preview in the ditch's own frame (origin at the centre of the shaft bottom, x along side A,
  // z up): the shaft, the pit and its dimensions as new host entities appended to the array (the
  // caller's).
  void getPreviewEntities(AcArray<void*>& entities) const;

protected:
  RvRsNetTrenchDitch();

  // 1 when the point lies on or inside the closed polyline (ray casting), else 0.
  int isPointInsidePolyline(const AcDbPolyline* polyline, const AcGePoint3d& point) const;

private:
  friend class RvDbNetTrench;

  // 1 when the point (plan only) lies in the top outline or within the tolerance of it, else 0.
  int isPointInside(const AcGePoint3d& point, double tolerance) const;

  RvDbNetTrench* ownerTrench() const;
  bool isRoundShaft() const;
  // The fields of version 1 after the version, read into this (scratch) record.
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::UInt32 version);
  void takeFiledFields(const RvRsNetTrenchDitch& read, Adesk::UInt32 version);

  Adesk::Int32 mNumber = -1;
  Adesk::Int32 mIndexInGroup = -1;
  Adesk::Int32 mShaftId = -1;
  CString mNetName;
  Adesk::Int32 mShaftNumber = -1;
  double mShaftDiameter = 0.0;
  double mShaftA = 0.0;
  double mShaftB = 0.0;
  double mShaftHeight = 0.0;
  AcGePoint3d mShaftPosition;
  AcGeVector2d mDirection{0.0, 0.0};
  CString mShaftMark;
  double mWorkZone = 0.0;
  double mGrade = 2.0;
  double mSandBaseHeight = 0.0;
  double mDensity = 0.0;
  RvDbNetTrench::BucketType mBucketType = RvDbNetTrench::kBucketNone;
  RvDbNetTrench::BucketVolumeType mBucketVolumeType = RvDbNetTrench::kVolumeOther;
  double mBucketVolume = 0.0;
  double mShortage = 0.0;
  CString mDescription;
  RvCmColor mColor;
  double mBottomArea = 0.0;
  double mUpArea = 0.0;
  double mDitchVolume = 0.0;
  double mShaftVolume = 0.0;
  double mSandVolume = 0.0;
  double mFilingUpVolume = 0.0;
  double mExcessVolume = 0.0;
  double mExcessWeight = 0.0;
  double mManualDiggingVolume = 0.0;
  double mMechanizedDiggingVolume = 0.0;
  double mPerimeter = 0.0;
};
