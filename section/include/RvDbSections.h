#pragma once
// RvDbSections: the sections root of one alignment, an entity that draws nothing. It keeps the ids of
// the alignment's sample lines (in station order after sortLines), sample-line groups and section
// sources, the counter new groups take their numbers from, and the alignment's id; the alignment keeps
// the root's id. It is the registry through which the section objects of an alignment are found, makes
// the names of its children unique, and carries erasure and project membership from the alignment down
// to them. It owns none of them: each is an entity of its own that keeps the root's id and leaves the
// lists when it is erased directly.
//
// Children that do not open are skipped in every walk; in a sort they stay where they are.
//
// The root keeps (not filed) the stations its last sort read, so that a line appended after lines in
// station order takes its place without every line being opened again; and the changes of its line
// list record for undo only themselves (the line appended, removed, or the lines a sort moved).
#include <cstdint>
#include <vector>

#include "RvDbStyleEntity.h"
#include "RvScTypes.h"
#include "acarray.h"
#include "dbidar.h"

class RvDbAlignment;
class RvDbCrossSectionSource;
class RvDbSampleLine;

class RvDbSections : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbSections);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbSections();
  RvDbSections(const RvDbSections& other);
  RvDbSections& operator=(const RvDbSections& other);
  ~RvDbSections() override;

  CString objectTypeName() const override;

  // ---- alignment ----
  AcDbObjectId alignmentId() const;
  void setAlignmentId(const AcDbObjectId& id);
  // The alignment opened in the mode (the caller closes it); null when it does not open.
  RvDbAlignment* alignment(AcDb::OpenMode mode) const;

  // ---- sample lines ----
  int lineCount() const;
  // The id at an index; null outside the list.
  AcDbObjectId lineAt(int index) const;
  // Appends without a duplicate test; the callers append a line once.
  bool lineAppend(const AcDbObjectId& id);
  void lineRemove(const AcDbObjectId& id);
  void lineRemoveAll();
  AcDbObjectId lineAtNumber(int number) const;
  // Whether a line other than the excepted one has the name, without regard to case.
  bool lineIsNameExist(const CString& name, const AcDbObjectId& except = AcDbObjectId::kNull) const;
  CString lineNextName(const CString& name, const AcDbObjectId& except = AcDbObjectId::kNull) const;
  void lineGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const;
  void lineGetDataArray(AcArray<CString>& names, bool sorted, AcDbObjectIdArray* ids = nullptr,
                        AcArray<double>* stations = nullptr) const;
  // Sorts the list by station; `open` is a line the caller has open (its station is read from it).
  void sortLines(const RvDbSampleLine* open = nullptr);
  void updateAllLines() const;

  // ---- sample-line groups ----
  int groupCount() const;
  AcDbObjectId groupAt(int index) const;
  // With the flag the group counter is advanced first, even when the id is then refused as listed.
  bool groupAppend(const AcDbObjectId& id, bool advanceCounter);
  void groupRemove(const AcDbObjectId& id);
  void groupRemoveAll();
  int groupNextCounter() const;
  void moveGroupNextCounter();
  bool groupIsNameExist(const CString& name) const;
  CString groupNextName(const CString& name) const;
  // With the flag: the group "<ВСЕ ЛИНИИ>" first, the others by name.
  void groupGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const;
  void groupGetDataArray(AcArray<CString>& names, bool sorted, AcDbObjectIdArray* ids = nullptr) const;
  // Every group recomputes its members from this root.
  void updateAllGroups(RvDbAlignment* alignment = nullptr);
  // Takes the line out of every group's members.
  void groupRemoveSampleLine(const AcDbObjectId& lineId);

  // ---- section sources ----
  int sourceCount() const;
  AcDbObjectId sourceAt(int index) const;
  // The source opened in the mode (the caller closes it); null when it does not open.
  RvDbCrossSectionSource* source(int index, AcDb::OpenMode mode) const;
  RvDbCrossSectionSource* source(const CString& name, AcDb::OpenMode mode) const;
  // Appends unless listed; true in both cases.
  bool sourceAppend(const AcDbObjectId& id);
  void sourceRemove(const AcDbObjectId& id);
  void sourceRemoveAt(int index);
  void sourceRemoveAll();
  AcDbObjectId sourceAtNumber(int number) const;
  // Names compared in the user's collation without regard to case.
  bool sourceIsNameExist(const CString& name) const;
  AcDbObjectId sourceAtName(const CString& name) const;
  CString sourceNextName(const CString& name) const;
  void sourceGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const;
  void sourceGetDataArray(AcArray<CString>& names, AcArray<RvSc::SectionSourceType>& kinds, bool sorted,
                          AcDbObjectIdArray* ids = nullptr) const;

  // ---- views ----
  // The views of the lines (in line order, each line's in its order) that belong to no view group.
  void singleViewGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const;

  // ---- erasure and project ----
  void setErasedFromProject(bool erased, bool propagate = false) override;
  // 3 the lines, 7 the groups, 8 the sources; any other kind empties the list.
  bool getChildObjects(int kind, AcDbObjectIdArray& ids) override;
  // Whether a line or a dependant of a line stands on a locked layer.
  bool isChildObjectsOnLockedLayer() const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version is refused with eMakeMeProxy (301); a refused read leaves the root's own fields as
  // they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // Undoes a change of the line list recorded by lineAppend, lineRemove or sortLines.
  Acad::ErrorStatus applyPartialUndo(AcDbDwgFiler* undoFiler, AcRxClass* classObj) override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // Through its alignment: erases or unerases its sources, lines and groups with itself; directly: itself
  // alone. Refused with eOnLockedLayer (87) when a line or its dependants stand on a locked layer.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void subList() const override;

private:
  // The stations that the last sort read, of the first lines of the list in their order: every line
  // opened and the list in station order. Good while no line's station has changed since
  // (rvscLineStationChanges) and the list changed only by lines removed or appended after them.
  struct KnownStations {
    std::vector<double> stations;
    std::uint64_t changes = 0;
    bool valid = false;
  };
  // The sort of a list whose lines but the last are known: false when that does not settle it.
  bool sortAppendedLine(const RvDbSampleLine* open);
  // Records for undo that the lines from `first` on were those of `before` (from the same index).
  void recordLinesFrom(int first, const AcDbObjectIdArray& before);

  AcDbObjectId mAlignmentId;
  AcDbObjectIdArray mLines;
  AcDbObjectIdArray mGroups;
  AcDbObjectIdArray mSources;
  Adesk::Int32 mGroupCounter = 1;
  KnownStations mKnownStations;
};
