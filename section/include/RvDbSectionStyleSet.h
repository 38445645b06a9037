#pragma once
// RvDbSectionStyleSet: a table that assigns styles by code to the elements of section views and older
// section objects. For points, surfaces and volumes alike it holds a default entry, an entry for
// elements without a code and a list of entries by code (codes may repeat). Each entry,
// RvRsSectionStyleSetCode, gives an object style, a label style, an additional label style, a
// visibility flag, a description and the name of a second surface. The set lives embedded in the
// object that owns it, which guards it and every entry and files it with its own fields; the table is
// filled by commands outside this module.
#include <memory>
#include <vector>

#include "RvDbLabelSet.h"
#include "RvRsObject.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"

class RvDbSectionStyleSet;

class RvRsSectionStyleSetCode : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  explicit RvRsSectionStyleSetCode(AcDbObject* owner = nullptr);
  RvRsSectionStyleSetCode(const RvRsSectionStyleSetCode& other);
  ~RvRsSectionStyleSetCode() override;
  // The base record and all seven properties, the code included.
  RvRsSectionStyleSetCode& operator=(const RvRsSectionStyleSetCode& other);

  // The owner object as a style set; null when it is none (an embedded set's entries answer to the
  // object holding the set).
  RvDbSectionStyleSet* ownerStyleSet() const;

  // Set by the owning set and by reading.
  CString code() const;
  CString description() const;
  void setDescription(const CString& description);
  bool visibility() const;
  void setVisibility(bool visible);
  AcDbObjectId objectStyleId() const;
  void setObjectStyleId(const AcDbObjectId& id);
  AcDbObjectId labelStyleId() const;
  void setLabelStyleId(const AcDbObjectId& id);
  AcDbObjectId labelStyleIdAdditional() const;
  void setLabelStyleIdAdditional(const AcDbObjectId& id);
  // The name of the second surface.
  CString blackSurface() const;
  void setOtherSurface(const CString& name);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Versions 1 to 3 read the fields they hold and leave the others; a newer one gives eMakeMeProxy
  // (301); a damaged record the filer's error, the entry unchanged.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  friend class RvDbSectionStyleSet;

  struct Fields {
    CString code;
    CString description;
    bool visibility = true;
    AcDbObjectId objectStyleId;
    AcDbObjectId labelStyleId;
    AcDbObjectId labelStyleIdAdditional;
    CString otherSurface;
  };
  Fields mFields;
};

class RvDbSectionStyleSet : public RvDbLabelSet {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionStyleSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  // The codes of the fixed entries.
  static const ACHAR* const kCodeDefault;
  static const ACHAR* const kCodeNoCodes;

  // The fixed entries with their codes, empty lists; the set is its entries' owner until embedded.
  RvDbSectionStyleSet();
  RvDbSectionStyleSet(const RvDbSectionStyleSet& other);
  ~RvDbSectionStyleSet() override;
  // The base, the fixed entries (codes included) and copies of the listed entries, all given this set's
  // owner object, then the flag and the number; the embedding object stays.
  RvDbSectionStyleSet& operator=(const RvDbSectionStyleSet& other);
  AcRxObject* clone() const override;
  // eOk after copying another section style set; eNullObjectPointer for no object and eNotThatKindOfClass for
  // an object of another class (nothing copied).
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // The embedding object's open state guards the set; a set without one guards itself.
  virtual void assertReadEnabled() const;
  virtual void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  // Stores the embedding object and gives it to every entry, fixed and listed, as owner.
  virtual void setOwnerDbObject(AcDbObject* owner);
  // The embedding object, or the set itself without one.
  AcDbObject* ownerDbObject() const;

  // Every listed entry of the kind deleted; the fixed entries stay.
  void pointRemoveAll();
  void surfaceRemoveAll();
  void volumeRemoveAll();
  // The first listed surface entry of the code, letter case ignored; never a fixed entry. Null when
  // none has it.
  RvRsSectionStyleSetCode* surfaceAt(const CString& code) const;
  // The fixed surface entry for elements without a code.
  RvRsSectionStyleSetCode* surfaceCodeNoCodes() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 1 and 2 (version 1 without the flag and the number); a newer one gives eMakeMeProxy (301).
  // A refused read leaves the set as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  using Entries = std::vector<std::unique_ptr<RvRsSectionStyleSetCode>>;
  // The entries of one kind of element.
  struct Kind {
    RvRsSectionStyleSetCode codeDefault;
    RvRsSectionStyleSetCode codeNoCodes;
    Entries codes;
  };

  void initKind(Kind& kind);
  void assignKind(Kind& to, const Kind& from);
  void giveOwner(Kind& kind);
  static Acad::ErrorStatus writeKind(AcDbDwgFiler* filer, const Kind& kind);
  Acad::ErrorStatus readKind(AcDbDwgFiler* filer, Kind& kind) const;

  AcDbObject* mOwner = nullptr;
  Kind mPoints;
  Kind mSurfaces;
  Kind mVolumes;
  bool mFlag = false;
  double mNumber = 0.0;
};
