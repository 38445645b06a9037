#pragma once
// RvRsCorridorCodeStyle: one entry of a corridor code style set. It binds a corridor code (of a point,
// link or shape made by a subassembly) to the object style that draws the element, the label style of
// its label, a visibility and a description. Only the set makes, copies into place and destroys
// entries; codes change only through the set's rename operations.
#include "RvRsObject.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDwgFiler;
class RvDbCorridorCodeStyleSet;

class RvRsCorridorCodeStyle : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvRsCorridorCodeStyle& operator=(const RvRsCorridorCodeStyle& other);

  CString code() const;
  CString description() const;
  void setDescription(const CString& description);
  bool visibility() const;
  void setVisibility(bool visible);
  AcDbObjectId objectStyleId() const;
  void setObjectStyleId(const AcDbObjectId& id);
  AcDbObjectId labelStyleId() const;
  void setLabelStyleId(const AcDbObjectId& id);

  // The set that holds the entry.
  RvDbCorridorCodeStyleSet* ownerStyleSet() const { return mSet; }

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives eMakeMeProxy (301); a damaged record leaves the entry as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  friend class RvDbCorridorCodeStyleSet;

  explicit RvRsCorridorCodeStyle(AcDbObject* owner = nullptr);
  RvRsCorridorCodeStyle(const RvRsCorridorCodeStyle& other);
  ~RvRsCorridorCodeStyle() override;

  void setCode(const CString& code) { mCode = code; }
  void setOwnerStyleSet(RvDbCorridorCodeStyleSet* set) { mSet = set; }

private:
  CString mCode;
  CString mDescription;
  bool mVisibility = true;
  AcDbObjectId mObjectStyleId;
  AcDbObjectId mLabelStyleId;
  RvDbCorridorCodeStyleSet* mSet = nullptr;  // not owned
};
