#pragma once
// RvRsSectionViewIntertrack: an intertrack dimension of a section view: an ordered chain of the view's
// alignment marks, named by their numbers, dimensioned along one line whose elevation its dimension type
// and value give. RvRsSectionViewIntertrackSet: the numbered list of the dimensions of one view,
// numbered as the marks are. The owner of both is the view.
#include <memory>
#include <vector>

#include "RvRsObject.h"
#include "RvScViewRecord.h"
#include "RvScTypes.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbid.h"
#include "gept2dar.h"
#include "gevec2d.h"

class AcGiWorldDraw;
class COleVariant;
class RvDbLabelStyle;
class RvDbSectionView;
class RvRsLabelEntity;
class RvRsSectionViewAlignment;
class RvRsSectionViewIntertrackSet;
class RvStFeatureData;
class RvStValue;

class RvRsSectionViewIntertrack : public RvScViewRecord<RvRsSectionViewIntertrack> {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // Visible, dimension type 1 with value 2, without marks.
  explicit RvRsSectionViewIntertrack(AcDbObject* owner = nullptr);
  // Without owner; every field, the number and the marks included.
  RvRsSectionViewIntertrack(const RvRsSectionViewIntertrack& other) = default;
  ~RvRsSectionViewIntertrack() override;
  RvRsSectionViewIntertrack& operator=(const RvRsSectionViewIntertrack& other) = default;

  // Given by the set; -1 before.
  int number() const;
  // Refused (false) for an empty name, one equal to the current one without regard to case and, with
  // an owner view, a name another dimension of the view has.
  bool setName(const CString& name);
  RvSc::DimensionType dimensionType() const;
  void setDimensionType(RvSc::DimensionType type);
  double dimensionValue() const;
  void setDimensionValue(double value);

  // ---- the chain of marks ----
  int count() const;
  // -1 outside the list.
  int numberAt(int index) const;
  bool contains(int number) const;
  // The mark of the owner view with the number at the index; null when there is none.
  RvRsSectionViewAlignment* at(int index) const;
  // At the end (a listed number again too); sorted by the marks' offsets when asked.
  void append(int number, bool sort);
  // False outside the list.
  bool removeAt(int index);
  // The first occurrence; false when absent.
  bool removeAtNumbet(int number);
  void removeAll();
  // An exchange sort by the offsets of the marks (equal offsets are not exchanged); numbers of no mark
  // stay where they are.
  void sortAlignment();
  // More than one mark is named.
  bool isValid() const;
  RvDbSectionView* ownerSectionView() const;

  // ---- the dimension line ----
  // The highest (lowest) elevation of the marks named, numbers of no mark skipped; the lowest (highest)
  // finite double without marks.
  double dimensionValueAbove() const;
  double dimensionValueBelow() const;
  // The elevation of the dimension line: the value itself (type 0 and unknown types), or the value
  // above the highest or lowest mark (1, 2; the value alone without marks) or above the view's maximum
  // or datum elevation (3, 4).
  double dimensionElevation() const;
  // The value that puts the line at the elevation; nothing for an unknown type.
  void setDimensionElevation(double elevation);
  // (offset of each mark, line elevation), marks in order; numbers of no mark skipped.
  AcGePoint2dArray dimensionPointEndArray() const;
  // (middle of two consecutive marks' offsets, line elevation).
  AcGePoint2dArray dimensionPointMidArray() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Version 1; a newer one gives eMakeMeProxy (301). A damaged record leaves the dimension as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  friend class RvRsSectionViewIntertrackSet;
  friend struct rvscrecord::Access;
  struct Fields {
    Adesk::Int32 number = -1;
    CString name;
    CString description;
    bool visibility = true;
    AcDbObjectId labelStyleId;
    Adesk::Int32 dimensionType = RvSc::kDimensionAboveMarks;
    double dimensionValue = 2.0;
    AcArray<int> marks;
  };
  Fields mFields;
};

class RvRsSectionViewIntertrackSet
    : public RvScNumberedRecordSet<RvRsSectionViewIntertrackSet, RvRsSectionViewIntertrack> {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvRsSectionViewIntertrackSet(AcDbObject* owner = nullptr);
  RvRsSectionViewIntertrackSet(const RvRsSectionViewIntertrackSet& other) = default;
  ~RvRsSectionViewIntertrackSet() override;
  // The next number and copies of the dimensions, numbers kept, each answering to this set's owner.
  RvRsSectionViewIntertrackSet& operator=(const RvRsSectionViewIntertrackSet& other) = default;

  // The list (count, at, contains, nextName, removeAll, which leaves the marks as they are) and the numbers
  // (atNumber, append, removeAtNumber, nextNumber) come from the numbered set.
  // Deletes the dimension; the marks of the owner view that used it no longer do. False outside the
  // list.
  bool removeAt(int index);
  RvDbSectionView* ownerSectionView() const;

  // ---- labels ----
  // What the label callbacks answer from while the labels are drawn: a local of the draw, to which the
  // callbacks are bound.
  struct LayoutData {
    RvDbSectionView* view = nullptr;
    const RvRsSectionViewIntertrack* dimension = nullptr;
    const RvRsSectionViewAlignment* first = nullptr;
    const RvRsSectionViewAlignment* second = nullptr;
    double elevation = 0.0;
  };
  // One label for each pair of consecutive marks inside the view of every visible dimension listed
  // (all without a list), its selection marker the negative position in the list after the view's
  // labels; a mark outside the view is passed over.
  void generateIntertracks(AcGiWorldDraw* worldDraw, const AcArray<int>* indexes);
  // The callbacks bound to the context (null: nothing is drawn).
  static void connectToLabelStyleDataIntertrack(RvStFeatureData& data, const LayoutData* context = nullptr);
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  // The callbacks: 1 for the names and codes of the intertrack labels, 0 (untouched) for others.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Version 1; a newer one gives eMakeMeProxy (301). A refused read, a damaged dimension's included,
  // leaves the set as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);
};
