#pragma once
// RvRsSectionVolume: one volume entry of the older section object of earlier drawings: four texts, a
// flag and a colour, filed and copied so that such drawings keep them; nothing interprets them.
#include "RvCmColor.h"
#include "RvRsObject.h"
#include "afxstr.h"
#include "dbfiler.h"

class RvRsSectionVolume : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  static constexpr int kTextCount = 4;

  explicit RvRsSectionVolume(AcDbObject* owner = nullptr);
  RvRsSectionVolume(const RvRsSectionVolume& other);
  RvRsSectionVolume& operator=(const RvRsSectionVolume& other);
  ~RvRsSectionVolume() override;

  // Texts 0 to 3; an empty text outside.
  CString text(int index) const;
  void setText(int index, const CString& text);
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

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Version 1 the texts, version 2 all, 0 nothing; a newer one gives eMakeMeProxy (301). A damaged
  // record gives the filer's error and leaves the entry as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  struct Fields {
    CString texts[kTextCount];
    bool flag = true;
    RvCmColor color;
  };
  Fields mFields;
};
