#pragma once
// RvDbSectionViewGroup: the section views made for a sample-line group, gathered to be laid out on the
// sheet by a group plot style. The views name the group as theirs, the sample-line group lists it; the
// group keeps both links in step when it is registered, repaired, erased or unerased, and erases and
// unerases its views with itself. It draws nothing of its own.
#include "RvDbStyleEntity.h"
#include "RvScModelLinks.h"
#include "acarray.h"
#include "dbidar.h"
#include "gepnt2d.h"

class RvDbSampleGroup;

class RvDbSectionViewGroup : public RvDbStyleEntity, public RvScViewGroupLinks {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionViewGroup);

  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvDbSectionViewGroup(AcDbObject* unused = nullptr);
  RvDbSectionViewGroup(const RvDbSectionViewGroup& other);
  RvDbSectionViewGroup& operator=(const RvDbSectionViewGroup& other);
  ~RvDbSectionViewGroup() override;

  CString objectTypeName() const override;

  // ---- views ----
  int viewCount() const;
  AcDbObjectId viewAt(int index) const;
  // False for the null id.
  bool viewContains(const AcDbObjectId& id) const;
  // A non-null id listed already is not appended again.
  bool viewAppend(const AcDbObjectId& id) override;
  void viewRemove(const AcDbObjectId& id) override;
  void viewRemoveAt(int index);
  void viewRemoveAll();
  // A copy of the views, by name when asked.
  void viewGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const;
  // The sample lines of the views that open, in view order or by station.
  void lineGetObjectIdArray(AcDbObjectIdArray& ids, bool sorted) const;
  // The lowest and highest station of the views' lines; -1e20 when no view leads to a line.
  double startViewStation() const;
  double endViewStation() const;

  // ---- links ----
  AcDbObjectId sampleGroupId() const;
  void setSampleGroupId(const AcDbObjectId& id);
  AcDbObjectId groupPlotStyle() const;
  void setGroupPlotStyle(const AcDbObjectId& id);
  // Lays the views out by the group plot style; nothing when the style does not open.
  void plotViews(const AcGePoint2d& basePoint, RvDbAlignment* alignment) const;
  // Lists the group in its sample-line group (null: the stored one opened for write; false when it
  // does not open).
  bool updateReferences(RvDbSampleGroup* group = nullptr);
  // Gives every view that names another group this one; true when a view changed.
  bool fixReferences();

  // Whether a member view stands on a locked layer.
  bool isChildObjectsOnLockedLayer() const override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version is refused with eMakeMeProxy (301); a refused read leaves the group as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  AcDbObjectId mSampleGroupId;
  AcDbObjectIdArray mViews;
  AcDbObjectId mPlotStyleId;
};
