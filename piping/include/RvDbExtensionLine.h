#pragma once
// RvDbExtensionLine: a leader from a base point to a cross point, continued by a straight shelf with up
// to two texts along it, the first on one side and the second on the other. The shelf runs along the
// horizontal or the vertical axis of a frame, always away from the base point, and is as long as the
// longer text. In texts "$" is drawn as a diameter sign and "@" as a degree sign.
//
// With automatic inclination the frame is the current UCS at every drawing; without it the frame is taken
// from the current UCS at the first drawing and then kept (and filed) with the entity, turned by
// transformations and by the shelf-end grip. Networks mark their stations with extension lines.
#include "RvDbEntity.h"
#include "afxstr.h"
#include "gepnt3d.h"
#include "gevec3d.h"
#include "guiddef.h"

class AcGiTextStyle;
class AcGiWorldDraw;

class RvDbExtensionLine : public RvDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbExtensionLine);
  static constexpr Adesk::Int16 kCurrentVersion = 2;

  RvDbExtensionLine();
  // The axes become the current UCS's; a null or empty style name gives "Standard", a null text "".
  RvDbExtensionLine(const AcGePoint3d& basePoint, const AcGePoint3d& crossPoint, const ACHAR* firstText,
                    const ACHAR* secondText, bool vertical, const ACHAR* textStyle, bool autoInclination,
                    double textHeight, double spaceHeight);
  ~RvDbExtensionLine() override;

  // Moves the whole extension line: the cross point keeps its offset from the base point.
  void SetBasePoint(const AcGePoint3d& point);
  AcGePoint3d GetBasePoint() const;
  void SetCrossPoint(const AcGePoint3d& point);
  AcGePoint3d GetCrossPoint() const;
  void SetFirstText(const ACHAR* text);
  CString GetFirstText() const;
  void SetSecondText(const ACHAR* text);
  CString GetSecondText() const;
  // An empty name gives "Standard".
  void SetTextStyle(const ACHAR* name);
  CString GetTextStyle() const;
  void SetTextHeight(double height);
  // The stored height, or the text style's own height when it is 0.
  double GetTextHeight() const;
  void SetSpaceHeight(double height);
  double GetSpaceHeight() const;
  // Switching it off lets the next drawing take the current UCS as the fixed frame.
  void SetAutoInclination(bool on);
  bool GetAutoInclination() const;
  void SetVertical(bool vertical);
  bool GetVertical() const;
  // The stored frame (world vectors) and whether it holds one.
  AcGeVector3d xAxis() const;
  AcGeVector3d yAxis() const;
  bool axesValid() const;
  // A free text kept for the creator; not drawn.
  void setTemplate(const ACHAR* text) { mTemplate = text != nullptr ? text : u""; }
  CString getTemplate() const { return mTemplate; }
  // Drag start (0) sets the dragging flag, which draws a guide line; any other status clears it.
  void dragStatus(const AcDb::DragStat status) override;
  bool isDragging() const;

  // The width the text takes along the shelf at the height with the gap between letters.
  virtual double GetTextWidth(const CString& text, double height, double gap, const AcGiTextStyle& style,
                              AcGiWorldDraw* draw) const;
  // Draws the text from the position along the direction, the symbols as figures.
  virtual void DrawTextW(const CString& text, double height, double gap, const AcGeVector3d& direction,
                         const AcGeVector3d& normal, const AcGePoint3d& position, const AcGiTextStyle& style,
                         AcGiWorldDraw* draw) const;

  // Version 2: template, points, inclination, axes (only without automatic inclination), vertical, text
  // style, heights, texts, drag status and dragging. Version 1 has no template; a newer version is refused
  // with 301, leaving the fields; a damaged record leaves them too.
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  // The same without the template, each item under its group code (refused otherwise).
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* draw) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode mode, Adesk::GsMarker marker, const AcGePoint3d& pick,
                                      const AcGePoint3d& last, const AcGeMatrix3d& view, AcGePoint3dArray& snaps,
                                      AcDbIntArray& geomIds) const override;
  // Moves both points; a fixed frame turns with them.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entities) const override;
  // 0 the base point, 1 the cross point and, with a fixed frame, 2 the shelf end.
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& grips, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  // The shelf end from the exploded polyline of three vertices; false without one.
  bool getSecondPoint(AcGePoint3d& point) const;

private:
  Acad::ErrorStatus readDxfRecord(AcDbDxfFiler* filer);

  struct Fields {
    AcGePoint3d basePoint;
    AcGePoint3d crossPoint;
    bool autoInclination = false;
    bool axesValid = false;
    AcGeVector3d xAxis = AcGeVector3d::kXAxis;
    AcGeVector3d yAxis = AcGeVector3d::kYAxis;
    CString textStyle = u"Standard";
    double textHeight = 2.0;
    double spaceHeight = 1.0;
    CString firstText;
    CString secondText;
    bool vertical = false;
    Adesk::Int32 dragStatus = 1;
    bool dragging = false;
  };
  Fields mFields;
  CString mTemplate;
};
