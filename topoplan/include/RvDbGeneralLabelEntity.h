#pragma once
// RvDbGeneralLabelEntity: the general label attached to a drawing curve (a line, an arc, a polyline, a 3D
// polyline, the kernel's curves or any other curve). It comes in three kinds: a segment label at a
// parameter of the curve, which describes the straight segment or the arc under it and switches between a
// tangent and a curve style accordingly; a station-offset label, at a fixed plan point or at a station and
// offset along the curve; and a point-on-object label at a parameter, which describes the curve's point
// there. It keeps a design and an existing elevation with the surfaces they came from.
//
// While one label draws, a module-wide drawing context holds what its style's value, location and
// direction callbacks read: filled by initLabelDraw, reset by endLabelDraw. The module's curve lists fill
// the same context through layout_MakeFeatureDataPointOn and call the value functions directly.
// Value callbacks answer 1 with a value and 0 for no value.
#include "RvDbCurveDecorator.h"
#include "RvDbLabel.h"
#include "afxstr.h"
#include "dbid.h"
#include "gearc2d.h"
#include "gelnsg2d.h"
#include "gepnt2d.h"
#include "gevec2d.h"
#include "guiddef.h"

class AcDbCurve;
class COleVariant;
class RvDbLabelStyle;
class RvRsLabelEntity;
class RvStFeatureData;
class RvStValue;

class RvDbGeneralLabelEntity : public RvDbLabel {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeneralLabelEntity);
  static const ACHAR* className() { return u"RvDbGeneralLabelEntity"; }
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  // The connection name under which a labelled object lists its attached labels.
  static constexpr const ACHAR* kConnectionName = u"GENERAL_LABEL";

  enum LabelEntityType : Adesk::UInt8 {
    kTypeSegment = 0,
    kTypeStationOffset = 1,
    kTypePointOn = 2,
    // An object made for reading from a file.
    kTypeNone = 255,
  };

  // Anchor numbers of the styles' components.
  static constexpr unsigned int kLocationSOLabel = 10;
  static constexpr unsigned int kLocationStart = 20;
  static constexpr unsigned int kLocationMiddle = 21;
  static constexpr unsigned int kLocationEnd = 22;
  static constexpr unsigned int kLocationSegmentLabel = 23;
  static constexpr unsigned int kLocationCurveCenter = 30;
  static constexpr unsigned int kLocationCurvePI = 31;
  static constexpr unsigned int kLocationPointOnLabel = 40;

  static constexpr double kNoValue = -1e20;

  // The parameter of a point-on-object label, which tells its constructor from the segment label's.
  struct PointOnParam {
    double value = 0.0;
  };

  // What the callbacks of the label style read while one label is drawn: the label's own, filled from the
  // start to the end of its draw, or one made for a single question (the point-on-curve list's).
  struct LayoutData {
    RvDbGeneralLabelEntity* label = nullptr;
    // Open for read by the caller; null when the labelled object is no curve.
    AcDbCurve* curve = nullptr;
    RvDbCurveDecorator curveDecorator;
    // Station (x) and offset (y) of the labelled point along the curve.
    AcGePoint2d stationOffset{kNoValue, kNoValue};
    AcGePoint2d labelPoint{kNoValue, kNoValue};
    double elevation = kNoValue;
    double distance3d = kNoValue;
    AcGeVector2d direction{1.0, 0.0};
    // The two elevations of a breakline that has them, and their difference.
    double elevationUp = kNoValue;
    double elevationDown = kNoValue;
    double elevationDifference = kNoValue;

    void reset();
  };
  LayoutData layout_data;

  // Kind 255, no styles: the object the host reads a file into.
  RvDbGeneralLabelEntity();
  // A segment label at the parameter of the curve; it takes the tangent or the curve style at once.
  RvDbGeneralLabelEntity(const AcDbObjectId& styleTangentId, const AcDbObjectId& styleCurveId, double param,
                         const AcDbObjectId& labeledObject);
  // A point-on-object label at the parameter, with a marker.
  RvDbGeneralLabelEntity(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId, PointOnParam param,
                         const AcDbObjectId& labeledObject);
  // A station-offset label at a fixed plan point, with a marker.
  RvDbGeneralLabelEntity(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId, const AcGePoint2d& point,
                         const AcDbObjectId& labeledObject);
  // A station-offset label at the station and offset along the curve (the point their plan point).
  RvDbGeneralLabelEntity(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId, double station, double offset,
                         const AcGePoint2d& point, const AcDbObjectId& labeledObject);
  RvDbGeneralLabelEntity(const RvDbGeneralLabelEntity& other);
  ~RvDbGeneralLabelEntity() override;
  RvDbGeneralLabelEntity& operator=(const RvDbGeneralLabelEntity& other);

  LabelEntityType type() const;
  AcDbObjectId styleTangentId() const;
  // The label's current style follows when it is the style being replaced.
  void setStyleTangentId(const AcDbObjectId& id);
  AcDbObjectId styleCurveId() const;
  void setStyleCurveId(const AcDbObjectId& id);
  double elevationRed() const;
  void setElevationRed(double elevation);
  double elevationBlack() const;
  void setElevationBlack(double elevation);
  // Design minus existing; setting it moves the design elevation.
  double elevationWork() const;
  void setElevationWork(double work);
  CString surfaceNameRed() const;
  void setSurfaceNameRed(const CString& name);
  CString surfaceNameBlack() const;
  void setSurfaceNameBlack(const CString& name);
  bool isAutoUpdateElevationRed() const;
  void setAutoUpdateElevationRed(bool update);
  bool isAutoUpdateElevationBlack() const;
  void setAutoUpdateElevationBlack(bool update);
  // Placed at a fixed plan point rather than at a station and offset.
  bool fixCoordinateXY() const;
  // Converts the placement between a fixed point and the station and offset of that point on the curve;
  // a point that does not project, or a labelled object that does not open as a curve, keeps it fixed.
  void setFixCoordinateXY(bool fixed);

  CString labelTypeString() const override;
  CString labeledObjectString() const override;
  AcGePoint3d markerPosition() const override;
  // A segment label takes the tangent style on a straight segment and the curve style on an arc.
  void setupCurrentLabelStyle() override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version answers eMakeMeProxy; a damaged record leaves the own fields as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // ---- vocabularies: unless appending, each empties the feature data, installs this class's callbacks
  // and declares its anchors; each declares its fields and attaches the expressions of its style kind. The
  // callbacks are bound to the drawing context (null: no label is drawn) ----
  static void connectToLabelStyleDataTangent(RvStFeatureData& data, bool appendOnly, const LayoutData* context);
  static void connectToLabelStyleDataCurve(RvStFeatureData& data, bool appendOnly, const LayoutData* context);
  static void connectToLabelStyleDataSO(RvStFeatureData& data, const LayoutData* context);
  static void connectToLabelStyleDataPointOn(RvStFeatureData& data, bool appendOnly, const LayoutData* context);
  // The same connected unbound, as the label connects them: its drawing binds layout_data (bindLabelDraw);
  // a caller composing on its own binds its context with an RvStLayoutBinding.
  void connectToLabelStyleDataTangent(RvStFeatureData& data, bool appendOnly) const {
    connectToLabelStyleDataTangent(data, appendOnly, nullptr);
  }
  void connectToLabelStyleDataCurve(RvStFeatureData& data, bool appendOnly) const {
    connectToLabelStyleDataCurve(data, appendOnly, nullptr);
  }
  void connectToLabelStyleDataSO(RvStFeatureData& data) const { connectToLabelStyleDataSO(data, nullptr); }
  void connectToLabelStyleDataPointOn(RvStFeatureData& data, bool appendOnly) const {
    connectToLabelStyleDataPointOn(data, appendOnly, nullptr);
  }

  // ---- callbacks and value functions, of a drawing context (null: none) ----
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int number, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);
  static int layout_FeatureGetDataObjectInfo(const LayoutData* context, AcDbObjectId& id);
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  // The fields of a straight segment or an arc from its plan geometry, the distances along the curve at
  // its ends and the elevations there; they do not read the drawing context.
  static int layout_FeatureGetValueTangent(const CString& name, COleVariant& value, const AcGeLineSeg2d& segment,
                                           double startDistance, double endDistance, double startElevation,
                                           double endElevation);
  static int layout_FeatureGetValueCurve(const CString& name, COleVariant& value, const AcGeCircArc2d& arc,
                                         double startDistance, double endDistance, double startElevation,
                                         double endElevation);
  static int layout_FeatureGetValueSO(const LayoutData* context, const CString& name, COleVariant& value,
                                      const RvStValue* format);
  static int layout_FeatureGetValuePointOn(const LayoutData* context, const CString& name, COleVariant& value,
                                           const RvStValue* format);
  // Fills the drawing context with the point of the curve at the (decorator) parameter; the label may be
  // null, and the values that need one then have none. Always 1.
  static int layout_MakeFeatureDataPointOn(LayoutData& context, AcDbCurve* curve, double param,
                                           RvDbGeneralLabelEntity* label);

  void initLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled) override;
  void endLabelDraw(RvDbLabelStyle* style, AcDbEntity* labelled) override;
  // layout_data bound to the style's layout for the drawing.
  std::unique_ptr<RvStLayoutBinding> bindLabelDraw(RvDbLabelStyle* style) override;

protected:
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;
  void connectToLabelStyle(RvDbLabelStyle* style) override;

private:
  struct Fields {
    Adesk::UInt8 type = kTypeNone;
    AcDbObjectId styleTangent;
    AcDbObjectId styleCurve;
    double elevationRed = 0.0;
    double elevationBlack = 0.0;
    CString surfaceNameRed;
    CString surfaceNameBlack;
    bool autoUpdateRed = true;
    bool autoUpdateBlack = true;
  };

  void makeStationOffsetContext(AcDbCurve* curve);

  Fields mFields;
};
