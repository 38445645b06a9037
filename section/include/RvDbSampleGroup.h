#pragma once
// RvDbSampleGroup: a named selection of the sample lines of one alignment's sections root, by mode (all
// lines, a station range, or lines chosen one by one), and the section-view groups made to show those
// lines. It draws nothing; it refers to its root, lines and view groups by id and owns none of them.
// updateGroup recomputes the members from the root and detaches from the view groups every view whose
// line has left. Erasing it takes it out of the root (unless the root erases it) and erases its view
// groups with it; unerasing puts it back.
#include "RvDbStyleEntity.h"
#include "RvScModelLinks.h"
#include "RvScTypes.h"
#include "acarray.h"
#include "dbidar.h"

#include <unordered_set>

class RvDbSectionViewGroup;

class RvDbSampleGroup : public RvDbStyleEntity, public RvScSampleGroupLinks {
public:
  ACRX_DECLARE_MEMBERS(RvDbSampleGroup);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbSampleGroup();
  RvDbSampleGroup(const RvDbSampleGroup& other);
  RvDbSampleGroup& operator=(const RvDbSampleGroup& other);
  ~RvDbSampleGroup() override;

  CString objectTypeName() const override;

  // ---- root ----
  AcDbObjectId sectionsId() const;
  void setSectionsId(const AcDbObjectId& id);
  // The root opened in the mode (the caller closes it); null when it does not open.
  RvDbSections* sections(AcDb::OpenMode mode) const;

  // ---- lines ----
  int lineCount() const;
  AcDbObjectId lineAt(int index) const;
  // False when listed already.
  bool lineAppend(const AcDbObjectId& id);
  void lineRemove(const AcDbObjectId& id) override;
  void lineRemoveAll();
  bool lineIsExist(const AcDbObjectId& id) const;
  // Whether a member line that opens has the name, without regard to case.
  bool lineIsNameExist(const CString& name) const;
  CString lineNextName(const CString& name) const;
  // A copy of the members, by station when asked.
  void lineGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const;
  // Every member line redraws.
  void updateAllLine() const;
  void sortLines();

  // ---- view groups ----
  int viewGroupCount() const;
  AcDbObjectId viewGroupAt(int index) const;
  RvDbSectionViewGroup* viewGroup(int index, AcDb::OpenMode mode) const;
  // Appends without a duplicate test (a view group registers itself once).
  bool viewGroupAppend(const AcDbObjectId& id);
  void viewGroupRemove(const AcDbObjectId& id);
  void viewGroupRemoveAt(int index);
  void viewGroupRemoveAll();
  bool viewGroupIsNameExist(const CString& name) const;
  AcDbObjectId viewGroupAtName(const CString& name) const;
  CString viewGroupNextName(const CString& name) const;
  // A copy of the view groups, by name when asked.
  void viewGroupGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const;

  // ---- mode and range ----
  RvSc::SampleGroupType type() const;
  // Also sets use range to (mode is not 2).
  void setType(RvSc::SampleGroupType type);
  bool useRange() const;
  // Also sets the mode: 1 with the flag, 2 without.
  void setUseRange(bool useRange);
  double startStation() const;
  void setStartStation(double station);
  double endStation() const;
  void setEndStation(double station);

  // Recomputes the members from the root (null: the group's own) with the alignment (null: the root's);
  // false when no alignment is available.
  bool updateGroup(RvDbSections* sections, RvDbAlignment* alignment, bool updateViewGroups) override;
  // Lists the group in the root (null: opened for write), advancing the root's counter when asked.
  bool updateReferences(bool advanceCounter, RvDbSections* sections = nullptr);

  // 9 the view groups, 5 the views of every view group; any other kind empties the list.
  bool getChildObjects(int kind, AcDbObjectIdArray& ids) override;
  // Whether a view of a view group stands on a locked layer.
  bool isChildObjectsOnLockedLayer() const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version is refused with eMakeMeProxy (301); a refused read leaves the group as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  // The members as a set, made again from the list when an edit other than an append changed it, so
  // that appending many lines costs each a look-up, not a walk of the list.
  const std::unordered_set<AcDbObjectId>& lineSet() const;
  void lineSetChanged() { mLineSetFresh = false; }

  AcDbObjectId mSectionsId;
  RvSc::SampleGroupType mType = RvSc::kGroupChosenLines;
  bool mUseRange = false;
  double mStartStation = RvSc::kNoValue;
  double mEndStation = RvSc::kNoValue;
  AcDbObjectIdArray mLines;
  AcDbObjectIdArray mViewGroups;
  mutable std::unordered_set<AcDbObjectId> mLineSet;
  mutable bool mLineSetFresh = false;
};
