#pragma once
// RvDbSectionViewBandSet: the data bands of a section view, an upper list stacked above the grid and a
// lower list below it, each nearest the grid first. It is either a named band set of the style tree or
// the one a section view holds: then the view is its owner object, the read and write checks go to the
// view and the set is filed inside the view's record. Every band of the upper list has location 0, of
// the lower list 1; each band links to its neighbours in its list; the set owns its bands.
#include "RvDbLabelSet.h"
#include "RvRsSectionViewBand.h"
#include "acarray.h"

class RvDbSectionViewBandSet : public RvDbLabelSet {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionViewBandSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbSectionViewBandSet();
  RvDbSectionViewBandSet(const RvDbSectionViewBandSet& other);
  ~RvDbSectionViewBandSet() override;
  // The base, the flag, the name and copies of the bands of both lists; the owner object stays.
  RvDbSectionViewBandSet& operator=(const RvDbSectionViewBandSet& other);

  // Both checks go to the owner object: the view holding the set, or the set itself.
  virtual void assertReadEnabled() const;
  virtual void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
  // Stores the owner and makes it the owner of every band.
  virtual void setOwnerDbObject(AcDbObject* owner);
  // The view holding the set, or the set itself.
  AcDbObject* ownerDbObject() const;

  // The set takes the band: it answers to the set's owner, follows the last band of its list and takes
  // the list's location. The band's index; -1 (the band stays the caller's) for a null band.
  int bandTopAppend(RvRsSectionViewBand* band);
  int bandBottomAppend(RvRsSectionViewBand* band);
  int bandTopCount() const;
  int bandBottomCount() const;
  // Null outside the list.
  RvRsSectionViewBand* bandTopAt(int index) const;
  RvRsSectionViewBand* bandBottomAt(int index) const;
  RvRsSectionViewBand* bandTopFirst() const;
  RvRsSectionViewBand* bandBottomFirst() const;
  RvRsSectionViewBand* bandTopLast() const;
  RvRsSectionViewBand* bandBottomLast() const;
  void bandTopRemoveAll();
  void bandBottomRemoveAll();
  // By location: 0 the upper list, any other value the lower one.
  int count(unsigned short location) const;
  int append(RvRsSectionViewBand* band, unsigned short location);
  RvRsSectionViewBand* at(int index, unsigned short location) const;
  // Takes the band at index 0 to count (then the last) and links it between its neighbours; false (the
  // band stays the caller's) for a null band or an index outside that.
  bool insertAt(int index, RvRsSectionViewBand* band, unsigned short location);
  bool bandTopInsertAt(int index, RvRsSectionViewBand* band);
  bool bandBottomInsertAt(int index, RvRsSectionViewBand* band);
  // Destroys the band and links its neighbours to each other; false for an index outside the list.
  bool removeAt(int index, unsigned short location);
  bool bandTopRemoveAt(int index);
  bool bandBottomRemoveAt(int index);
  // A copy of the band takes the place one nearer the grid (up) or one farther (down); false, nothing
  // changed, at the list's end or for an index outside the list.
  bool moveBandUp(int index, unsigned short location);
  bool moveBandDown(int index, unsigned short location);

  // Appends to the lower list a section-data band of gap 5 with the drawing's "Стандартный" section
  // data band style (the null style when the style tree holds none).
  virtual void createDefault();

  bool insertBlock() const;
  void setInsertBlock(bool insert);
  CString blockName() const;
  void setBlockName(const CString& name);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Version 1; a newer one gives eMakeMeProxy (301). A refused read leaves the set as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  using BandList = AcArray<RvRsSectionViewBand*>;
  static constexpr unsigned short kTop = 0;
  static constexpr unsigned short kBottom = 1;
  BandList& list(unsigned short location) { return location == kTop ? mTop : mBottom; }
  const BandList& list(unsigned short location) const { return location == kTop ? mTop : mBottom; }
  void linkLast(RvRsSectionViewBand* band, unsigned short location);
  void linkAt(int index, RvRsSectionViewBand* band, unsigned short location);
  static unsigned short which(unsigned short location) { return location == kTop ? kTop : kBottom; }
  void removeAllFrom(unsigned short location);

  bool mInsertBlock = false;
  CString mBlockName;
  BandList mTop;
  BandList mBottom;
  AcDbObject* mOwner = nullptr;
};
