#pragma once
// RvDbGeologySectionViewBandSet ("Набор полосок окна разреза"): the top and bottom bands of a geology
// section view, each list ordered from the frame outwards. It is a named template in the geology style
// tree (views take their bands from it by assignment) and the set every view embeds and files inside its
// own record, the view then being the owner of the set and its bands.
#include <memory>
#include <vector>

#include "RvDbLabelSet.h"
#include "RvRsGeologySectionViewBand.h"

class RvDbGeologySectionViewBandSet : public RvDbLabelSet {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologySectionViewBandSet);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr double kDefaultBandGap = 5.0;
  // The location argument: 0 the top list, any other value the bottom list.
  using Location = Adesk::UInt16;

  RvDbGeologySectionViewBandSet();
  RvDbGeologySectionViewBandSet(const RvDbGeologySectionViewBandSet& other);
  ~RvDbGeologySectionViewBandSet() override;
  // The label-set part, the block option and name, and copies of the other set's bands in order.
  RvDbGeologySectionViewBandSet& operator=(const RvDbGeologySectionViewBandSet& other);

  // Null for an index outside the list (and first or last of an empty list).
  int bandTopCount() const;
  RvRsGeologySectionViewBand* bandTopFirst() const;
  RvRsGeologySectionViewBand* bandTopLast() const;
  RvRsGeologySectionViewBand* bandTopAt(int index) const;
  // Takes the band (a null band is ignored, -1); its index.
  int bandTopAppend(RvRsGeologySectionViewBand* band);
  // Takes the band at an index 0 to count; false, the band staying the caller's, otherwise.
  bool bandTopInsertAt(int index, RvRsGeologySectionViewBand* band);
  void bandTopRemoveAt(int index);
  void bandTopRemoveAll();
  int bandBottomCount() const;
  RvRsGeologySectionViewBand* bandBottomFirst() const;
  RvRsGeologySectionViewBand* bandBottomLast() const;
  RvRsGeologySectionViewBand* bandBottomAt(int index) const;
  int bandBottomAppend(RvRsGeologySectionViewBand* band);
  bool bandBottomInsertAt(int index, RvRsGeologySectionViewBand* band);
  void bandBottomRemoveAt(int index);
  void bandBottomRemoveAll();

  int count(Location location) const;
  int append(RvRsGeologySectionViewBand* band, Location location);
  RvRsGeologySectionViewBand* at(int index, Location location) const;
  bool insertAt(int index, RvRsGeologySectionViewBand* band, Location location);
  void removeAt(int index, Location location);
  // Towards the frame (up) or away from it (down); false at that end or outside the list.
  bool moveBandUp(int index, Location location);
  bool moveBandDown(int index, Location location);

  bool insertBlock() const;
  void setInsertBlock(bool insert);
  CString blockName() const;
  void setBlockName(const CString& name);

  // The view that embeds the set, else the set itself.
  AcDbObject* ownerDbObject() const;
  virtual void setOwnerDbObject(AcDbObject* owner);
  void assertReadEnabled() const;
  void assertWriteEnabled(Adesk::Boolean autoUndo = true, Adesk::Boolean recordModified = true);
  // One bottom band of gap 5 in the drawing's standard section data band style, and a second one of gap 0
  // in the style "Расстояния" when the band style folder holds it.
  virtual void createDefault();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301), version 0 reads nothing; the bands are taken only when all
  // of them read (a refused record leaves the set as it was).
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  using BandList = std::vector<std::unique_ptr<RvRsGeologySectionViewBand>>;
  BandList& list(Location location) { return location == 0 ? mTop : mBottom; }
  const BandList& list(Location location) const { return location == 0 ? mTop : mBottom; }
  static void relink(BandList& bands);

  bool mInsertBlock = false;
  CString mBlockName;
  BandList mTop;
  BandList mBottom;
  AcDbObject* mOwner = nullptr;
};
