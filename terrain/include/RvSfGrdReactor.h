#pragma once
// RvSfGrdReactor: keeps every grading object in step with the drawing curve its footprint is taken from.
// It holds two parallel arrays: entry i of the footprint ids is the curve of the grading object at
// entry i of the grading ids (a curve appears once for each grading object that follows it). The one
// reactor of the module is attached to each such curve and grading object; a change of a curve
// refreshes the footprint of its grading objects and computes them again, erasing a curve detaches its
// grading objects from it, erasing a grading object lets its curve go.
#include "acarray.h"
#include "dbid.h"
#include "dbmain.h"

class RvSfGrdReactor : public AcDbObjectReactor {
public:
  RvSfGrdReactor() = default;
  RvSfGrdReactor(const RvSfGrdReactor& other);
  RvSfGrdReactor& operator=(const RvSfGrdReactor& other);
  ~RvSfGrdReactor() override;

  // One new pair at the end; no check for duplicates.
  void append(const AcDbObjectId& gradeId, const AcDbObjectId& footprintId);
  // Removes the first pair of the curve; nothing when there is none.
  void remove(const AcDbObjectId& footprintId);

  // A curve being erased: every grading object that follows it is detached from it (updateFromObject
  // off, no footprint object, no footprint parameters) and its pair goes; a grading object that does not
  // open keeps its pair. A grading object being erased: its pair goes, and its curve loses the reactor
  // unless another grading object follows that curve. Un-erasing changes nothing.
  void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
  // A curve changed: each grading object that follows it (updateFromObject set, footprintObjectId the
  // curve) reloads its contour (contour target) or its footprint and is computed again, in pair order; a
  // pair whose grading object does not open is passed over.
  void modified(const AcDbObject* object) override;

  void cancelled(const AcDbObject*) override {}
  void copied(const AcDbObject*, const AcDbObject*) override {}
  void goodbye(const AcDbObject*) override {}
  void openedForModify(const AcDbObject*) override {}
  void subObjModified(const AcDbObject*, const AcDbObject*) override {}
  void modifyUndone(const AcDbObject*) override {}
  void modifiedXData(const AcDbObject*) override {}
  void unappended(const AcDbObject*) override {}
  void reappended(const AcDbObject*) override {}
  void objectClosed(const AcDbObjectId) override {}

  // Drops every pair of the drawing (the curve's or the grading object's id in it), taking the reactor
  // off the objects that still open.
  void detachDatabase(const AcDbDatabase* db);

  const AcDbObjectIdArray& footprintIds() const { return mFootprintIds; }
  const AcDbObjectIdArray& gradeIds() const { return mGradeIds; }

private:
  void removeAt(int index);
  // Whether a pair other than the one at `except` names the curve.
  bool curveFollowedElsewhere(const AcDbObjectId& footprintId, int except) const;

  AcDbObjectIdArray mFootprintIds = AcDbObjectIdArray(0, 8);
  AcDbObjectIdArray mGradeIds = AcDbObjectIdArray(0, 8);
};
