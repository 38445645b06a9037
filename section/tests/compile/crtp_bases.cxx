// The bases that cast themselves to the class deriving from them (the placed view record, the view label,
// the frame style) take only that class: each case below, chosen by RV_CHECK, derives a class either from
// the base of its own kind, which compiles, or from the base of another kind, which must not compile. The
// compile checks of the section tests compile it once per case.
#include "RvDbSectionView.h"
#include "RvDbSectionViewLabel.h"
#include "RvDbSectionViewStyle.h"
#include "RvRsSectionViewAlignment.h"
#include "RvScViewRecord.h"

#if RV_CHECK == 1
// A placed record of its own kind.
class OwnRecord : public RvScPlacedRecord<OwnRecord> {
public:
  explicit OwnRecord(AcDbObject* owner) : RvScPlacedRecord<OwnRecord>(owner) {}

private:
  friend struct rvscrecord::Access;
  struct Fields {
    CString name;
    CString description;
    bool visibility = true;
    AcDbObjectId labelStyleId;
    AcGePoint2d position;
  };
  Fields mFields;
};
OwnRecord ownRecord(nullptr);
#elif RV_CHECK == 2
// A record deriving from the placed record base of the alignment marks.
class WrongRecord : public RvScPlacedRecord<RvRsSectionViewAlignment> {
public:
  explicit WrongRecord(AcDbObject* owner) : RvScPlacedRecord<RvRsSectionViewAlignment>(owner) {}
};
WrongRecord wrongRecord(nullptr);
#elif RV_CHECK == 3
// A view label of its own kind.
class OwnLabel : public RvDbViewLabel<RvDbSectionView, OwnLabel> {
public:
  OwnLabel() : RvDbViewLabel<RvDbSectionView, OwnLabel>() {}
};
#elif RV_CHECK == 4
// A view label deriving from the base of the section view labels.
class WrongLabel : public RvDbViewLabel<RvDbSectionView, RvDbSectionViewLabel> {
public:
  WrongLabel() : RvDbViewLabel<RvDbSectionView, RvDbSectionViewLabel>() {}
};
#elif RV_CHECK == 5
// A frame style of its own kind.
class OwnFrameStyle : public RvDbViewFrameStyle<OwnFrameStyle, RvDbSectionView> {
public:
  OwnFrameStyle() : RvDbViewFrameStyle<OwnFrameStyle, RvDbSectionView>() {}
};
#elif RV_CHECK == 6
// A frame style deriving from the base of the section view style.
class WrongFrameStyle : public RvDbViewFrameStyle<RvDbSectionViewStyle, RvDbSectionView> {
public:
  WrongFrameStyle() : RvDbViewFrameStyle<RvDbSectionViewStyle, RvDbSectionView>() {}
};
#else
#error "RV_CHECK names no case"
#endif
