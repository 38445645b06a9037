// The intertrack dimensions of a section view: their fields, their chains of marks, their numbered
// list and the records of both.
#include "RvRsSectionViewIntertrack.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "RvDbLabelStyle.h"
#include "RvDbSectionView.h"
#include "RvRsLabel.h"
#include "RvScLabelData.h"
#include "RvScRecordList.h"
#include "RvStConnectedStyle.h"
#include "RvStLayoutBinding.h"
#include "acgi.h"
#include "afxdisp.h"
#include "geblok2d.h"
#include "gedwgio.h"

namespace {

// The offsets and elevations of the marks the dimension names, numbers of no mark skipped.
std::vector<AcGePoint2d> scIntertrackMarkPositions(const RvRsSectionViewIntertrack& dimension) {
  std::vector<AcGePoint2d> positions;
  for (int i = 0; i < dimension.count(); ++i) {
    if (const RvRsSectionViewAlignment* mark = dimension.at(i)) positions.push_back(mark->position());
  }
  return positions;
}

}  // namespace

RvRsSectionViewIntertrack::RvRsSectionViewIntertrack(AcDbObject* owner) : RvScViewRecord(owner) {}

RvRsSectionViewIntertrack::~RvRsSectionViewIntertrack() = default;

int RvRsSectionViewIntertrack::number() const { return read().number; }

bool RvRsSectionViewIntertrack::setName(const CString& name) {
  const RvDbSectionView* view = ownerSectionView();
  return storeUniqueName(name, view != nullptr ? &view->intertrackSet() : nullptr);
}

RvSc::DimensionType RvRsSectionViewIntertrack::dimensionType() const {
  return static_cast<RvSc::DimensionType>(read().dimensionType);
}

void RvRsSectionViewIntertrack::setDimensionType(RvSc::DimensionType type) { write().dimensionType = type; }

double RvRsSectionViewIntertrack::dimensionValue() const { return read().dimensionValue; }

void RvRsSectionViewIntertrack::setDimensionValue(double value) { write().dimensionValue = value; }

int RvRsSectionViewIntertrack::count() const { return read().marks.length(); }

int RvRsSectionViewIntertrack::numberAt(int index) const {
  return index >= 0 && index < read().marks.length() ? read().marks[index] : -1;
}

bool RvRsSectionViewIntertrack::contains(int number) const { return read().marks.contains(number); }

RvRsSectionViewAlignment* RvRsSectionViewIntertrack::at(int index) const {
  RvDbSectionView* view = ownerSectionView();
  const int number = numberAt(index);
  return view != nullptr && index >= 0 && index < count() ? view->alignmentSet().atNumber(number) : nullptr;
}

void RvRsSectionViewIntertrack::append(int number, bool sort) {
  assertWriteEnabled();
  mFields.marks.append(number);
  if (sort) sortAlignment();
}

bool RvRsSectionViewIntertrack::removeAt(int index) {
  assertWriteEnabled();
  if (index < 0 || index >= mFields.marks.length()) return false;
  mFields.marks.removeAt(index);
  return true;
}

bool RvRsSectionViewIntertrack::removeAtNumbet(int number) {
  assertWriteEnabled();
  const int index = mFields.marks.find(number);
  return index >= 0 && removeAt(index);
}

void RvRsSectionViewIntertrack::removeAll() {
  assertWriteEnabled();
  mFields.marks.removeAll();
}

void RvRsSectionViewIntertrack::sortAlignment() {
  assertWriteEnabled();
  std::vector<rvscnames::Keyed<int, double>> items;
  for (int i = 0; i < mFields.marks.length(); ++i) {
    const RvRsSectionViewAlignment* mark = at(i);
    items.push_back({mFields.marks[i], mark != nullptr ? std::optional<double>(mark->offset()) : std::nullopt});
  }
  rvscnames::exchangeSort(items, [](double a, double b) { return a > b; });
  for (int i = 0; i < mFields.marks.length(); ++i) mFields.marks[i] = items[static_cast<size_t>(i)].item;
}

bool RvRsSectionViewIntertrack::isValid() const { return count() > 1; }

double RvRsSectionViewIntertrack::dimensionValueAbove() const {
  double highest = std::numeric_limits<double>::lowest();
  for (const AcGePoint2d& at : scIntertrackMarkPositions(*this)) highest = std::max(highest, at.y);
  return highest;
}

double RvRsSectionViewIntertrack::dimensionValueBelow() const {
  double lowest = std::numeric_limits<double>::max();
  for (const AcGePoint2d& at : scIntertrackMarkPositions(*this)) lowest = std::min(lowest, at.y);
  return lowest;
}

namespace {

// What the dimension type measures the value from; nothing for the absolute and unknown types, and for
// the marks' types when no mark is found (the value alone then, never an elevation near the ends of
// the doubles).
std::optional<double> scDimensionBase(const RvRsSectionViewIntertrack& dimension) {
  const RvDbSectionView* view = dimension.ownerSectionView();
  switch (dimension.dimensionType()) {
    case RvSc::kDimensionAboveMarks:
    case RvSc::kDimensionBelowMarks: {
      if (scIntertrackMarkPositions(dimension).empty()) return std::nullopt;
      return dimension.dimensionType() == RvSc::kDimensionAboveMarks ? dimension.dimensionValueAbove()
                                                                     : dimension.dimensionValueBelow();
    }
    case RvSc::kDimensionAboveView:
      if (view != nullptr) return view->maximumElevation();
      return std::nullopt;
    case RvSc::kDimensionAboveDatum:
      if (view != nullptr) return view->datumElevation();
      return std::nullopt;
    default: return std::nullopt;
  }
}

bool scKnownDimensionType(RvSc::DimensionType type) {
  return type >= RvSc::kDimensionAbsolute && type <= RvSc::kDimensionAboveDatum;
}

}  // namespace

double RvRsSectionViewIntertrack::dimensionElevation() const {
  const double value = dimensionValue();
  return value + scDimensionBase(*this).value_or(0.0);
}

void RvRsSectionViewIntertrack::setDimensionElevation(double elevation) {
  assertWriteEnabled();
  if (!scKnownDimensionType(dimensionType())) return;
  mFields.dimensionValue = elevation - scDimensionBase(*this).value_or(0.0);
}

AcGePoint2dArray RvRsSectionViewIntertrack::dimensionPointEndArray() const {
  AcGePoint2dArray points;
  const double elevation = dimensionElevation();
  for (const AcGePoint2d& at : scIntertrackMarkPositions(*this)) points.append(AcGePoint2d(at.x, elevation));
  return points;
}

AcGePoint2dArray RvRsSectionViewIntertrack::dimensionPointMidArray() const {
  AcGePoint2dArray points;
  const double elevation = dimensionElevation();
  const std::vector<AcGePoint2d> at = scIntertrackMarkPositions(*this);
  for (size_t i = 0; i + 1 < at.size(); ++i)
    points.append(AcGePoint2d(at[i].x + (at[i + 1].x - at[i].x) * 0.5, elevation));
  return points;
}

RvDbSectionView* RvRsSectionViewIntertrack::ownerSectionView() const { return RvDbSectionView::cast(ownerDbObject()); }

Acad::ErrorStatus RvRsSectionViewIntertrack::dwgOutFields(AcDbDwgFiler* filer) const {
  assertReadEnabled();
  if (const Acad::ErrorStatus es = filer->writeUInt32(kCurrentVersionNumber); es != Acad::eOk) return es;
  filer->writeInt32(mFields.number);
  filer->writeString(mFields.name);
  filer->writeString(mFields.description);
  filer->writeBool(mFields.visibility);
  filer->writeHardPointerId(AcDbHardPointerId(mFields.labelStyleId));
  filer->writeInt32(mFields.dimensionType);
  filer->writeDouble(mFields.dimensionValue);
  AcGeDwgIO::outFields(filer, mFields.marks);
  return filer->filerStatus();
}

Acad::ErrorStatus RvRsSectionViewIntertrack::dwgInFields(AcDbDwgFiler* filer) {
  assertWriteEnabled();
  return rvscfile::readFields(filer, kCurrentVersionNumber, kCurrentVersionNumber, mFields,
                              [filer](rvscfile::Reader& in, Fields& read, Adesk::UInt32) {
                                in.read(read.number).read(read.name).read(read.description).read(read.visibility);
                                in.read(read.labelStyleId, RvDbLabelStyle::desc()).read(read.dimensionType);
                                in.measure(read.dimensionValue);
                                if (!in.ok()) return in.status();
                                if (AcGeDwgIO::inFields(filer, read.marks) != Acad::eOk)
                                  return rvagfile::failure(filer);
                                return Acad::eOk;
                              });
}

// ---- the set ----

RvRsSectionViewIntertrackSet::RvRsSectionViewIntertrackSet(AcDbObject* owner) : RvScNumberedRecordSet(owner) {}

RvRsSectionViewIntertrackSet::~RvRsSectionViewIntertrackSet() = default;

bool RvRsSectionViewIntertrackSet::removeAt(int index) {
  assertWriteEnabled();
  RvRsSectionViewIntertrack* dimension = rvsclist::at(mRecords, index);
  if (dimension == nullptr) return false;
  // The marks that were dimensioned by it are released.
  for (int i = 0; i < dimension->count(); ++i) {
    RvRsSectionViewAlignment* mark = dimension->at(i);
    if (mark != nullptr && mark->useIntertrack() && mark->intertrackNumber() == dimension->number())
      mark->setUseIntertrack(false);
  }
  mRecords.erase(mRecords.begin() + index);
  return true;
}

RvDbSectionView* RvRsSectionViewIntertrackSet::ownerSectionView() const {
  return RvDbSectionView::cast(ownerDbObject());
}

Acad::ErrorStatus RvRsSectionViewIntertrackSet::dwgOutFields(AcDbDwgFiler* filer) const {
  return writeNumberedSet(filer, kCurrentVersionNumber);
}

Acad::ErrorStatus RvRsSectionViewIntertrackSet::dwgInFields(AcDbDwgFiler* filer) {
  // Read without owner: a name that the view's present dimensions hold is still taken from the file.
  return readNumberedSet(filer, kCurrentVersionNumber, [] { return std::make_unique<RvRsSectionViewIntertrack>(); });
}

// ---- labels ----

namespace {

constexpr const ACHAR* kScIntertrackValue = u"Значение междупутья";
enum : unsigned {
  kScIntertrackStart = 80,
  kScIntertrackMiddle = 81,
  kScIntertrackEnd = 82,
  kScIntertrackStartLine = 83,
  kScIntertrackMiddleLine = 84,
  kScIntertrackEndLine = 85,
};

}  // namespace

void RvRsSectionViewIntertrackSet::generateIntertracks(AcGiWorldDraw* worldDraw, const AcArray<int>* indexes) {
  assertReadEnabled();
  RvDbSectionView* view = ownerSectionView();
  if (view == nullptr) return;
  LayoutData context;
  context.view = view;
  const RvRsLabel label;
  const AcGeBoundBlock2d bound = view->bound();
  const int base = view->labelSet().count();
  AcArray<int> listed;
  if (indexes != nullptr) {
    listed = *indexes;
  } else {
    for (int i = 0; i < count(); ++i) listed.append(i);
  }
  for (int i = 0; i < listed.length(); ++i) {
    const RvRsSectionViewIntertrack* dimension = at(listed[i]);
    if (dimension == nullptr || !dimension->visibility() || dimension->count() < 2) continue;
    RvDbLabelStyle* style = rvsclabels::openLabelStyle(dimension->labelStyleId());
    if (style == nullptr) continue;
    if (style->visibility().value()) {
      context.dimension = dimension;
      if (worldDraw != nullptr) worldDraw->subEntityTraits().setSelectionMarker(-(i + 1) - base);
      context.elevation = dimension->dimensionElevation();
      {
        const RvStConnectedStyle connected(
            style, [](RvDbLabelStyle* s) { connectToLabelStyleDataIntertrack(s->featureData()); }, context);
        // The chain is walked from the first mark inside the view; a mark outside it is passed over.
        int first = 0;
        for (int j = 1; j < dimension->count(); ++j) {
          const RvRsSectionViewAlignment* a = dimension->at(first);
          const RvRsSectionViewAlignment* b = dimension->at(j);
          if (a == nullptr || !bound.contains(a->position())) {
            first = j;
          } else if (b != nullptr && bound.contains(b->position())) {
            context.first = a;
            context.second = b;
            if (worldDraw != nullptr) label.drawLabel(worldDraw, style, view);
            first = j;
          }
        }
      }
    }
    style->close();
  }
}

void RvRsSectionViewIntertrackSet::connectToLabelStyleDataIntertrack(RvStFeatureData& data) {
  static const rvsclabels::ValueDecl values[] = {{rvsclabels::kValueDistance, kScIntertrackValue}};
  static const rvsclabels::LocationDecl locations[] = {{u"Начало сегмента", kScIntertrackStart},
                                                       {u"Середина сегмента", kScIntertrackMiddle},
                                                       {u"Конец сегмента", kScIntertrackEnd},
                                                       {u"Начало сегмента - размер", kScIntertrackStartLine},
                                                       {u"Середина сегмента - размер", kScIntertrackMiddleLine},
                                                       {u"Конец сегмента - размер", kScIntertrackEndLine}};
  rvsclabels::declare(data, values, locations, RvSc::kStyleViewLabelIntertrack, rvstUnbound(&layout_FeatureGetLocation),
                      rvstUnbound(&layout_FeatureGetValue), rvstUnbound(&layout_FeatureGetDirection));
}

void RvRsSectionViewIntertrackSet::disconnectFromLabelStyle(RvDbLabelStyle* style) {
  if (style != nullptr) style->disconnectFeatureData();
}

int RvRsSectionViewIntertrackSet::layout_FeatureGetValue(const LayoutData* context, const CString& name,
                                                         COleVariant& value, const RvStValue*) {
  if (context == nullptr) return 0;
  const LayoutData& d = *context;
  if (d.first == nullptr || d.second == nullptr || name.Compare(kScIntertrackValue) != 0) return 0;
  value = COleVariant(d.second->offset() - d.first->offset());
  return 1;
}

int RvRsSectionViewIntertrackSet::layout_FeatureGetLocation(const LayoutData* context, unsigned int code,
                                                            AcGePoint2d& point, const RvRsLabelEntity*) {
  if (context == nullptr) return 0;
  const LayoutData& d = *context;
  if (d.view == nullptr || d.first == nullptr || d.second == nullptr) return 0;
  const AcGePoint2d a = d.first->position();
  const AcGePoint2d b = d.second->position();
  const AcGePoint2d middle(a.x + (b.x - a.x) * 0.5, a.y + (b.y - a.y) * 0.5);
  AcGePoint2d at;
  switch (code) {
    case kScIntertrackStart: at = a; break;
    case kScIntertrackMiddle: at = middle; break;
    case kScIntertrackEnd: at = b; break;
    case kScIntertrackStartLine: at.set(a.x, d.elevation); break;
    case kScIntertrackMiddleLine: at.set(middle.x, d.elevation); break;
    case kScIntertrackEndLine: at.set(b.x, d.elevation); break;
    default: return 0;
  }
  return rvsclabels::viewLocation(d.view, at, point);
}

int RvRsSectionViewIntertrackSet::layout_FeatureGetDirection(const LayoutData*, AcGeVector2d& direction) {
  return rvsclabels::viewDirection(direction);
}
