#pragma once
// RvRsSectionSurface: one surface entry of the older section object of earlier drawings, a record of
// that object. It says which of the section's points belong to the surface (by code or by the point's
// surface name) and how the surface was computed. A section source is made from each entry when such
// drawings are converted; the entry holds what the source takes over: the name, the kind of the
// sections made from it, the update switches, the relief surface, the link codes and the treatment of
// the border and of elevations. The second text, the flag, the colour, the object id and the number are
// filed and copied only.
#include "RvCmColor.h"
#include "RvRsObject.h"
#include "acarray.h"
#include "adesk.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"

class RvRsSectionSurface : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 6;

  explicit RvRsSectionSurface(AcDbObject* owner = nullptr);
  RvRsSectionSurface(const RvRsSectionSurface& other);
  RvRsSectionSurface& operator=(const RvRsSectionSurface& other);
  ~RvRsSectionSurface() override;

  CString name() const {
    assertReadEnabled();
    return mFields.name;
  }
  void setName(const CString& name) {
    assertWriteEnabled();
    mFields.name = name;
  }
  CString secondText() const {
    assertReadEnabled();
    return mFields.secondText;
  }
  void setSecondText(const CString& text) {
    assertWriteEnabled();
    mFields.secondText = text;
  }
  // The codes of the points that belong to the surface.
  AcArray<CString> codes() const {
    assertReadEnabled();
    return mFields.codes;
  }
  void setCodes(const AcArray<CString>& codes) {
    assertWriteEnabled();
    mFields.codes = codes;
  }
  // Whether one of the codes equals the code, letter case ignored.
  bool contains(const CString& code) const;
  // Appends to `out` (not cleared) the index of every point of the owning older section whose code is
  // one of the surface's codes or whose surface name is the surface's name, letter case ignored, each
  // once and in point order. Nothing without such an owner.
  void getPointIndexArray(AcArray<int>& out) const;
  bool flag() const {
    assertReadEnabled();
    return mFields.flag;
  }
  void setFlag(bool flag) {
    assertWriteEnabled();
    mFields.flag = flag;
  }
  RvCmColor color() const {
    assertReadEnabled();
    return mFields.color;
  }
  void setColor(const RvCmColor& color) {
    assertWriteEnabled();
    mFields.color = color;
  }
  // The kind of section source made from the entry (RvSc::SectionSourceType).
  Adesk::Int32 createdObjectType() const {
    assertReadEnabled();
    return mFields.createdObjectType;
  }
  void setCreatedObjectType(Adesk::Int32 type) {
    assertWriteEnabled();
    mFields.createdObjectType = type;
  }
  bool autoUpdate() const {
    assertReadEnabled();
    return mFields.autoUpdate;
  }
  void setAutoUpdate(bool value) {
    assertWriteEnabled();
    mFields.autoUpdate = value;
  }
  bool updateOnlyInterpolation() const {
    assertReadEnabled();
    return mFields.updateOnlyInterpolation;
  }
  void setUpdateOnlyInterpolation(bool value) {
    assertWriteEnabled();
    mFields.updateOnlyInterpolation = value;
  }
  CString reliefSurfaceName() const {
    assertReadEnabled();
    return mFields.reliefSurfaceName;
  }
  void setReliefSurfaceName(const CString& name) {
    assertWriteEnabled();
    mFields.reliefSurfaceName = name;
  }
  AcDbObjectId objectId() const {
    assertReadEnabled();
    return mFields.objectId;
  }
  void setObjectId(const AcDbObjectId& id) {
    assertWriteEnabled();
    mFields.objectId = id;
  }
  AcArray<CString> linkCodes() const {
    assertReadEnabled();
    return mFields.linkCodes;
  }
  void setLinkCodes(const AcArray<CString>& codes) {
    assertWriteEnabled();
    mFields.linkCodes = codes;
  }
  Adesk::Int32 number() const {
    assertReadEnabled();
    return mFields.number;
  }
  void setNumber(Adesk::Int32 number) {
    assertWriteEnabled();
    mFields.number = number;
  }
  bool isAddThisAlignPoint() const {
    assertReadEnabled();
    return mFields.addThisAlignPoint;
  }
  void setIsAddThisAlignPoint(bool value) {
    assertWriteEnabled();
    mFields.addThisAlignPoint = value;
  }
  bool isMarkPointType() const {
    assertReadEnabled();
    return mFields.markPointType;
  }
  void setIsMarkPointType(bool value) {
    assertWriteEnabled();
    mFields.markPointType = value;
  }
  Adesk::Int8 outBorderMode() const {
    assertReadEnabled();
    return mFields.outBorderMode;
  }
  double outBorderElevation() const {
    assertReadEnabled();
    return mFields.outBorderElevation;
  }
  void setOutBorderMode(Adesk::Int8 mode, double elevation) {
    assertWriteEnabled();
    mFields.outBorderMode = mode;
    mFields.outBorderElevation = elevation;
  }
  bool isRoundElevation() const {
    assertReadEnabled();
    return mFields.roundElevation;
  }
  Adesk::Int8 precitionElevation() const {
    assertReadEnabled();
    return mFields.precitionElevation;
  }
  void setRoundElevation(bool round, Adesk::Int8 precision) {
    assertWriteEnabled();
    mFields.roundElevation = round;
    mFields.precitionElevation = precision;
  }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Versions 1 to 6, each a longer prefix of the fields, the rest kept at their defaults; 0 reads
  // nothing more; a newer one gives eMakeMeProxy (301). A damaged record gives the filer's error and
  // leaves the entry as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  struct Fields {
    CString name;
    CString secondText;
    AcArray<CString> codes;
    bool flag = true;
    RvCmColor color;
    bool autoUpdate = false;
    bool updateOnlyInterpolation = true;
    CString reliefSurfaceName;
    AcDbObjectId objectId;
    Adesk::Int32 createdObjectType = 0;
    AcArray<CString> linkCodes;
    Adesk::Int32 number = 0;
    bool addThisAlignPoint = true;
    bool markPointType = true;
    Adesk::Int8 outBorderMode = 0;
    double outBorderElevation = 0.0;
    bool roundElevation = false;
    Adesk::Int8 precitionElevation = 2;
  };
  static Fields defaultFields();
  Fields mFields;
};
