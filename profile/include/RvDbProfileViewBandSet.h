#pragma once
// RvDbProfileViewBandSet: the data bands of a profile view, an ordered list above the view's frame and
// one below it (nearest the frame first), and a table of profile aliases, names bound to profile ids
// that bands can use instead of a fixed profile. It is either a named template in the style tree, or
// the band set a view holds: then the view is its owner object, read and write checks go to the view,
// and the set is filed inside the view's record.
#include "RvDbLabelSet.h"
#include "RvRsProfileViewBand.h"
#include "acarray.h"
#include "dbidar.h"

class RvDbProfileViewBandSet : public RvDbLabelSet {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileViewBandSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbProfileViewBandSet();
  RvDbProfileViewBandSet(const RvDbProfileViewBandSet& other);
  ~RvDbProfileViewBandSet() override;
  // Copies the lists (bands as copies) and the aliases; the owner object stays.
  RvDbProfileViewBandSet& operator=(const RvDbProfileViewBandSet& other);

  // One bottom band of the vertical-geometry kind with the standard vertical-geometry band style of
  // the working drawing and gap 5.
  virtual void createDefault();
  // Both checks go to the effective owner: the view holding the set, or the set itself.
  virtual void assertReadEnabled() const;
  virtual void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  // Stores the owner (null allowed) and hands it to every band as passed.
  virtual void setOwnerDbObject(AcDbObject* owner);
  AcDbObject* ownerDbObject() const;

  // Locations: 0 the top list, any other value the bottom list. Indexes outside a list are refused:
  // null bands, false, eInvalidIndex. A refused band stays the caller's; an accepted one the set's.
  int bandTopCount() const;
  int bandBottomCount() const;
  int bandTopAppend(RvRsProfileViewBand* band);
  int bandBottomAppend(RvRsProfileViewBand* band);
  Acad::ErrorStatus bandTopInsertAt(int index, RvRsProfileViewBand* band);
  Acad::ErrorStatus bandBottomInsertAt(int index, RvRsProfileViewBand* band);
  RvRsProfileViewBand* bandTopFirst() const;
  RvRsProfileViewBand* bandBottomFirst() const;
  RvRsProfileViewBand* bandTopLast() const;
  RvRsProfileViewBand* bandBottomLast() const;
  RvRsProfileViewBand* bandTopAt(int index) const;
  RvRsProfileViewBand* bandBottomAt(int index) const;
  Acad::ErrorStatus bandTopRemoveAt(int index);
  Acad::ErrorStatus bandBottomRemoveAt(int index);
  void bandTopRemoveAll();
  void bandBottomRemoveAll();

  int count(unsigned short location) const;
  int append(RvRsProfileViewBand* band, unsigned short location);
  Acad::ErrorStatus insertAt(int index, RvRsProfileViewBand* band, unsigned short location);
  RvRsProfileViewBand* at(int index, unsigned short location) const;
  Acad::ErrorStatus removeAt(int index, unsigned short location);
  // The band at the index is replaced by a copy one place up (towards the frame) or down.
  bool moveBandUp(int index, unsigned short location);
  bool moveBandDown(int index, unsigned short location);

  bool insertBlock() const;
  void setInsertBlock(bool insert);
  CString blockName() const;
  void setBlockName(const CString& name);

  // Names are compared exactly. Appends and renames refuse empty and taken names.
  int aliasCount() const;
  bool aliasAppend(const CString& name, const AcDbObjectId& profile);
  CString aliasNameAt(int index) const;
  bool aliasSetNameAt(int index, const CString& name);
  // The alias's profile when it is null or opens as a profile; the null id otherwise.
  AcDbObjectId aliasProfileAt(int index) const;
  AcDbObjectId aliasProfileAt(const CString& name) const;
  bool aliasSetProfileAt(int index, const AcDbObjectId& profile);
  bool aliasSetProfileAt(const CString& name, const AcDbObjectId& profile);
  bool aliasRemoveAt(int index);
  void aliasRemoveAll();

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  using BandList = AcArray<RvRsProfileViewBand*>;
  BandList& list(unsigned short location) { return location == 0 ? mTop : mBottom; }
  const BandList& list(unsigned short location) const { return location == 0 ? mTop : mBottom; }
  AcDbObject* effectiveOwner() const;
  int appendTo(RvRsProfileViewBand* band, unsigned short location);
  Acad::ErrorStatus insertInto(int index, RvRsProfileViewBand* band, unsigned short location);
  Acad::ErrorStatus removeFrom(int index, unsigned short location);
  void removeAllFrom(unsigned short location);
  RvRsProfileViewBand* bandAt(int index, unsigned short location) const;
  bool moveBand(int index, int target, unsigned short location);
  int aliasIndex(const CString& name) const;
  Acad::ErrorStatus readBandList(AcDbDwgFiler* filer, AcArray<RvRsProfileViewBand*>& bands);

  bool mInsertBlock = false;
  CString mBlockName;
  BandList mTop;
  BandList mBottom;
  AcArray<CString> mAliasNames;
  AcDbObjectIdArray mAliasProfiles;
  AcDbObject* mOwner = nullptr;
};
