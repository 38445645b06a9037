#pragma once
// RvRsSectionPoint: one point of the older section object of earlier drawings, a record of that
// object: its offset and elevation, code, description, visibility, the name of the surface it belongs
// to and a colour. The conversion of such drawings copies the points into cross sections.
#include "RvCmColor.h"
#include "RvRsObject.h"
#include "afxstr.h"
#include "dbfiler.h"

class RvRsSectionPoint : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  RvRsSectionPoint(double offset = 0.0, double elevation = 0.0, AcDbObject* owner = nullptr);
  RvRsSectionPoint(const RvRsSectionPoint& other);
  RvRsSectionPoint& operator=(const RvRsSectionPoint& other);
  ~RvRsSectionPoint() override;

  double offset() const {
    assertReadEnabled();
    return mFields.offset;
  }
  double elevation() const {
    assertReadEnabled();
    return mFields.elevation;
  }
  void setPosition(double offset, double elevation) {
    assertWriteEnabled();
    mFields.offset = offset;
    mFields.elevation = elevation;
  }
  CString code() const {
    assertReadEnabled();
    return mFields.code;
  }
  void setCode(const CString& code) {
    assertWriteEnabled();
    mFields.code = code;
  }
  CString description() const {
    assertReadEnabled();
    return mFields.description;
  }
  void setDescription(const CString& text) {
    assertWriteEnabled();
    mFields.description = text;
  }
  bool visibility() const {
    assertReadEnabled();
    return mFields.visibility;
  }
  void setVisibility(bool visible) {
    assertWriteEnabled();
    mFields.visibility = visible;
  }
  CString surfaceName() const {
    assertReadEnabled();
    return mFields.surfaceName;
  }
  void setSurfaceName(const CString& name) {
    assertWriteEnabled();
    mFields.surfaceName = name;
  }
  RvCmColor color() const {
    assertReadEnabled();
    return mFields.color;
  }
  void setColor(const RvCmColor& color) {
    assertWriteEnabled();
    mFields.color = color;
  }

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Version 1 without visibility and colour (they keep their defaults), version 2 all, 0 nothing; a
  // newer one gives eMakeMeProxy (301). A damaged record gives the filer's error and leaves the point.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  struct Fields {
    double offset = 0.0;
    double elevation = 0.0;
    CString code;
    CString description;
    bool visibility = true;
    CString surfaceName;
    RvCmColor color;
  };
  Fields mFields;
};
