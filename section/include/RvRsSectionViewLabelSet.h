#pragma once
// RvRsSectionViewLabelSet: the labels of a section view. The labels are entities of their own; the set
// keeps their ids. Older drawings held the labels as records inside the set (RvRsSectionViewLabel):
// offset-elevation labels at one (offset, elevation) point naming up to two cross sections of the
// view's sample line, and grade labels between two points. Such records are read into a second list
// until the module's drawing-load conversion turns each into a label entity. The set also publishes the
// values, locations and directions with which label styles of the two kinds are fed, read from a
// LayoutData bound to the callbacks: the view and the old record being drawn.
#include <memory>
#include <vector>

#include "RvRsLabel.h"
#include "RvScTypes.h"
#include "dbidar.h"

class COleVariant;
class RvDbLabelStyle;
class RvDbSectionView;
class RvRsLabelEntity;
class RvStValue;

class RvRsSectionViewLabel : public RvRsLabel {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // An offset-elevation label (type 81) at (0, 0) without section names.
  explicit RvRsSectionViewLabel(AcDbObject* owner = nullptr);
  // Without owner; the label's part and every field.
  RvRsSectionViewLabel(const RvRsSectionViewLabel& other);
  ~RvRsSectionViewLabel() override;
  RvRsSectionViewLabel& operator=(const RvRsSectionViewLabel& other);

  // 81 an offset-elevation label, 82 a grade label; any other type is ignored.
  RvSc::StyleType type() const;
  void setType(RvSc::StyleType type);
  // (offset, elevation) points of the view.
  AcGePoint2d positionOE() const;
  void setPositionOE(const AcGePoint2d& point);
  AcGePoint2d startOE() const;
  void setStartOE(const AcGePoint2d& point);
  AcGePoint2d endOE() const;
  void setEndOE(const AcGePoint2d& point);
  AcGePoint2d middleOE() const;
  // Exchanges start and end.
  void swap();
  // Names of cross sections of the view's sample line.
  CString sectionCode1() const;
  void setSectionCode1(const CString& name);
  CString sectionCode2() const;
  void setSectionCode2(const CString& name);

  void drawLabel(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled) const override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Version 1 (0 reads nothing); a newer one gives eMakeMeProxy (301). A damaged record leaves the
  // fields of this class as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  struct Fields {
    Adesk::UInt8 type = RvSc::kStyleViewLabelOffsetElevation;
    AcGePoint2d position{0.0, 0.0};
    AcGePoint2d start{0.0, 0.0};
    AcGePoint2d end{0.0, 0.0};
    CString sectionCode1;
    CString sectionCode2;
  };
  Fields mFields;
};

class RvRsSectionViewLabelSet : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;

  explicit RvRsSectionViewLabelSet(AcDbObject* owner = nullptr);
  // Without owner; the label ids, not the old records.
  RvRsSectionViewLabelSet(const RvRsSectionViewLabelSet& other);
  ~RvRsSectionViewLabelSet() override;
  // Empties the set, then copies the label ids; old records are not copied.
  RvRsSectionViewLabelSet& operator=(const RvRsSectionViewLabelSet& other);
  // Takes the ids and the old records of a set that was read aside; the owner stays.
  RvRsSectionViewLabelSet& operator=(RvRsSectionViewLabelSet&& other) noexcept;

  // ---- label ids ----
  int count() const;
  // Null outside the list.
  AcDbObjectId at(int index) const;
  AcDbObjectIdArray getLabelsArray() const;
  // At the end, a listed id again too.
  void append(const AcDbObjectId& labelId);
  // The first occurrence; nothing when absent.
  void remove(const AcDbObjectId& labelId);
  // Erases the label entity and removes its id; false, nothing done, outside the list.
  bool removeAt(int index);

  // ---- old records ----
  // The set takes the record and gives it its owner; false (the record stays the caller's) for null.
  bool append(RvRsSectionViewLabel* record);
  int countOld() const;
  // Null outside the list.
  RvRsSectionViewLabel* atOld(int index) const;
  // Deletes the record; false outside the list.
  bool removeAtOld(int index);
  // Deletes every old record and empties both lists; no label entity is erased.
  void removeAll();

  // Stores the owner view in the set's layout_data; the label entities draw themselves.
  void generateLabels(AcGiWorldDraw* worldDraw, AcArray<int>* indexes);
  // The owner object as a section view; null when it is none.
  RvDbSectionView* ownerView() const;
  // Gives the set and every old record the owner.
  void setOwnerDbObject(AcDbObject* owner) override;

  // ---- values of the label styles of the two kinds ----
  // The view being drawn and the record labelled in it; the set's own holds its view while it draws.
  struct LayoutData {
    RvDbSectionView* view = nullptr;
    const RvRsSectionViewLabel* label = nullptr;
  };
  LayoutData layout_data;
  // The callbacks bound to the context (null: nothing is drawn).
  static void connectToLabelStyleOffsetElevation(RvDbLabelStyle* style, const LayoutData* context);
  static void connectToLabelStyleGrade(RvDbLabelStyle* style, const LayoutData* context);
  // The same connected unbound: whoever composes binds layout_data to them with an RvStLayoutBinding.
  void connectToLabelStyleOffsetElevation(RvDbLabelStyle* style) const {
    connectToLabelStyleOffsetElevation(style, nullptr);
  }
  void connectToLabelStyleGrade(RvDbLabelStyle* style) const { connectToLabelStyleGrade(style, nullptr); }
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  // 1 with the point, value or direction set; 0 (untouched) when there is no record, for another type,
  // a name or code of neither list and where a value cannot be had (a section that does not open, an
  // elevation of -1e20, a grade between two points at one offset).
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // Version 2 the ids, version 1 old records, version 0 nothing; a newer one gives eMakeMeProxy (301).
  // A refused read leaves the set as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  AcDbObjectIdArray mLabels;
  std::vector<std::unique_ptr<RvRsSectionViewLabel>> mOld;
};
