#pragma once
// RvDbAlignmentLabel: a label entity for one place on an alignment: a PI, a station-offset point, a
// point on the alignment (with an optional other alignment) or one plan element (tangent, curve,
// spiral, break). On the label base it keeps the kind, its own name and description, the alignment
// and the two profiles its values come from. Before its style's layout is drawn it prepares its own draw
// context (`layout_data`), to which the feature data callbacks are bound for that draw.
#include "RvAgStyleType.h"
#include "RvDbLabel.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec2d.h"
#include "guiddef.h"

class AcDbDwgFiler;
class COleVariant;
class RvDbAlignment;
class RvDbLabelStyle;
class RvDbStyleEntity;
class RvRsLabelEntity;
class RvRsPlanEntity;
class RvRsPlanEntityBreak;
class RvRsPlanEntityCurve;
class RvRsPlanEntitySpiral;
class RvRsPlanEntityTangent;
class RvStFeatureData;
class RvStValue;

// Anchor location codes the alignment labels publish.
namespace RvAgLabelLocation {
inline constexpr unsigned int kPointOnStation = 10;  // "Точка пикета"
inline constexpr unsigned int kPointOnOther = 11;    // "Точка на другой трассе"
inline constexpr unsigned int kPIPoint = 20;         // "Вершина угла"
inline constexpr unsigned int kPIOnAlignment = 21;   // "Точка на трассе"
inline constexpr unsigned int kInsertion = 40;       // "Точка вставки"
inline constexpr unsigned int kInsertionOther = 41;  // answered like 40, declared by no kind
inline constexpr unsigned int kOnElement = 50;       // "Точка на элементе"
}  // namespace RvAgLabelLocation

class RvDbAlignmentLabel : public RvDbLabel {
public:
  ACRX_DECLARE_MEMBERS(RvDbAlignmentLabel);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  // The number of a value that has none, and the point made of it.
  static constexpr double kNoValue = -1e20;

  // The state of the label being drawn: valid from the preparation to the end of its draw; every
  // preparation starts from these initial values.
  struct LayoutData {
    RvDbAlignment* drawnAlignment = nullptr;
    RvDbAlignment* sourceAlignment = nullptr;
    RvDbStyleEntity* openProfile1 = nullptr;
    RvDbStyleEntity* openProfile2 = nullptr;
    const RvDbAlignmentLabel* currentLabel = nullptr;
    const RvRsPlanEntity* labelElement = nullptr;
    double placeStation = kNoValue;
    double placeOffset = kNoValue;
    AcGePoint2d placePoint{kNoValue, kNoValue};
    double otherStation = kNoValue;
    double otherOffset = kNoValue;
    AcGePoint2d otherPoint{kNoValue, kNoValue};
    Adesk::Int32 piNumber = 0;
    AcGePoint2d piPoint{0.0, 0.0};
    double piStation = 0.0;
    double piAzimuthIn = 0.0;
    double piAzimuthOut = 0.0;
    double piAngle = 0.0;
    Adesk::Int32 piTurnLeft = 0;
    double piRadius = kNoValue;
    double piLength = kNoValue;
    double piCurvature = kNoValue;
    double piTangent = kNoValue;
    double piTangentIn = kNoValue;
    double piTangentOut = kNoValue;
    double piChord = kNoValue;
    double piDomer = kNoValue;
    double piBisector = kNoValue;
    double piShift = kNoValue;
    AcArray<double> piRadii;
    const RvRsPlanEntitySpiral* piSpiral1 = nullptr;
    const RvRsPlanEntityCurve* piCurve = nullptr;
    const RvRsPlanEntitySpiral* piSpiral2 = nullptr;
    CString piDescription;
    // `sourceAlignment` was opened by the preparation and is closed at the end of the draw.
    Adesk::Int32 sourceOpened = 1;
    // What the preparation opened itself; only these are closed at the end of the draw.
    bool profile1Opened = false;
    bool profile2Opened = false;
  };
  // The context of this label's own draw, from initLabelDraw to endLabelDraw; a label drawn meanwhile
  // (inside another's draw) has its own.
  LayoutData layout_data;

  RvDbAlignmentLabel();
  RvDbAlignmentLabel(RvAg::StyleType type, const AcDbObjectId& styleId, const AcDbObjectId& alignmentId);
  // A station-offset label: fixed in XY at the point, or at station point.x and offset point.y.
  RvDbAlignmentLabel(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId, const AcGePoint2d& point,
                     bool fixedXY, const AcDbObjectId& alignmentId);
  // A PI label at the 0-based PI index.
  RvDbAlignmentLabel(const AcDbObjectId& styleId, int piIndex, const AcDbObjectId& alignmentId);
  // An element label: the plan element's number and the position on it.
  RvDbAlignmentLabel(RvAg::StyleType type, const AcDbObjectId& styleId, int elementNumber, double parameter,
                     const AcDbObjectId& alignmentId);
  RvDbAlignmentLabel(const RvDbAlignmentLabel& other);
  ~RvDbAlignmentLabel() override;
  RvDbAlignmentLabel& operator=(const RvDbAlignmentLabel& other);

  RvAg::StyleType type() const;
  CString name() const;
  // Stores only a name that differs.
  void setName(const CString& name) override;
  CString description() const;
  void setDescription(const CString& description);
  // The stored id when it is null or still names an alignment; otherwise the null id.
  AcDbObjectId alignment() const;
  void setAlignment(const AcDbObjectId& id);
  // The stored id when it is null or still names a styled entity; otherwise the null id.
  AcDbObjectId profile1() const;
  void setProfile1(const AcDbObjectId& id);
  AcDbObjectId profile2() const;
  void setProfile2(const AcDbObjectId& id);
  // True for a coordinate placement. The setter converts the place between a coordinate and a
  // station and offset on the labelled alignment; nothing changes when the alignment does not open.
  bool fixCoordinateXY() const;
  void setFixCoordinateXY(bool fixed);

  AcGePoint3d markerPosition() const override;
  CString labelTypeString() const override;
  CString labeledObjectString() const override;
  bool gripInsertionVisibility() const override;
  // The class id the property palette knows the label by.
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version answers eMakeMeProxy; a version-1 PI or point-on record turns the marker on.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // ---- the values of alignment labels ----
  // Each declares the fields and locations of one kind into the feature data and installs the
  // callbacks, bound to the context (null: nothing is drawn, every callback answers 0); with append
  // (element kinds) only the fields are appended and the expressions attached.
  static void connectToLabelStyleDataPI(RvStFeatureData& data, const LayoutData* context);
  static void connectToLabelStyleDataSO(RvStFeatureData& data, const LayoutData* context);
  static void connectToLabelStyleDataPointOn(RvStFeatureData& data, const LayoutData* context);
  static void connectToLabelStyleDataTangent(RvStFeatureData& data, bool append, const LayoutData* context);
  static void connectToLabelStyleDataCurve(RvStFeatureData& data, bool append, const LayoutData* context);
  static void connectToLabelStyleDataSpiral(RvStFeatureData& data, bool append, const LayoutData* context);
  static void connectToLabelStyleDataBreak(RvStFeatureData& data, bool append, const LayoutData* context);
  // The same connected unbound, as the label connects them: its drawing binds layout_data (bindLabelDraw);
  // a caller composing on its own binds its context with an RvStLayoutBinding.
  void connectToLabelStyleDataPI(RvStFeatureData& data) const { connectToLabelStyleDataPI(data, nullptr); }
  void connectToLabelStyleDataSO(RvStFeatureData& data) const { connectToLabelStyleDataSO(data, nullptr); }
  void connectToLabelStyleDataPointOn(RvStFeatureData& data) const { connectToLabelStyleDataPointOn(data, nullptr); }
  void connectToLabelStyleDataTangent(RvStFeatureData& data, bool append) const {
    connectToLabelStyleDataTangent(data, append, nullptr);
  }
  void connectToLabelStyleDataCurve(RvStFeatureData& data, bool append) const {
    connectToLabelStyleDataCurve(data, append, nullptr);
  }
  void connectToLabelStyleDataSpiral(RvStFeatureData& data, bool append) const {
    connectToLabelStyleDataSpiral(data, append, nullptr);
  }
  void connectToLabelStyleDataBreak(RvStFeatureData& data, bool append) const {
    connectToLabelStyleDataBreak(data, append, nullptr);
  }

  // The feature data callbacks, of the draw context (null: nothing is drawn): 1 when answered (or the
  // name is not the kind's), 0 for no value.
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);
  static int layout_FeatureGetDataObjectInfo(const LayoutData* context, AcDbObjectId& object);

  // The element values for an element of an alignment; answered as layout_FeatureGetValue. The curve
  // function also reads the PI members of the draw context; without one they have their initial values.
  static int layout_FeatureGetValueTangent(const RvRsPlanEntityTangent* element, const RvDbAlignment* alignment,
                                           const CString& name, COleVariant& value, const RvStValue* format);
  static int layout_FeatureGetValueCurve(const RvRsPlanEntityCurve* element, const RvDbAlignment* alignment,
                                         const CString& name, COleVariant& value, const RvStValue* format);
  static int layout_FeatureGetValueCurve(const LayoutData& context, const RvRsPlanEntityCurve* element,
                                         const RvDbAlignment* alignment, const CString& name, COleVariant& value,
                                         const RvStValue* format);
  static int layout_FeatureGetValueSpiral(const RvRsPlanEntitySpiral* element, const RvDbAlignment* alignment,
                                          const CString& name, COleVariant& value, const RvStValue* format);
  static int layout_FeatureGetValueBreak(const RvRsPlanEntityBreak* element, const RvDbAlignment* alignment,
                                         const CString& name, COleVariant& value, const RvStValue* format);

  // Resets the context and prepares it for this label drawn on the alignment (null: nothing more).
  void prepareLabelDraw(LayoutData& context, RvDbAlignment* drawnAlignment) const;
  // Ends the draw: closes only what the preparation opened and resets the context.
  static void finishLabelDraw(LayoutData& context);

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void connectToLabelStyle(RvDbLabelStyle* style) override;
  void initLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled) override;
  void endLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled) override;
  // layout_data bound to the style's layout for the drawing.
  std::unique_ptr<RvStLayoutBinding> bindLabelDraw(RvDbLabelStyle* style) override;

private:
  struct Fields {
    Adesk::UInt8 type = 0;
    CString name;
    CString description;
    AcDbObjectId alignment;
    AcDbObjectId profile1;
    AcDbObjectId profile2;
  };
  void assignOwnFields(const RvDbAlignmentLabel& other);

  Fields mFields;
};
