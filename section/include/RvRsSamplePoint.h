#pragma once
// RvRsSamplePoint: a vertex record of a sample line shaped by its sample points. It is given either by
// its signed offset across the alignment (negative to the left) or by a plan coordinate; the owner
// line derives the other value when it is recomputed, orders its records by offset and marks them
// valid. Names, codes and an elevation are kept for the products that read the points. The record is
// owned and filed by its sample line.
#include "RvRsObject.h"
#include "RvScTypes.h"
#include "acadstrc.h"
#include "acarray.h"
#include "afxstr.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

class AcDbDwgFiler;
class AcGiWorldDraw;
class RvDbSampleLine;

class RvRsSamplePoint : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // A record given by offset, not yet numbered (-1).
  explicit RvRsSamplePoint(AcDbObject* owner = nullptr);
  // A copy without owner; the reserved flag starts false.
  RvRsSamplePoint(const RvRsSamplePoint& other);
  // Copies the fields but the reserved flag; the owner stays.
  RvRsSamplePoint& operator=(const RvRsSamplePoint& other);
  ~RvRsSamplePoint() override;

  int number() const;
  void setNumber(int number);
  bool isValid() const;
  RvSc::SamplePointType type() const;
  CString name() const;
  // False, the name unchanged, when a record of the owner line with the same station name already has
  // this name (both compared without regard to case); the record itself counts.
  bool setName(const CString& name);
  CString stationName() const;
  bool setStationName(const CString& name);
  CString description() const;
  void setDescription(const CString& text);
  CString code() const;
  // True without change for the current code in any letter case; false for one of the additional codes.
  bool setCode(const CString& code);
  // Whether the code is the main code or an additional one, without regard to case.
  bool isCodeExist(const CString& code) const;
  void getAdditionalCodes(AcArray<CString>& codes) const;
  void setAdditionalCodes(const AcArray<CString>& codes);
  AcGePoint2d coordinate() const;
  // Stores; a record given by coordinate has its owner line recomputed.
  void setCoordinate(const AcGePoint2d& point);
  double offset() const;
  // Stores; a record given by offset has its owner line recomputed.
  void setOffset(double offset);
  double elevation() const;
  void setElevation(double elevation);
  // The coordinate at the elevation.
  AcGePoint3d position() const;
  RvDbSampleLine* ownerSampleLine() const;

  // A circle of radius 1 about the position, never filled.
  void draw(AcGiWorldDraw* worldDraw) const;

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version is refused with eMakeMeProxy (301); a refused read leaves the record as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  friend class RvDbSampleLine;

  Adesk::Int32 mNumber = -1;
  bool mValid = false;
  RvSc::SamplePointType mType = RvSc::kPointByOffset;
  CString mName;
  CString mStationName;
  CString mDescription;
  // Filed only: nothing reads or changes it.
  bool mReserved = false;
  CString mCode;
  AcArray<CString> mAdditionalCodes;
  AcGePoint2d mCoordinate{0.0, 0.0};
  double mOffset = 0.0;
  double mElevation = 0.0;
};
