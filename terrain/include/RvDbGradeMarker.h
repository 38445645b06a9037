#pragma once
// RvDbGradeMarker: the grade arrow between two surface points in plan. A filled arrow along the marker's
// axis, the grade written above the axis and the distance below it. It records the two points it was
// made from (numbers and surface names), the grade (per mille) and the distance, and its own layout:
// arrow size (a share of the arrow length), arrowhead half-angle, shift of the arrow along the axis and
// the indents of the two texts in text heights. Five grips reshape the arrow and move the texts; their
// points are kept in the object and recomputed by re_count.
#include "RvDbEntity.h"
#include "afxstr.h"
#include "gepnt3d.h"
#include "guiddef.h"

class AcDbPolyline;

class RvDbGradeMarker : public RvDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbGradeMarker);
  static constexpr Adesk::UInt32 kCurrentVersion = 5;
  // Arrow kinds: the head on the negative or on the positive side of the axis (any other: no head).
  enum ArrowType : Adesk::UInt8 { kHeadNegative = 1, kHeadPositive = 2 };
  // The layout values the defaults (and version 1 records) give.
  static constexpr double kDefaultSizeArrow = 0.25;
  static constexpr double kDefaultAngleArrow = 0.1309;
  static constexpr double kDefaultIndent = 0.4615;
  // Grip moves keep the arrow size and the arrowhead angle within these.
  static constexpr double kMaxSizeArrow = 0.6;
  static constexpr double kMinAngleArrow = 0.06;
  static constexpr double kMaxAngleArrow = 0.5236;
  static double minSizeArrow();

  RvDbGradeMarker();
  // Sets the fields given, clears the grip points and the two texts, asks for the default layout values
  // and recomputes.
  RvDbGradeMarker(const AcGePoint3d& position, double angle, Adesk::UInt8 type, double grade, double distance,
                  const CString& textStyleName, double textHeight, Adesk::Int32 leftPointNumber,
                  Adesk::Int32 rightPointNumber, const CString& leftPointSurface, const CString& rightPointSurface,
                  Adesk::UInt8 precision);
  ~RvDbGradeMarker() override;

  // Recomputes the arrow end, arrow width and text grip points (after resetting the layout values when
  // the defaults were asked for). 0.
  virtual Acad::ErrorStatus re_count();
  // Getters need read access, setters write access; setters answer eOk. setPosition, setAngle and
  // setTextHeight recompute the grip points.
  virtual Acad::ErrorStatus setSizeArrow(double size);
  virtual double SizeArrow() const;
  virtual Acad::ErrorStatus setAngelArrow(double angle);
  virtual double AngleArrow() const;
  virtual Acad::ErrorStatus setVerticIndentUp(double indent);
  virtual double VerticIndentUp() const;
  virtual Acad::ErrorStatus setVerticIndentBelow(double indent);
  virtual double VerticIndentBelow() const;
  virtual Acad::ErrorStatus setShift(double shift);
  virtual double Shift() const;
  virtual Acad::ErrorStatus setEndArrow(const AcGePoint3d& point);
  virtual AcGePoint3d EndArrow() const;
  virtual Acad::ErrorStatus setWidthArrow(const AcGePoint3d& point);
  virtual AcGePoint3d WidthArrow() const;
  virtual Acad::ErrorStatus setTextUp(const AcGePoint3d& point);
  virtual AcGePoint3d TextUp() const;
  virtual Acad::ErrorStatus setTextLower(const AcGePoint3d& point);
  virtual AcGePoint3d TextLower() const;
  virtual AcGePoint3d position() const;
  virtual Acad::ErrorStatus setPosition(const AcGePoint3d& position);
  virtual double angle() const;
  virtual Acad::ErrorStatus setAngle(double angle);
  virtual Adesk::UInt8 type() const;
  virtual Acad::ErrorStatus setType(Adesk::UInt8 type);
  virtual double grade() const;
  virtual Acad::ErrorStatus setGrade(double grade);
  virtual double distance() const;
  virtual Acad::ErrorStatus setDistance(double distance);
  virtual CString textStyleName() const;
  virtual Acad::ErrorStatus setTextStyleName(const CString& name);
  virtual double textHeight() const;
  virtual Acad::ErrorStatus setTextHeight(double height);
  virtual Adesk::Int32 leftPointNumber() const;
  virtual Acad::ErrorStatus setLeftPointNumber(Adesk::Int32 number);
  virtual Adesk::Int32 rightPointNumber() const;
  virtual Acad::ErrorStatus setRightPointNumber(Adesk::Int32 number);
  virtual CString leftPointSurface() const;
  virtual Acad::ErrorStatus setLeftPointSurface(const CString& name);
  virtual CString rightPointSurface() const;
  virtual Acad::ErrorStatus setRightPointSurface(const CString& name);
  virtual Adesk::UInt8 precision() const;
  virtual Acad::ErrorStatus setPrecision(Adesk::UInt8 precision);
  // The arrow outline as a widened lightweight polyline about the point, in the plane of the normal.
  virtual void GetPolyline(const AcGePoint3d& point, const AcGeVector3d& normal, AcDbPolyline& polyline) const;
  // The grade text's and the distance text's insertion points, a1 and a2 (half their widths) to the left
  // of the axis point, so that both texts are centred on it.
  virtual void GetTextPoints(const AcGePoint3d& point, double a1, double a2, AcGePoint3d& upper,
                             AcGePoint3d& lower) const;
  // Shown instead of the formatted grade and distance when not empty.
  CString gradeText() const;
  Acad::ErrorStatus setGradeText(const CString& text);
  CString distanceText() const;
  Acad::ErrorStatus setDistanceText(const CString& text);
  bool applyDefaults() const;

  // The grade as its text shows it: the grade text, or the grade in the drawing's grade unit (percent,
  // per mille, degrees) with the marker's decimals.
  CString gradeString() const;
  CString distanceString() const;

  AcRxObject* clone() const override;
  // Copies and block writes of the host leave grade markers out: no clone, success.
  Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                              Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  // A refused record leaves the marker as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // The stated groups, then the arrow values, grip points, precision and texts (read when present).
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  // The arrow, then the grade and distance texts (for every regeneration kind).
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  // The grip points transformed; the angle follows the arrow, the text height the scale.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  // A widened polyline and the two texts.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  // Arrow end, arrow width, position, upper text, lower text.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  // Only the first index counts; see the grips above.
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;

private:
  friend struct RvSfGradeMarkerFiling;
  // A local point (along, across the axis) about the point, turned by the angle.
  AcGePoint3d placed(const AcGePoint3d& about, double x, double y) const;
  void placeArrowPoints();
  void placeTextPoints();
  void copyFields(const RvDbGradeMarker& other);

  AcGePoint3d mPosition;
  double mAngle = 0.0;
  Adesk::UInt8 mType = 0;
  double mGrade = 0.0;
  double mDistance = 0.0;
  CString mTextStyleName = u"Standard";
  double mTextHeight = 2.6;
  Adesk::Int32 mLeftPointNumber = 0;
  Adesk::Int32 mRightPointNumber = 0;
  CString mLeftPointSurface;
  CString mRightPointSurface;
  double mSizeArrow = kDefaultSizeArrow;
  double mAngleArrow = kDefaultAngleArrow;
  double mShift = 0.0;
  double mIndentUp = kDefaultIndent;
  double mIndentBelow = kDefaultIndent;
  AcGePoint3d mEndArrow;
  AcGePoint3d mWidthArrow;
  AcGePoint3d mTextUp;
  AcGePoint3d mTextLower;
  bool mApplyDefaults = false;
  Adesk::UInt8 mPrecision = 0;
  CString mGradeText;
  CString mDistanceText;
};
