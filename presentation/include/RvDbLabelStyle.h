#pragma once
// RvDbLabelStyle: the stored definition of how a kind of label looks: a layout of text, line, leader
// and block components, the settings of dragged labels and a few switches. A label style may hold
// child label styles (variants under one style); erasing or unerasing a child keeps its owner's list
// (the parent style's or the style tree node's) in step.
#include "RvDbStyleObject.h"
#include "RvRsLabelDraggedState.h"
#include "RvRsLabelLayout.h"
#include "dbidar.h"

class RvDbLabelStyle : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbLabelStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 3;

  RvDbLabelStyle();
  RvDbLabelStyle(const RvDbLabelStyle& other);
  RvDbLabelStyle& operator=(const RvDbLabelStyle& other);
  ~RvDbLabelStyle() override;

  // Every own field without the styled-object part.
  void copyData(const RvDbLabelStyle& other);

  // Layout settings of the same names, and the dragged state's canBeDragged.
  RvStPropertyTextStyle& textStyle();
  RvStPropertyBoolean& visibility();
  RvStPropertyEnum& displayMode();
  RvStPropertyLayer& layer();
  RvStPropertyEnum& orientationReference();
  RvStPropertyBoolean& planReadableText();
  RvStPropertyDouble& planReadableBias();
  RvStPropertyEnum& forceInsertionType();
  RvStPropertyBoolean& forceInsideCurve();
  RvStPropertyBoolean& canBeDragged();

  RvRsLabelLayout& layout();
  RvRsLabelDraggedState& draggedState();
  const RvRsLabelDraggedState& draggedState() const;
  RvStFeatureData& featureData();
  // Clears the values and callbacks the labelled object published for drawing.
  void disconnectFeatureData();
  bool useDataFromLabel() const;
  void setUseDataFromLabel(const bool& use);

  // ---- child styles ----
  AcDbObjectId parent() const;
  int count() const;
  // The child of that name; a copy of this style added to the drawing under that name when missing.
  // The null id when the copy cannot be added (a style outside a drawing).
  AcDbObjectId create(const CString& name);
  // False for a listed id; with setOwner this style becomes the child's owner.
  bool append(const AcDbObjectId& id, bool setOwner);
  // The null id for an index out of range.
  AcDbObjectId at(int index) const;
  // The id and name at the index; false (and nothing filled) for an index out of range.
  bool at(int index, CString& name, AcDbObjectId& id) const;
  // The first child with exactly that name (case-sensitive); the null id when none.
  AcDbObjectId at(const CString& name) const;
  bool isNameExist(const CString& name) const;
  // Only the list changes: the child is neither erased nor re-owned.
  void remove(const AcDbObjectId& id);
  void remove(const CString& name);
  void removeAll();

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  // The name of a child; empty when it cannot be opened as a label style.
  static CString childName(const AcDbObjectId& id);
  void reownParts();

  RvRsLabelLayout mLayout;
  RvRsLabelDraggedState mDraggedState;
  AcDbObjectId mParent;
  bool mUseDataFromLabel = false;
  AcDbObjectIdArray mChildren;
};
