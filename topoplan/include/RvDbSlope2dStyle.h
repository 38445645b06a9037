#pragma once
// RvDbSlope2dStyle: the named style of the 2D slope symbol. It carries every setting that decides how a
// slope's hachures are computed and drawn, and four display components (crest, toe, short hachures with
// the dots, long hachures) through which a slope of the style is drawn. A slope of the style copies the
// settings into itself before each drawing and computation; a change of the style recomputes and redraws
// every slope in its reference list.
#include "RvDbObjectStyle.h"
#include "RvDbSlope2d.h"
#include "RvTcSlopeSettings.h"

class AcGiWorldDraw;

class RvDbSlope2dStyle : public RvDbObjectStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbSlope2dStyle);
  static const ACHAR* className() { return u"RvDbSlope2dStyle"; }
  static Adesk::UInt32 kCurrentVersionNumber;

  // The display components by index.
  enum Component : int { kUpperBorder = 0, kBottomBorder = 1, kShortTouches = 2, kLongTouches = 3 };

  RvDbSlope2dStyle();
  RvDbSlope2dStyle(const RvDbSlope2dStyle& other);
  ~RvDbSlope2dStyle() override;
  // The base style and every setting; the linetype names are read again from the copied ids.
  RvDbSlope2dStyle& operator=(const RvDbSlope2dStyle& other);
  AcRxObject* clone() const override;
  // eOk after copying another slope style; eNullObjectPointer for null, eNotThatKindOfClass (nothing copied) for
  // another class.
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  // Every slope of the reference list that opens for write takes the settings, is recomputed and drawn
  // again; the display is brought up to date once afterwards.
  void referenceUpdate() const override;

  RvDbSlope2d::SlopeType slopeType() const;
  RvDbSlope2d::BuildMethod buildMethod() const;
  RvDbSlope2d::ShadeDirection shadeDirection() const;
  RvDbSlope2d::ShadeDeadMethod shadeDeadMethod() const;
  RvDbSlope2d::PercentMethod percentMethodLong() const;
  RvDbSlope2d::PercentMethod percentMethodShort() const;
  double stepShading() const;
  double lengthLong() const;
  double lengthShort() const;
  AcDb::LineWeight lineWeightUp() const;
  AcDb::LineWeight lineWeightDown() const;
  AcDb::LineWeight lineWeightLong() const;
  AcDb::LineWeight lineWeightShort() const;
  AcDbObjectId linetypeUp() const;
  AcDbObjectId linetypeDown() const;
  int backgroundFill() const;
  double weedAngle() const;
  const RvTcSlopeSettings& settings() const;

  // eOk, or eInvalidInput (3) with the value unchanged.
  Acad::ErrorStatus setSlopeType(RvDbSlope2d::SlopeType value);
  Acad::ErrorStatus setBuildMethod(RvDbSlope2d::BuildMethod value);
  Acad::ErrorStatus setShadeDirection(RvDbSlope2d::ShadeDirection value);
  Acad::ErrorStatus setShadeDeadMethod(RvDbSlope2d::ShadeDeadMethod value);
  Acad::ErrorStatus setPercentMethodLong(RvDbSlope2d::PercentMethod value);
  Acad::ErrorStatus setPercentMethodShort(RvDbSlope2d::PercentMethod value);
  Acad::ErrorStatus setStepShading(double value);
  Acad::ErrorStatus setLengthLong(double value);
  Acad::ErrorStatus setLengthShort(double value);
  Acad::ErrorStatus setLineWeightUp(AcDb::LineWeight value);
  Acad::ErrorStatus setLineWeightDown(AcDb::LineWeight value);
  Acad::ErrorStatus setLineWeightLong(AcDb::LineWeight value);
  Acad::ErrorStatus setLineWeightShort(AcDb::LineWeight value);
  Acad::ErrorStatus setLinetypeUp(const AcDbObjectId& id);
  Acad::ErrorStatus setLinetypeDown(const AcDbObjectId& id);
  // By name in the working drawing: the look-up's status; the id stays when nothing is found.
  Acad::ErrorStatus setLinetypeUp(const ACHAR* name);
  Acad::ErrorStatus setLinetypeDown(const ACHAR* name);
  void setBackgroundFill(int fill);
  // Ignored outside [0, pi/6].
  void setWeedAngle(const double& angle);

  // The names kept with the linetype ids (not filed).
  CString linetypeUpName() const;
  CString linetypeDownName() const;

  RvRsDisplayStyle* display2dUpperBorder() const;
  RvRsDisplayStyle* display2dBottomBorder() const;
  RvRsDisplayStyle* display2dShortTouches() const;
  RvRsDisplayStyle* display2dLongTouches() const;
  // The component of the 2D list in a plan view, of the 3D list otherwise.
  RvRsDisplayStyle* displayUpperBorder(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayBottomBorder(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayShortTouches(AcGiWorldDraw* worldDraw) const;
  RvRsDisplayStyle* displayLongTouches(AcGiWorldDraw* worldDraw) const;

  // The base style, version 1 and the settings block. A newer version gives 301 (eMakeMeProxy); a stored
  // 0 leaves the settings at their defaults; a record that does not read whole leaves the style as it
  // was; values out of range are brought into range as a slope's are.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  template <class Set>
  Acad::ErrorStatus changeSettings(Set&& set);
  RvRsDisplayStyle* displayFor(AcGiWorldDraw* worldDraw, int index) const;
  void refreshNames();

  RvTcSlopeSettings mSettings;
  CString mLinetypeUpName;
  CString mLinetypeDownName;
};
