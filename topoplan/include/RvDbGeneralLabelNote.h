#pragma once
// RvDbGeneralLabelNote: the note, a general label at a 3D point of the drawing that labels no object. It
// shows its coordinates, a design and an existing elevation and grade, and whatever text its style holds;
// its text can be turned by the grade, kept apart from the rest of the text angle as the grade angle.
// While a note draws, its drawing context names it for the style's callbacks (answers 1 with a value,
// 0 for none).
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

class RvDbGeneralLabelNote : public RvDbLabel {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeneralLabelNote);
  static const ACHAR* className() { return u"RvDbGeneralLabelNote"; }
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 2;
  // The anchor of the note's point.
  static constexpr unsigned int kLocationLabel = 10;

  // The label being drawn, named from the start to the end of its draw; the callbacks are bound to it.
  struct LayoutData {
    RvDbGeneralLabelNote* label = nullptr;
  };
  LayoutData layout_data;

  RvDbGeneralLabelNote();
  // A note at the point, with a marker.
  RvDbGeneralLabelNote(const AcDbObjectId& styleId, const AcDbObjectId& markerStyleId, const AcGePoint3d& point);
  RvDbGeneralLabelNote(const RvDbGeneralLabelNote& other);
  ~RvDbGeneralLabelNote() override;
  RvDbGeneralLabelNote& operator=(const RvDbGeneralLabelNote& other);

  // The note style kind (31).
  int type() const;
  // The placement's point with its elevation as Z.
  AcGePoint3d position() const;
  void setPosition(const AcGePoint3d& point);
  AcGePoint2d coordinate() const;
  // Places the note at the plan point, keeping its elevation.
  void setCoordinate(const AcGePoint2d& point);
  double elevation() const;
  void setElevation(double elevation);

  double elevationRed() const;
  void setElevationRed(double elevation);
  double elevationBlack() const;
  void setElevationBlack(double elevation);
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
  double gradeRed() const;
  void setGradeRed(double grade);
  double gradeBlack() const;
  void setGradeBlack(double grade);
  bool isAutoUpdateGradeRed() const;
  void setAutoUpdateGradeRed(bool update);
  bool isAutoUpdateGradeBlack() const;
  void setAutoUpdateGradeBlack(bool update);
  Adesk::Int8 typeRotateByGrade() const;
  // Takes the grade's share out of the text angle, stores the type and clears the grade angle.
  void setTypeRotateByGrade(Adesk::Int8 type);
  // The angle (radians) by which the grade turns the text.
  double gradeAngle() const;
  // Replaces the grade's share of the text angle.
  void setGradeAngle(double angle);

  CString labelTypeString() const override;
  CString labeledObjectString() const override;
  AcGePoint3d markerPosition() const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A newer version answers eMakeMeProxy; a damaged record leaves the own fields as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

  // Empties the feature data, installs this class's callbacks, declares the fields and the anchor and
  // attaches the expressions of the note style kind.
  static void connectToLabelStyleDataNote(RvStFeatureData& data, const LayoutData* context);
  // The same connected unbound, as the label connects them: its drawing binds layout_data (bindLabelDraw);
  // a caller composing on its own binds its context with an RvStLayoutBinding.
  void connectToLabelStyleDataNote(RvStFeatureData& data) const { connectToLabelStyleDataNote(data, nullptr); }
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

private:
  struct Fields {
    double elevationRed = 0.0;
    double elevationBlack = 0.0;
    CString surfaceNameRed;
    CString surfaceNameBlack;
    bool autoUpdateElevationRed = true;
    bool autoUpdateElevationBlack = true;
    double gradeRed = 0.0;
    double gradeBlack = 0.0;
    Adesk::Int8 typeRotateByGrade = 0;
    double gradeAngle = 0.0;
    bool autoUpdateGradeRed = true;
    bool autoUpdateGradeBlack = true;
  };

  Fields mFields;
};
