#pragma once
// RvDbPolylineParam: the older form of a line drawn by a conventional-sign rule: a host lightweight
// polyline carrying the rule, the number of the rule view drawn, a user width and a justification. The
// topoline has replaced it; the class stays registered so that drawings holding such polylines open,
// draw, list, explode and save, and every drawing load replaces them by topolines
// (rvtcConvertPolylineParams). Nothing in the system makes new ones. It draws by its rule as the topoline
// does, in world coordinates and with the traits the host gives the polyline; without its rule it draws
// as the plain polyline.
#include "RvDb3dPolylineParam.h"
#include "dbpl.h"

class AcGeCompositeCurve3d;
class AcGiWorldDraw;

class RvDbPolylineParam : public AcDbPolyline {
public:
  ACRX_DECLARE_MEMBERS(RvDbPolylineParam);
  static const ACHAR* className() { return u"RvDbPolylineParam"; }

  using Justify = RvDb3dPolylineParam::Justify;
  // The record version this code writes.
  static Adesk::UInt32 kCurrentVersionNumber;

  // No rule; the view drawn in the working drawing.
  RvDbPolylineParam();
  ~RvDbPolylineParam() override;

  void setRuleId(const AcDbObjectId& ruleId);
  AcDbObjectId getRuleId() const;
  // A negative width is ignored.
  void setUserWidth(const double& width);
  double getUserWidth() const;
  // Kept in 8 bits.
  void setGraphView(int view);
  int getGraphView() const;
  // eInvalidInput for a value above 3, nothing changed.
  Acad::ErrorStatus setJustification(Justify justification);
  Justify getJustification() const;

  // The vertices at the polyline's elevation and their bulges; a closed polyline repeats its first vertex
  // at the end, an open one drops its last bulge.
  Acad::ErrorStatus GetData(AcGePoint3dArray& points, AcGeDoubleArray& bulges) const;
  // The drawn curve in world coordinates: a line per straight or coincident segment, a three-point arc
  // per arc segment, in the direction of travel; eInvalidInput for fewer than two vertices.
  Acad::ErrorStatus GetData(AcGeCompositeCurve3d& curve) const;
  // Draws the polyline by its rule: 1 drawn, 0 when the rule, its view or the polyline is missing, or a
  // symbol's trait is (lines drawn until then stay drawn).
  int DrawAuto(AcGiWorldDraw* worldDraw);

  AcRxObject* clone() const override;
  Adesk::Boolean isPlanar() const override { return Adesk::kTrue; }
  Acad::ErrorStatus getStartParam(double& param) const override;
  // No spline: eNotApplicable.
  Acad::ErrorStatus getSpline(AcDbSpline*& spline) const override;

  // Version 5 after the lightweight polyline's fields: UInt16 version, the rule, UInt8 view, Int32 flags
  // (the rule view's offset request), then, when bit 0 is set, the user width and the Int8 justification.
  // Versions 1 to 3 hold the rule and view only; newer versions give eMakeMeProxy.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // DXF: the marker, 70 version, and for a rule the cache knows 330 the rule, 2 its name, 170 the view,
  // with 140 the user width and 280 the justification when the view asks for a width; vertex groups 10
  // and 42 may follow.
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  void subList() const override;
  // What the rule drawing draws, as host entities; nothing for a polyline that cannot be drawn by it.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

private:
  // The rule drawing with the symbols owned by `owner` (the polyline itself: its drawing supplies the
  // symbols' linetype and text style).
  int drawRule(AcGiWorldDraw* worldDraw, AcDbEntity* owner) const;

  AcDbObjectId mRuleId;
  Adesk::UInt8 mGraphView = 0;
  double mUserWidth = 0.0;
  Adesk::UInt8 mJustification = RvDb3dPolylineParam::kJustifyDefault;
};
