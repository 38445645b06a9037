#pragma once
// RvRsSectionSurface: one surface entry of the older section object of earlier drawings, a record of
// that object. A section source is made from each entry when such drawings are converted; the entry
// holds what the source takes over: the name, the kind of the sections made from it, the update
// switches, the relief surface, the link codes and the treatment of the border and of elevations.
#include "RvRsObject.h"
#include "acarray.h"
#include "adesk.h"
#include "afxstr.h"

class RvRsSectionSurface : public RvRsObject {
public:
  explicit RvRsSectionSurface(AcDbObject* owner = nullptr) : RvRsObject(owner) {}
  RvRsSectionSurface(const RvRsSectionSurface& other) = default;
  RvRsSectionSurface& operator=(const RvRsSectionSurface& other) = default;
  ~RvRsSectionSurface() override = default;

  CString name() const { assertReadEnabled(); return mName; }
  void setName(const CString& name) { assertWriteEnabled(); mName = name; }
  // The kind of section source made from the entry (RvSc::SectionSourceType).
  Adesk::Int32 createdObjectType() const { assertReadEnabled(); return mCreatedObjectType; }
  void setCreatedObjectType(Adesk::Int32 type) { assertWriteEnabled(); mCreatedObjectType = type; }
  bool autoUpdate() const { assertReadEnabled(); return mAutoUpdate; }
  void setAutoUpdate(bool value) { assertWriteEnabled(); mAutoUpdate = value; }
  bool updateOnlyInterpolation() const { assertReadEnabled(); return mUpdateOnlyInterpolation; }
  void setUpdateOnlyInterpolation(bool value) { assertWriteEnabled(); mUpdateOnlyInterpolation = value; }
  CString reliefSurfaceName() const { assertReadEnabled(); return mReliefSurfaceName; }
  void setReliefSurfaceName(const CString& name) { assertWriteEnabled(); mReliefSurfaceName = name; }
  AcArray<CString> linkCodes() const { assertReadEnabled(); return mLinkCodes; }
  void setLinkCodes(const AcArray<CString>& codes) { assertWriteEnabled(); mLinkCodes = codes; }
  bool isAddThisAlignPoint() const { assertReadEnabled(); return mAddThisAlignPoint; }
  void setIsAddThisAlignPoint(bool value) { assertWriteEnabled(); mAddThisAlignPoint = value; }
  bool isMarkPointType() const { assertReadEnabled(); return mMarkPointType; }
  void setIsMarkPointType(bool value) { assertWriteEnabled(); mMarkPointType = value; }
  Adesk::Int8 outBorderMode() const { assertReadEnabled(); return mOutBorderMode; }
  double outBorderElevation() const { assertReadEnabled(); return mOutBorderElevation; }
  void setOutBorderMode(Adesk::Int8 mode, double elevation) {
    assertWriteEnabled();
    mOutBorderMode = mode;
    mOutBorderElevation = elevation;
  }
  bool isRoundElevation() const { assertReadEnabled(); return mRoundElevation; }
  Adesk::Int8 precitionElevation() const { assertReadEnabled(); return mPrecitionElevation; }
  void setRoundElevation(bool round, Adesk::Int8 precision) {
    assertWriteEnabled();
    mRoundElevation = round;
    mPrecitionElevation = precision;
  }

private:
  CString mName;
  Adesk::Int32 mCreatedObjectType = 0;
  bool mAutoUpdate = false;
  bool mUpdateOnlyInterpolation = true;
  CString mReliefSurfaceName;
  AcArray<CString> mLinkCodes;
  bool mAddThisAlignPoint = true;
  bool mMarkPointType = true;
  Adesk::Int8 mOutBorderMode = 0;
  double mOutBorderElevation = 0.0;
  bool mRoundElevation = false;
  Adesk::Int8 mPrecitionElevation = 2;
};
