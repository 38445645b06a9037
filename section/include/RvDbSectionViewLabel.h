#pragma once
// RvDbSectionViewLabel: a label entity standing in a section view at a point given by offset and
// elevation. An offset-elevation label (type 81) marks one point and can show its offset and
// elevation, the elevations of up to two named cross sections of the view's sample line there and
// their differences, and the geology element at the point; a grade label (type 82) joins two points
// and shows their offsets and elevations, the grade between them and the horizontal and sloped
// lengths. The labelled object is the view, which keeps the label's id in its label set.
#include "RvDbViewLabel.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "guiddef.h"

class AcDbDwgFiler;
class COleVariant;
class RvDbLabelStyle;
class RvDbSectionView;
class RvRsLabelEntity;
class RvStFeatureData;
class RvStValue;

// The drawing context (layout_data), its binding for the drawing, the end of a draw and swap come with the
// view label base; the context stays empty while a label lies outside its view's grid.
class RvDbSectionViewLabel : public RvDbViewLabel<RvDbSectionView, RvDbSectionViewLabel> {
public:
  ACRX_DECLARE_MEMBERS(RvDbSectionViewLabel);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr Adesk::UInt8 kTypeOffsetElevation = 81;
  static constexpr Adesk::UInt8 kTypeGrade = 82;

  // Type 0, no names.
  RvDbSectionViewLabel();
  // An offset-elevation label at the point (x the offset, y the elevation) with a marker style.
  RvDbSectionViewLabel(const AcDbObjectId& viewId, const AcDbObjectId& styleId, const AcGePoint2d& point,
                       const AcDbObjectId& markerStyleId);
  // A grade label from the start to the end (offset, elevation), placed half-way.
  RvDbSectionViewLabel(const AcDbObjectId& viewId, const AcGePoint2d& startOE, const AcGePoint2d& endOE,
                       const AcDbObjectId& styleId);
  RvDbSectionViewLabel(const RvDbSectionViewLabel& other);
  ~RvDbSectionViewLabel() override;
  RvDbSectionViewLabel& operator=(const RvDbSectionViewLabel& other);

  Adesk::UInt8 type() const;
  // Names of cross sections of the view's sample line (by section source name).
  CString sectionName1() const;
  void setSectionName1(const CString& name);
  CString sectionName2() const;
  void setSectionName2(const CString& name);
  // Start, end and their middle of the placement, in view coordinates.
  AcGePoint2d startOE() const;
  AcGePoint2d endOE() const;
  AcGePoint2d middleOE() const;

  AcGePoint3d markerPosition() const override;
  CString labelTypeString() const override;
  CString labeledObjectString() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version answers eMakeMeProxy (301); a damaged record leaves the own fields as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // Each empties the feature data, installs the callbacks of this class and declares its values and
  // locations, then attaches the expressions of its style type. The callbacks are bound to the context
  // (null: nothing is drawn).
  static void connectToLabelStyleDataOffsetElevation(RvStFeatureData& data, const LayoutData* context);
  static void connectToLabelStyleDataGrade(RvStFeatureData& data, const LayoutData* context);
  // The same connected unbound, as the label connects them: its drawing binds layout_data (bindLabelDraw);
  // a caller composing on its own binds its context with an RvStLayoutBinding.
  void connectToLabelStyleDataOffsetElevation(RvStFeatureData& data) const {
    connectToLabelStyleDataOffsetElevation(data, nullptr);
  }
  void connectToLabelStyleDataGrade(RvStFeatureData& data) const { connectToLabelStyleDataGrade(data, nullptr); }

  // The feature data callbacks: 1 when answered, 0 (untouched) without layout data, for a name or
  // code of neither list and where a value cannot be had.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  // Draws the label for the view given (open already), as the view's export of its annotation does.
  void generateInView(AcGiWorldDraw* worldDraw, RvDbSectionView* view);

  // Publishes (view, label) when the label's point, or both its ends, lie in the view's grid.
  void initLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled) override;

protected:
  // Out of the view's label list when erased alone, back in it when unerased; nothing when the view
  // erases its labels. eOnLockedLayer (87) when the view's layer is locked.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  // By the type of the style: 81 and 82 declare their vocabularies, unbound (the drawing binds layout_data);
  // any other changes nothing.
  void connectToLabelStyle(RvDbLabelStyle* style) override;

private:
  struct Fields {
    Adesk::UInt8 type = 0;
    CString sectionName1;
    CString sectionName2;
  };
  Fields mFields;
};

// The placement converter of offset-elevation (7) and grade (10) placements of labels in a section
// view: direction 1 writes the drawing point of the placement's (offset, elevation) when it lies in the
// grid; direction 0 stores the (offset, elevation) of a drawing point that lies in the grid.
bool rvscSectionViewConvertLocation(AcDbEntity* entity, RvStPlacement& placement, AcGePoint2d& point, int direction);
