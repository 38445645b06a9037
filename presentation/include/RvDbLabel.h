#pragma once
// RvDbLabel: the label entity. On the labeling base it holds a name and description, its placement on
// the labelled object, the state of a label dragged away from its composed place (an offset from the
// location, or a fixed position), marker and text angles, a flip flag, per-label visibility of the
// leader, its indent and shelf, and per-label overrides of the style's text components (replacement
// texts and hidden components). It offers grips for its place on the object, its position, a reset and
// the two ends of a two-point placement, and object snaps at those points. Labels are never copied by
// the host's copy or block-write commands.
#include <memory>
#include <vector>

#include "RvDbLabeling.h"
#include "RvStPlacement.h"
#include "afxstr.h"

class RvStLayoutBinding;
namespace rvlabel {
class LabelDrawContext;
}

class RvDbLabel : public RvDbLabeling {
public:
  ACRX_DECLARE_MEMBERS(RvDbLabel);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  // The grip kinds of a label.
  enum GripKind : int {
    kGripInsertionCoordinate = 0,
    kGripInsertionOnObject = 1,
    kGripLabel = 2,
    kGripReset = 3,
    kGripFixedToggle = 4,
    kGripPairStart = 5,
    kGripPairEnd = 6,
    kGripPairMiddle = 7,
  };

  RvDbLabel();
  RvDbLabel(const AcDbObjectId& styleId, const AcDbObjectId& labeledObject);
  RvDbLabel(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId, const AcDbObjectId& labeledObject);
  RvDbLabel(const RvDbLabel& other);
  ~RvDbLabel() override;
  RvDbLabel& operator=(const RvDbLabel& other);

  CString name() const;
  // Stores only a name that differs (case-sensitively).
  virtual void setName(const CString& name);
  CString description() const;
  void setDescription(const CString& description);
  RvStPlacement& placement();
  const RvStPlacement& placement() const;

  AcGeVector2d offset() const;
  void setOffset(const AcGeVector2d& offset);
  double markerAngle() const override;
  void setMarkerAngle(double angle);
  double textAngle() const;
  void setTextAngle(double angle);
  bool isFliped() const;
  void setIsFliped(bool flipped);
  bool isFixed() const;
  AcGePoint2d fixedPosition() const;
  // Stores the point and makes the label fixed.
  void setFixedPosition(const AcGePoint2d& point);
  RvSt::ElementVisibility isLeaderVisible() const;
  void setLeaderVisible(RvSt::ElementVisibility visibility);
  RvSt::ElementVisibility isLeaderIndentVisible() const;
  void setLeaderIndentVisible(RvSt::ElementVisibility visibility);
  RvSt::ElementVisibility isLeaderShelfVisible() const;
  void setLeaderShelfVisible(RvSt::ElementVisibility visibility);

  // The placement's location on the labelled object.
  AcGePoint2d location() const;
  // Moved away from the composed place: by an offset, or to a fixed position off the location.
  bool isDragged() const;
  // Converts between offset and fixed position (location + offset), then stores the flag.
  void setFixed(bool fixed);
  // setFixed, then the fixed position or the offset that puts the label at the point.
  void setDraggedPosition(bool fixed, const AcGePoint2d& point);

  // Replacement texts of text components, by component name (without regard to case).
  bool isAnyComponentOverriden() const;
  bool isComponentOverriden(const CString& name) const;
  CString componentOverridenText(const CString& name) const;
  void setComponentOverridenText(const CString& name, const CString& text);
  void removeComponentOverride(const CString& name);
  void removeAllComponentOverride();
  // Appends both lists; 0 with nothing appended when there are no overrides.
  int getComponentOverridens(std::vector<CString>& names, std::vector<CString>& texts) const;
  // Text components this label hides, by name (without regard to case).
  bool isAnyComponentErased() const;
  bool isComponentErased(const CString& name) const;
  void componentErase(const CString& name);
  void removeComponentErase(const CString& name);
  void removeAllComponentErase();
  int getComponentsErased(std::vector<CString>& names) const;

  // Dragged, fixed, or with any override or erasure.
  bool isOverridenByAnyParam() const;
  // Back to the composed place with default angles, flip and visibilities; the lists stay.
  void removeOverriding();

  virtual CString labelTypeString() const;
  virtual CString labeledObjectString() const;
  // Called after the label was moved along its object by a grip.
  virtual void setupCurrentLabelStyle();
  virtual AcDbEntity* virtualEntity() const;
  virtual bool gripInsertionVisibility() const;
  // Snap points of the label for a positive selection marker (a 32-bit number here).
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;

  // The hot-grip action of the reset and fixed-toggle grips.
  static AcDbGripOperations::ReturnValue hotGripfunc(AcDbGripData* grip, const AcDbObjectId& entityId,
                                                     int contextFlags);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // Labels are not copied: no clone, success.
  Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                              Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                Adesk::Boolean isPrimary = true) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // Draws the label for the labelled entity (may be null) while the placement's cache holds its
  // location and direction; nothing in this class.
  virtual void generateLabel(AcGiWorldDraw* worldDraw, AcDbEntity* labelled);
  // The style to draw: the label style itself (fromDatabase 1, open for read; the caller closes it), or,
  // when the label has overrides or erasures, a private copy with the override texts put into the text components
  // of those names and the erased text components hidden (fromDatabase 0; the caller deletes it). Null
  // when the style does not open.
  RvDbLabelStyle* activeStyle(int& fromDatabase) const;
  // Called around every generation with the style to draw and the labelled entity; nothing here.
  virtual void initLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled);
  virtual void endLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled);
  // The label's draw context (filled by initLabelDraw) bound to the style's layout while the label draws:
  // connectToLabelStyle connects the values unbound, and the generation binds them for its drawing; null (as
  // here) for a label that keeps no context.
  virtual std::unique_ptr<RvStLayoutBinding> bindLabelDraw(RvDbLabelStyle* style);
  // Resets what the label published into the style's feature data for drawing.
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;

private:
  struct Fields {
    CString name;
    CString description;
    AcGeVector2d offset{0.0, 0.0};
    double markerAngle = 0.0;
    double textAngle = 0.0;
    bool flipped = false;
    bool fixed = false;
    AcGePoint2d fixedPosition;
    Adesk::UInt8 leaderVisibility = RvSt::kElementByStyle;
    Adesk::UInt8 leaderIndentVisibility = RvSt::kElementByStyle;
    Adesk::UInt8 leaderShelfVisibility = RvSt::kElementByStyle;
    std::vector<CString> overrideNames;
    std::vector<CString> overrideTexts;
    std::vector<CString> erasedNames;
  };

  void appendGrip(AcDbGripDataPtrArray& grips, const AcGePoint3d& point, int kind, const AcGeVector2d& direction,
                  const AcGeVector2d& back = AcGeVector2d(0.0, 0.0), GripOperationPtr hotGrip = nullptr) const;
  void moveByGrip(const RvDbLabelingGrip& record, const AcGeVector3d& offset, const AcGeVector2d& previousOffset,
                  bool wasDragged);
  // The layer a dragged label draws on: the style layout's, or the label's own for layer 0.
  AcDbObjectId draggedLayerId(RvDbLabelStyle* style) const;
  // One generation's own draw context, filled when it starts and ended when it ends, however it ends
  // (rvlabel::LabelDrawContext pairs initLabelDraw and endLabelDraw).
  friend class rvlabel::LabelDrawContext;
  // A dragged label and its leader; nothing while its layer is off or frozen.
  void drawDragged(AcGiWorldDraw* worldDraw, RvDbLabelStyle* style, AcDbEntity* labelled);
  // Where the leader meets the marker: the box the marker covered in this draw, towards the last point,
  // when it says so.
  AcGePoint2d markerAttachment(const AcGePoint2d& first, const AcGePoint2d& last,
                               const AcDbExtents& markerCovered) const;
  int overrideIndex(const CString& name) const;
  int erasedIndex(const CString& name) const;

  Fields mFields;
  RvStPlacement mPlacement;
};
