#pragma once
// RvDbGeneralLabelTwoPoints: the general label on the segment between two 3D points, labelling no object:
// it shows the distance, direction and grade of the segment and the coordinates of both ends. Its
// geometry is the label's two-point placement (the label stands half way). While it draws, its drawing
// context names it for the style's callbacks (answers 1 with a value, 0 for none).
#include "RvDbLabel.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "guiddef.h"

class COleVariant;
class RvDbLabelStyle;
class RvRsLabelEntity;
class RvStFeatureData;
class RvStValue;

class RvDbGeneralLabelTwoPoints : public RvDbLabel {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeneralLabelTwoPoints);
  static const ACHAR* className() { return u"RvDbGeneralLabelTwoPoints"; }
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // Where on the segment a new label stands.
  static constexpr double kDefaultParam = 0.5;

  static constexpr unsigned int kLocationStart = 20;
  static constexpr unsigned int kLocationMiddle = 21;
  static constexpr unsigned int kLocationEnd = 22;
  static constexpr unsigned int kLocationLabel = 23;

  // The label being drawn, named from the start to the end of its draw; the callbacks are bound to it.
  struct LayoutData {
    RvDbGeneralLabelTwoPoints* label = nullptr;
  };
  LayoutData layout_data;

  RvDbGeneralLabelTwoPoints();
  RvDbGeneralLabelTwoPoints(const AcDbObjectId& styleId, const AcGePoint3d& start, const AcGePoint3d& end);
  RvDbGeneralLabelTwoPoints(const RvDbGeneralLabelTwoPoints& other);
  ~RvDbGeneralLabelTwoPoints() override;
  RvDbGeneralLabelTwoPoints& operator=(const RvDbGeneralLabelTwoPoints& other);

  // The two-point style kind (32).
  int type() const;
  // The ends with their elevations as Z.
  AcGePoint3d startPoint() const;
  void setStartPoint(const AcGePoint3d& point);
  AcGePoint3d endPoint() const;
  void setEndPoint(const AcGePoint3d& point);
  // Where the label stands between the two points.
  AcGePoint2d coordinate() const;

  CString labelTypeString() const override;
  CString labeledObjectString() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version answers eMakeMeProxy.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // Empties the feature data, installs this class's callbacks, declares the fields and anchors and
  // attaches the expressions of the two-point style kind.
  static void connectToLabelStyleDataTwoPoints(RvStFeatureData& data, const LayoutData* context);
  // The same connected unbound, as the label connects them: its drawing binds layout_data (bindLabelDraw);
  // a caller composing on its own binds its context with an RvStLayoutBinding.
  void connectToLabelStyleDataTwoPoints(RvStFeatureData& data) const {
    connectToLabelStyleDataTwoPoints(data, nullptr);
  }
  // The callbacks, of the drawing context (null: no label is drawn).
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);
  static int layout_FeatureGetDataObjectInfo(const LayoutData* context, AcDbObjectId& id);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);

  void initLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled) override;
  void endLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled) override;
  // layout_data bound to the style's layout for the drawing.
  std::unique_ptr<RvStLayoutBinding> bindLabelDraw(RvDbLabelStyle* style) override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void connectToLabelStyle(RvDbLabelStyle* style) override;
};
