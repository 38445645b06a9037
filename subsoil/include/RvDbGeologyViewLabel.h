#pragma once
// RvDbGeologyViewLabel ("Класс подписи окна разреза"): a label entity at a (station, elevation) of one
// geology section view, the labelled object. It publishes to its label style the station and elevation of
// its insertion point and the number and geological index of the engineering-geological element of the
// view's section at that point. The view lists the label's id; erasing the label takes it out of the list,
// unerasing puts it back at the end.
#include "RvDbViewLabel.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "guiddef.h"

class COleVariant;
class RvDbGeologySectionView;
class RvDbLabelStyle;
class RvRsLabelEntity;
class RvStFeatureData;
class RvStValue;

// The view label's drawing context (layout_data: the view drawn and the label drawn in it, both null
// outside a draw or while a clipped label lies outside its view) comes from the view labels' base.
class RvDbGeologyViewLabel : public RvDbViewLabel<RvDbGeologySectionView, RvDbGeologyViewLabel> {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyViewLabel);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr Adesk::UInt8 kTypePoint = 73;
  // The anchor number of the insertion point.
  static constexpr unsigned int kLocationInsertion = 40;

  RvDbGeologyViewLabel();
  RvDbGeologyViewLabel(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId, const AcGePoint2d& positionSE,
                       const AcDbObjectId& viewId);
  RvDbGeologyViewLabel(const RvDbGeologyViewLabel& other);
  ~RvDbGeologyViewLabel() override;
  RvDbGeologyViewLabel& operator=(const RvDbGeologyViewLabel& other);

  Adesk::UInt8 type() const;
  // Only 73 is taken.
  void setType(Adesk::UInt8 type);
  // The placement's (station, elevation).
  AcGePoint2d positionSE() const;

  AcGePoint3d markerPosition() const override;
  CString labelTypeString() const override;
  CString labeledObjectString() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  // The vocabulary of a point label style: the four values and the insertion point, with this class's
  // callbacks bound to the context (none: they answer as outside a drawing).
  static void connectToLabelStylePoint(RvDbLabelStyle* style, const LayoutData* context);
  // The same connected unbound, as the label connects them: its drawing binds layout_data (bindLabelDraw);
  // a caller composing on its own binds its context with an RvStLayoutBinding.
  void connectToLabelStylePoint(RvDbLabelStyle* style) const { connectToLabelStylePoint(style, nullptr); }
  // The feature data callbacks, of the drawing context: 0 while no label is being drawn (no context, or
  // an empty one: it is clipped) and for values the label cannot give; 1 when answered.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  // Publishes (view, label) unless the view clips its labels and this one lies outside it.
  void initLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled) override;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301), version 0 keeps type 73.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  // eOnLockedLayer (87), nothing erased, while the view's layer is locked.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void connectToLabelStyle(RvDbLabelStyle* style) override;

private:
  Adesk::UInt8 mType = kTypePoint;
};
