// A band record of a section view: its fields, its owner and its record.
#include "RvRsSectionViewBand.h"

#include "RvDbSectionView.h"
#include "RvDbSectionViewBandSet.h"
#include "RvScFiling.h"
#include "RvDbStyleObject.h"
#include "RvDbCrossSection.h"
#include "RvDbSampleLine.h"
#include "RvDbSectionViewBandStyleSection.h"
#include "RvDbSectionViewBandStyleSegment.h"
#include "dbobjptr.h"

#include <vector>

namespace {
// A record of version 1 has no style selector.
constexpr Adesk::UInt32 kScBandVersionSelector = 2;
}  // namespace

RvRsSectionViewBand::RvRsSectionViewBand(BandType type) : RvRsObject(nullptr) { mFields.type = type; }

RvRsSectionViewBand::RvRsSectionViewBand(const RvRsSectionViewBand& other) : RvRsObject(nullptr) {
  mFields = other.mFields;
  mStyleSelector = other.mStyleSelector;
  mStyleSelector.setOwnerDbObject(nullptr);
}

RvRsSectionViewBand::~RvRsSectionViewBand() = default;

RvRsSectionViewBand& RvRsSectionViewBand::operator=(const RvRsSectionViewBand& other) {
  if (this == &other) return *this;
  assertWriteEnabled();
  mFields = other.mFields;
  mStyleSelector = other.mStyleSelector;
  mStyleSelector.setOwnerDbObject(ownerDbObject());
  return *this;
}

RvRsSectionViewBand::BandLocation RvRsSectionViewBand::location() const {
  assertReadEnabled();
  return mFields.location;
}

RvRsSectionViewBand::BandType RvRsSectionViewBand::type() const {
  assertReadEnabled();
  return mFields.type;
}

CString RvRsSectionViewBand::typeString() const {
  switch (type()) {
    case kBandSectionData: return u"Данные сечения";
    case kBandSectionSegment: return u"Сегменты сечения";
    default: return CString();
  }
}

bool RvRsSectionViewBand::visibility() const {
  assertReadEnabled();
  return mFields.visibility;
}

void RvRsSectionViewBand::setVisibility(bool visible) {
  assertWriteEnabled();
  mFields.visibility = visible;
}

AcDbObjectId RvRsSectionViewBand::style() const {
  assertReadEnabled();
  return mFields.style;
}

void RvRsSectionViewBand::setStyle(const AcDbObjectId& id) {
  assertWriteEnabled();
  mFields.style = id;
}

CString RvRsSectionViewBand::description() const {
  assertReadEnabled();
  return mFields.description;
}

void RvRsSectionViewBand::setDescription(const CString& description) {
  assertWriteEnabled();
  mFields.description = description;
}

double RvRsSectionViewBand::gap() const {
  assertReadEnabled();
  return mFields.gap;
}

void RvRsSectionViewBand::setGap(double gap) {
  assertWriteEnabled();
  mFields.gap = gap;
}

CString RvRsSectionViewBand::sectionCode1() const {
  assertReadEnabled();
  return mFields.sectionCode1;
}

void RvRsSectionViewBand::setSectionCode1(const CString& name) {
  assertWriteEnabled();
  mFields.sectionCode1 = name;
}

CString RvRsSectionViewBand::sectionCode2() const {
  assertReadEnabled();
  return mFields.sectionCode2;
}

void RvRsSectionViewBand::setSectionCode2(const CString& name) {
  assertWriteEnabled();
  mFields.sectionCode2 = name;
}

double RvRsSectionViewBand::weeding() const {
  assertReadEnabled();
  return mFields.weeding;
}

void RvRsSectionViewBand::setWeeding(double weeding) {
  assertWriteEnabled();
  mFields.weeding = weeding;
}

RvRsStyleSelector& RvRsSectionViewBand::styleSelector() { return mStyleSelector; }
const RvRsStyleSelector& RvRsSectionViewBand::styleSelector() const { return mStyleSelector; }

RvDbSectionView* RvRsSectionViewBand::ownerSectionView() const {
  AcDbObject* owner = ownerDbObject();
  return owner != nullptr && owner->isA() == RvDbSectionView::desc() ? static_cast<RvDbSectionView*>(owner) : nullptr;
}

RvDbSectionViewBandSet* RvRsSectionViewBand::ownerBandSet() const {
  AcDbObject* owner = ownerDbObject();
  if (owner == nullptr) return nullptr;
  if (owner->isA() == RvDbSectionViewBandSet::desc()) return static_cast<RvDbSectionViewBandSet*>(owner);
  RvDbSectionView* view = ownerSectionView();
  return view != nullptr ? &view->bandSet() : nullptr;
}

void RvRsSectionViewBand::setOwnerDbObject(AcDbObject* owner) {
  RvRsObject::setOwnerDbObject(owner);
  mStyleSelector.setOwnerDbObject(owner);
}

// ---- geometry ----

double RvRsSectionViewBand::height() const {
  AcDbObjectPointer<RvDbSectionViewBandStyle> bandStyle(style(), AcDb::kForRead);
  return bandStyle.openStatus() == Acad::eOk ? bandStyle->height() : 0.0;
}

AcGeBoundBlock2d RvRsSectionViewBand::acadBound() const {
  assertReadEnabled();
  // From the band nearest the grid outwards, so that a long list is stacked once and not recursively.
  std::vector<const RvRsSectionViewBand*> chain;
  for (const RvRsSectionViewBand* band = this; band != nullptr; band = band->mPrev) chain.push_back(band);
  const RvDbSectionView* view = ownerSectionView();
  const bool below = mFields.location == kBandBottom;
  AcGePoint2d low, high;
  double previousHeight = 0.0;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    const RvRsSectionViewBand* band = *it;
    const double g = band->mFields.gap, h = band->height();
    if (it == chain.rbegin()) {
      if (view == nullptr) return AcGeBoundBlock2d();
      const double edge = below ? view->datumElevation() : view->maximumElevation();
      const AcGePoint3d l = view->transToAcad(view->leftOffset(), edge);
      const AcGePoint3d r = view->transToAcad(view->rightOffset(), edge);
      low = below ? AcGePoint2d(l.x, l.y - g - h) : AcGePoint2d(l.x, l.y + g);
      high = below ? AcGePoint2d(r.x, r.y - g) : AcGePoint2d(r.x, r.y + g + h);
    } else if (below) {
      low = AcGePoint2d(low.x, low.y - g - h);
      high = AcGePoint2d(high.x, high.y - g - previousHeight);
    } else {
      low = AcGePoint2d(low.x, low.y + g + previousHeight);
      high = AcGePoint2d(high.x, high.y + g + h);
    }
    previousHeight = h;
  }
  return AcGeBoundBlock2d(low, high);
}

double RvRsSectionViewBand::top() const { return acadBound().maxPoint().y; }
double RvRsSectionViewBand::bottom() const { return acadBound().minPoint().y; }

// ---- drawing ----

namespace {
// The cross section of the view's sample line under the name (letter case ignored); null id when the
// line does not open or holds none.
AcDbObjectId rvscBandSection(const RvDbSectionView* view, const CString& name) {
  AcDbObjectPointer<RvDbSampleLine> line(view->sampleLineId(), AcDb::kForRead);
  return line.openStatus() == Acad::eOk ? line->sectionAtName(name) : AcDbObjectId::kNull;
}
}  // namespace

void RvRsSectionViewBand::worldDraw(AcGiWorldDraw* worldDraw, int& marker, AcArray<AcGePoint2d>& starts,
                                    AcArray<AcGePoint2d>& ends) {
  assertReadEnabled();
  RvDbSectionView* view = ownerSectionView();
  if (view == nullptr || worldDraw == nullptr) return;
  const AcGeBoundBlock2d box = acadBound();
  {
    AcDbObjectPointer<RvDbSectionViewBandStyle> style(mFields.style, AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) return;
    style->drawBandBorder(worldDraw, view, this, box.minPoint(), box.maxPoint(), marker, starts, ends);
  }
  if (!mFields.visibility) return;
  const double bottom = box.minPoint().y;
  if (mFields.type == kBandSectionSegment) {
    AcDbObjectPointer<RvDbSectionViewBandStyleSegment> style(mFields.style, AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) return;
    AcDbObjectPointer<RvDbCrossSection> section(rvscBandSection(view, mFields.sectionCode1), AcDb::kForRead);
    if (section.openStatus() == Acad::eOk) style->drawBand(worldDraw, bottom, view, section.object(), mStyleSelector);
  } else if (mFields.type == kBandSectionData) {
    AcDbObjectPointer<RvDbSectionViewBandStyleSection> style(mFields.style, AcDb::kForRead);
    if (style.openStatus() != Acad::eOk) return;
    AcDbObjectPointer<RvDbCrossSection> section1(rvscBandSection(view, mFields.sectionCode1), AcDb::kForRead);
    AcDbObjectPointer<RvDbCrossSection> section2(rvscBandSection(view, mFields.sectionCode2), AcDb::kForRead);
    style->drawBand(worldDraw, bottom, view, section1.openStatus() == Acad::eOk ? section1.object() : nullptr,
                    section2.openStatus() == Acad::eOk ? section2.object() : nullptr, mFields.weeding, mStyleSelector);
  }
}

Acad::ErrorStatus RvRsSectionViewBand::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (filer->writeUInt32(kCurrentVersionNumber) != Acad::eOk) return filer->filerStatus();
  filer->writeUInt8(mFields.location);
  filer->writeUInt8(mFields.type);
  filer->writeBool(mFields.visibility);
  filer->writeHardPointerId(AcDbHardPointerId(mFields.style));
  filer->writeString(mFields.description);
  filer->writeDouble(mFields.gap);
  filer->writeString(mFields.sectionCode1);
  filer->writeString(mFields.sectionCode2);
  filer->writeDouble(mFields.weeding);
  if (const Acad::ErrorStatus es = mStyleSelector.dwgOutFields(filer); es != Acad::eOk) return es;
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSectionViewBand::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  rvscfile::Reader in(filer);
  Adesk::UInt32 version = 0;
  if (const Acad::ErrorStatus es = rvscfile::readVersion(in, kCurrentVersionNumber, version); es != Acad::eOk)
    return es;
  if (version != 1 && version != kCurrentVersionNumber) return filer->filerStatus();
  Fields read;
  Adesk::UInt8 location = 0, kind = 0;
  in.read(location).read(kind).read(read.visibility).read(read.style, RvDbStyleObject::desc());
  in.read(read.description).measure(read.gap).read(read.sectionCode1).read(read.sectionCode2);
  in.measure(read.weeding);
  RvRsStyleSelector selector = mStyleSelector;
  if (version >= kScBandVersionSelector) in.nested(selector.dwgInFields(filer));
  if (!in.ok()) return in.status();
  // A location of neither list is taken as the lower one, as the band set reads any other value.
  read.location = location == kBandTop ? kBandTop : kBandBottom;
  read.type = static_cast<BandType>(kind);
  mFields = read;
  mStyleSelector = selector;
  mStyleSelector.setOwnerDbObject(ownerDbObject());
  return Acad::eOk;
}
