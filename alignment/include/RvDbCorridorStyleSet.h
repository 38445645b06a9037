#pragma once
// RvDbCorridorStyleSet: which string style and which surface style each code of a corridor gets. For
// strings and for surfaces alike it holds a default entry (its style is given to every code appended
// later), a no-code entry (it styles what matches no code) and the listed code entries. Codes are
// compared without regard to letter case. As a style of the corridor style set folder it is a database
// object of its own; held inside a corridor region it is guarded by the object that holds it.
#include <memory>
#include <vector>

#include "RvDbLabelSet.h"
#include "RvRsObject.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDwgFiler;
class RvDbCorridorStyleSet;

// One code of a style set and the style it gives. Entries are made and deleted by their set only.
class RvRsCorridorStyleSetCode : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // Codes change through the set (rename), so that they stay unique.
  CString code() const;
  CString description() const;
  void setDescription(const CString& text);
  // A hidden entry hides every string or surface it styles.
  bool visibility() const;
  void setVisibility(bool visible);
  AcDbObjectId objectStyleId() const;
  void setObjectStyleId(const AcDbObjectId& id);
  // The set that holds the entry (also when the set itself is held by another object).
  RvDbCorridorStyleSet* ownerStyleSet() const { return mSet; }

  // Copies the base part, the code, the description, the visibility and the style.
  RvRsCorridorStyleSetCode& operator=(const RvRsCorridorStyleSetCode& other);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives eMakeMeProxy; a damaged record is refused with its status and leaves the
  // entry as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

protected:
  RvRsCorridorStyleSetCode(AcDbObject* owner, RvDbCorridorStyleSet* set, const CString& code);
  RvRsCorridorStyleSetCode(const RvRsCorridorStyleSetCode& other);
  ~RvRsCorridorStyleSetCode() override;

private:
  friend class RvDbCorridorStyleSet;
  friend struct std::default_delete<RvRsCorridorStyleSetCode>;

  CString mCode;
  CString mDescription;
  bool mVisibility = true;
  AcDbObjectId mObjectStyleId;
  RvDbCorridorStyleSet* mSet = nullptr;
};

class RvDbCorridorStyleSet : public RvDbLabelSet {
public:
  ACRX_DECLARE_MEMBERS(RvDbCorridorStyleSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbCorridorStyleSet();
  RvDbCorridorStyleSet(const RvDbCorridorStyleSet& other);
  ~RvDbCorridorStyleSet() override;
  // Copies every entry; the entries keep this set's owner.
  RvDbCorridorStyleSet& operator=(const RvDbCorridorStyleSet& other);
  AcRxObject* clone() const override;
  // eOk after copying another corridor style set; eNotThatKindOfClass (nothing copied) otherwise.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;

  // The four fixed entries take the "Стандартный" string and surface styles of the working drawing
  // (null where there is none); listed entries are not touched.
  virtual void createDefault();
  // The holder's open state guards a held set; a set without holder guards itself.
  virtual void assertReadEnabled() const;
  virtual void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  // Stores the holder and gives it to every entry as its owner.
  virtual void setOwnerDbObject(AcDbObject* owner);
  // The holder, or the set itself without one.
  AcDbObject* ownerDbObject() const;

  // ---- string codes ----
  RvRsCorridorStyleSetCode* polylineCodeDefault() const;
  RvRsCorridorStyleSetCode* polylineCodeNoCodes() const;
  Adesk::Int32 polylineCount() const;
  // Null for an index outside the list.
  RvRsCorridorStyleSetCode* polylineAt(Adesk::Int32 index) const;
  // The first entry of the code (letter case ignored), or null.
  RvRsCorridorStyleSetCode* polylineAt(const CString& code) const;
  bool polylineContains(const CString& code) const;
  // The code itself when no entry has it, else the code followed by " (j)" for the first free j.
  CString polylineNextCode(const CString& code) const;
  // A new visible entry of the next free code with the default entry's style.
  RvRsCorridorStyleSetCode* polylineAppend(const CString& code);
  // False (nothing changed) when any entry has the code already, or for an index outside the list.
  bool polylineRenameCode(Adesk::Int32 index, const CString& code);
  // Deletes the entry and closes the gap; an index outside the list changes nothing. Always true.
  bool polylineRemoveAt(Adesk::Int32 index);
  // Deletes the first entry of the code (letter case ignored); false when there is none.
  bool polylineRemove(const CString& code);
  // Deletes every listed entry; the fixed entries stay.
  void polylineRemoveAll();

  // ---- surface codes, alike ----
  RvRsCorridorStyleSetCode* surfaceCodeDefault() const;
  RvRsCorridorStyleSetCode* surfaceCodeNoCodes() const;
  Adesk::Int32 surfaceCount() const;
  RvRsCorridorStyleSetCode* surfaceAt(Adesk::Int32 index) const;
  RvRsCorridorStyleSetCode* surfaceAt(const CString& code) const;
  bool surfaceContains(const CString& code) const;
  CString surfaceNextCode(const CString& code) const;
  RvRsCorridorStyleSetCode* surfaceAppend(const CString& code);
  bool surfaceRenameCode(Adesk::Int32 index, const CString& code);
  bool surfaceRemoveAt(Adesk::Int32 index);
  bool surfaceRemove(const CString& code);
  void surfaceRemoveAll();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version gives eMakeMeProxy; a damaged record (an entry's included) is refused with the
  // status of the first failed part and leaves the entries as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  using Entry = RvRsCorridorStyleSetCode;
  using Entries = std::vector<std::unique_ptr<Entry>>;
  // The default entry, the no-code entry and the listed entries of strings or of surfaces.
  struct Codes {
    std::unique_ptr<Entry> codeDefault;
    std::unique_ptr<Entry> codeNoCodes;
    Entries codes;
  };

  Codes makeCodes() const;
  std::unique_ptr<Entry> makeEntry(const CString& code) const;
  void copyCodes(Codes& to, const Codes& from) const;
  Entry* at(const Codes& codes, Adesk::Int32 index) const;
  Entry* find(const Codes& codes, const CString& code) const;
  CString nextCode(const Codes& codes, const CString& code) const;
  Entry* append(Codes& codes, const CString& code);
  bool rename(Codes& codes, Adesk::Int32 index, const CString& code);
  bool removeAt(Codes& codes, Adesk::Int32 index);
  bool remove(Codes& codes, const CString& code);
  static Acad::ErrorStatus writeCodes(AcDbDwgFiler* filer, const Codes& codes);
  Acad::ErrorStatus readCodes(AcDbDwgFiler* filer, Codes& codes) const;

  // Declared first: the entries made for the lists below take it as their owner.
  AcDbObject* mOwner = nullptr;
  Codes mPolylines;
  Codes mSurfaces;
};
