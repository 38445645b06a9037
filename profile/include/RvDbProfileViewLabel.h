#pragma once
// RvDbProfileViewLabel: a label entity standing in a profile view at a point given by station and
// elevation, not attached to a profile. A station-elevation label (type 81) marks one point and can
// show its station and elevation, the names and elevations of up to two profiles there and their
// difference, and the geology element at the point; a two-point label (type 82) joins two such points
// and shows their stations and elevations, the grade between them and the horizontal and sloped
// lengths. The labelled object is the view, which keeps the label's id in its label set.
#include "RvDbViewLabel.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "guiddef.h"

class AcDbDwgFiler;
class COleVariant;
class RvDbLabelStyle;
class RvDbProfileView;
class RvRsLabelEntity;
class RvStFeatureData;
class RvStValue;

// Anchor numbers of the view labels.
namespace RvPfViewLabelLocation {
inline constexpr unsigned int kInsertion = 90;  // "Точка вставки" of a station-elevation label
inline constexpr unsigned int kStart = 92;      // "Начальная точка"
inline constexpr unsigned int kMiddle = 93;     // "Середина отрезка"
inline constexpr unsigned int kEnd = 94;        // "Конечная точка"
inline constexpr unsigned int kAnchor = 95;     // "Точка привязки" of a two-point label
}  // namespace RvPfViewLabelLocation

// The drawing context (layout_data), its binding for the drawing, the end of a draw and swap come with the
// view label base; the context stays empty while a clipped label lies outside its view.
class RvDbProfileViewLabel : public RvDbViewLabel<RvDbProfileView, RvDbProfileViewLabel> {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileViewLabel);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr Adesk::UInt8 kTypeStationElevation = 81;
  static constexpr Adesk::UInt8 kTypeDepth = 82;

  RvDbProfileViewLabel();
  // A station-elevation label at the point, with a marker style (marker use on).
  RvDbProfileViewLabel(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId, const AcGePoint2d& positionSE,
                       const AcDbObjectId& viewId);
  // A two-point label from the start to the end (station, elevation), without marker.
  RvDbProfileViewLabel(const AcDbObjectId& styleId, const AcGePoint2d& startSE, const AcGePoint2d& endSE,
                       const AcDbObjectId& viewId);
  RvDbProfileViewLabel(const RvDbProfileViewLabel& other);
  ~RvDbProfileViewLabel() override;
  RvDbProfileViewLabel& operator=(const RvDbProfileViewLabel& other);

  Adesk::UInt8 type() const;
  CString name() const;
  // Stores only a name that differs; the base label's name stays as it is.
  void setName(const CString& name) override;
  CString description() const;
  void setDescription(const CString& description);
  // The stored id when it opens as a styled entity; otherwise the null id.
  AcDbObjectId profile1() const;
  void setProfile1(const AcDbObjectId& id);
  AcDbObjectId profile2() const;
  void setProfile2(const AcDbObjectId& id);

  AcGePoint3d markerPosition() const override;
  CString labelTypeString() const override;
  CString labeledObjectString() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version answers eMakeMeProxy; a damaged record leaves the own fields as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // The vocabularies: each empties the feature data, installs the callbacks of this class bound to the
  // drawing context (null: no label is drawn) and declares its values and anchors, then attaches the
  // expressions of its style type.
  static void connectToLabelStyleDataStationElevation(RvStFeatureData& data, const LayoutData* context);
  static void connectToLabelDataStyleDepth(RvStFeatureData& data, const LayoutData* context);
  // The same connected unbound, as the label connects them: its drawing binds layout_data (bindLabelDraw);
  // a caller composing on its own binds its context with an RvStLayoutBinding.
  void connectToLabelStyleDataStationElevation(RvStFeatureData& data) const {
    connectToLabelStyleDataStationElevation(data, nullptr);
  }
  void connectToLabelDataStyleDepth(RvStFeatureData& data) const { connectToLabelDataStyleDepth(data, nullptr); }

  // The feature data callbacks, of the drawing context (null: no label is drawn): nonzero when answered.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  // Publishes (view, label) unless the view clips its labels and this one lies outside it.
  void initLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled) override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void connectToLabelStyle(RvDbLabelStyle* style) override;

private:
  struct Fields {
    Adesk::UInt8 type = 0;
    CString name;
    CString description;
    AcDbObjectId profile1;
    AcDbObjectId profile2;
  };

  Fields mFields;
};
