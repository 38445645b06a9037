#pragma once
// RvDbRedPoint: a point of a grading plan labelled with its design ("red") elevation, its existing-ground
// ("black") elevation, the work elevation (red minus black) and a description. It draws a marker at the
// point, an optional leader to the text position and up to four texts laid out around the text position.
//
// The text offsets are kept in the text block's own frame, before the text direction angle: the initial
// layout (mode 1) derives them from the board location, the current layout (mode 0) applies them with the
// column arrangement, the text direction, the block's frame and the mirroring of the block to the other
// side when the text position lies to the left of the point. Elevations are trimmed to the terrain
// module's decimals when set.
#include "RvDbEntity.h"
#include "afxstr.h"
#include "dbcolor.h"
#include "gemat3d.h"
#include "gepnt2d.h"
#include "gepnt3d.h"
#include "gevec3d.h"
#include "gitextstyle.h"
#include "guiddef.h"

class AcDbGripData;

class RvDbRedPoint : public RvDbEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbRedPoint);
  static constexpr Adesk::UInt16 kCurrentVersion = 7;
  enum BoardLocation : Adesk::UInt8 { kBoardMiddle = 0, kBoardAbove = 1, kBoardBelow = 2 };
  // Visibility mask bits.
  enum Visibility : Adesk::UInt8 {
    kLeaderVisible = 1,
    kDescriptionVisible = 2,
    kRedVisible = 4,
    kBlackVisible = 8,
    kWorkVisible = 16
  };
  // Grip identifiers (the grips' application data).
  enum GripId : int { kGripTextPosition = 1, kGripRed = 2, kGripBlack = 3, kGripWork = 4, kGripDescription = 5 };

  // The layout of the four texts (calcData).
  struct tagDataForDraw {
    AcGePoint3d redAnchor, workAnchor, blackAnchor, descriptionAnchor;
    AcGeVector3d textDirection = AcGeVector3d::kXAxis;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    AcGeVector3d elevationDirection = AcGeVector3d::kXAxis;
    double gapD = 0.0;
    double gapE = 0.0;
    double maxWidth = 0.0;
    AcGePoint2d redExtents, blackExtents, workExtents, descriptionExtents;
    CString redString, blackString, workString, descriptionString;
    AcGiTextStyle textStyle;
    AcGeMatrix3d localFrame;
    AcGeMatrix3d placement;
    Adesk::Int32 mirrored = 0;
  };

  // The defaults, the normal and X direction of the current UCS, the offsets of the initial layout.
  RvDbRedPoint();
  ~RvDbRedPoint() override;

  // Getters need read access, setters write access.
  Adesk::Int32 number() const;
  Acad::ErrorStatus setNumber(Adesk::Int32 number);
  Adesk::UInt8 pointType() const;
  Acad::ErrorStatus setPointType(Adesk::UInt8 type);
  // The text tables show of a point type; another type leaves the text as it is.
  static void pointTypeText(Adesk::UInt8 type, CString& text);
  double redElevation() const;
  double blackElevation() const;
  double workElevation() const;
  // Trimmed to the module's decimals; the offsets of texts whose widths change are corrected.
  Acad::ErrorStatus setRedElevation(double value);
  Acad::ErrorStatus setBlackElevation(double value);
  // Red becomes the trimmed value plus black.
  Acad::ErrorStatus setWorkElevation(double value);
  CString description() const;
  Acad::ErrorStatus setDescription(const CString& text);
  AcGePoint3d position() const;
  // The text position's Z follows.
  Acad::ErrorStatus setPosition(const AcGePoint3d& point);
  AcGePoint3d textPosition() const;
  AcGePoint2d textPosition2d() const;
  Acad::ErrorStatus setTextPosition(const AcGePoint2d& point);
  Adesk::UInt8 type() const;
  Acad::ErrorStatus setType(Adesk::UInt8 type);
  bool markerTurn() const;
  Acad::ErrorStatus setMarkerTurn(bool turn);
  double markerDirAngle() const;
  Acad::ErrorStatus setMarkerDirAngle(double angle);
  CString textStyleName() const;
  // eNoDatabase (163) without a working drawing or a style of the name there; nothing changes.
  Acad::ErrorStatus setTextStyleName(const CString& name);
  double textHeight() const;
  Acad::ErrorStatus setTextHeight(double height);
  double textDirAngle() const;
  // Also resets the X-direction angle.
  Acad::ErrorStatus setTextDirAngle(double angle);
  bool textTurn() const;
  Acad::ErrorStatus setTextTurn(bool turn);
  AcCmColor descriptionColor() const;
  Acad::ErrorStatus setDescriptionColor(const AcCmColor& color);
  AcCmColor redElevationColor() const;
  Acad::ErrorStatus setRedElevationColor(const AcCmColor& color);
  AcCmColor blackElevationColor() const;
  Acad::ErrorStatus setBlackElevationColor(const AcCmColor& color);
  AcCmColor workElevationColor() const;
  Acad::ErrorStatus setWorkElevationColor(const AcCmColor& color);
  Adesk::UInt8 visibilityMask() const;
  Acad::ErrorStatus setVisibilityMask(Adesk::UInt8 mask);
  bool leaderVisibility() const;
  Acad::ErrorStatus setLeaderVisibility(bool visible);
  // The text visibilities reset the offsets to the initial layout.
  bool descriptionVisibility() const;
  Acad::ErrorStatus setDescriptionVisibility(bool visible);
  bool redElevationVisibility() const;
  Acad::ErrorStatus setRedElevationVisibility(bool visible);
  bool blackElevationVisibility() const;
  Acad::ErrorStatus setBlackElevationVisibility(bool visible);
  bool workElevationVisibility() const;
  Acad::ErrorStatus setWorkElevationVisibility(bool visible);
  CString surfaceName() const;
  Acad::ErrorStatus setSurfaceName(const CString& name);
  bool ColumnIndicator() const;
  Acad::ErrorStatus setColumnIndicator(bool column);
  // Text position + offset; the setters store the point minus the text position, unturned.
  AcGePoint3d WorkPosition() const;
  Acad::ErrorStatus setWorkPosition(const AcGePoint3d& point);
  AcGePoint3d RedPosition() const;
  Acad::ErrorStatus setRedPosition(const AcGePoint3d& point);
  AcGePoint3d BlackPosition() const;
  Acad::ErrorStatus setBlackPosition(const AcGePoint3d& point);
  AcGePoint3d DescriptPosition() const;
  Acad::ErrorStatus setDescriptPosition(const AcGePoint3d& point);
  // The stored offsets themselves.
  AcGeVector3d workOffset() const;
  AcGeVector3d redOffset() const;
  AcGeVector3d blackOffset() const;
  AcGeVector3d descriptionOffset() const;
  bool isTextOrientByAxisX() const;
  // Off: the normal and X direction of the current UCS are taken.
  Acad::ErrorStatus setTextOrientByAxisX(bool byAxisX);
  AcGeVector3d normal() const;
  double xDirectionAngle() const;
  // eInvalidInput (3) for a zero normal, nothing changed.
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal, const AcGeVector3d& xDirection);
  double koefMarkerText() const;
  Acad::ErrorStatus setKoefMarkerText(double factor);
  bool isEndLeader() const;
  Acad::ErrorStatus setEndLeader(bool endLeader);
  bool isVerticalLine() const;
  Acad::ErrorStatus setVerticalLine(bool vertical);
  BoardLocation boardLocation() const;
  // eInvalidInput (3) above 2; an unchanged value keeps the offsets, another resets them.
  Acad::ErrorStatus setBoardLocation(BoardLocation location);

  // The layout in mode 1 (initial) or 0 (current).
  void calcData(tagDataForDraw& data, int mode) const;

  // "Опорная точка", 401.
  CString typeString() const override;
  RvSt::EntityType entityType() const override;
  AcGePoint3d tableDataFieldPosition() const override;
  // Number, surface name, point-type text, red, work, black, description. True.
  bool tableDataFieldRedPointData(int& number, CString& surfaceName, CString& pointTypeText, double& red, double& work,
                                  double& black, CString& description) const override;
  bool model2d(AcArray<void*>& entities) const override;
  bool model3d(AcArray<void*>& entities) const override;

  // A text grip as a hexagon in the grip colour of the draw type with a colour-8 outline. True.
  static bool GripWorldDraw(AcDbGripData* grip, AcGiWorldDraw* worldDraw, const AcDbObjectId& entityId,
                            AcDbGripOperations::DrawType type, AcGePoint3d* imageGripPoint, double gripSize);

  AcRxObject* clone() const override;
  // Copies and block writes of the host leave design-elevation points out: no clone, success.
  Acad::ErrorStatus deepClone(AcDbObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                              Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus wblockClone(AcRxObject* owner, AcDbObject*& clone, AcDbIdMapping& idMap,
                                Adesk::Boolean isPrimary = true) const override;
  Acad::ErrorStatus subGetClassID(CLSID* classId) const;
  // A refused record leaves the point as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Version, number and surface name, then the other fields (read when present).
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  void subList() const override;
  // The position for the node and insertion snaps.
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  // The position and the text position.
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;
  Acad::ErrorStatus subGetGripPoints(AcDbGripDataPtrArray& grips, double curViewUnitSize, int gripSize,
                                     const AcGeVector3d& curViewDir, int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                        int bitflags) override;

private:
  friend struct RvSfRedPointFiling;
  class TextLayout;
  struct Fields {
    Adesk::Int32 number = 0;
    Adesk::UInt8 pointType = 0;
    double red = 0.0;
    double black = 0.0;
    CString description;
    AcGePoint3d position;
    AcGePoint3d textPosition;
    Adesk::UInt8 markerType = 1;
    bool markerTurn = true;
    double markerDirAngle = 0.0;
    CString textStyleName = u"STANDARD";
    double textHeight = 2.6;
    double textDirAngle = 0.0;
    bool textTurn = true;
    AcCmColor descriptionColor, redColor, blackColor, workColor;
    Adesk::UInt8 visibility = 0;
    CString surfaceName;
    bool column = false;
    AcGeVector3d workOffset, redOffset, blackOffset, descriptionOffset;
    bool orientByAxisX = false;
    AcGeVector3d normal = AcGeVector3d::kZAxis;
    double xDirAngle = 0.0;
    double koefMarker = 1.0;
    bool endLeader = false;
    bool verticalLine = false;
    Adesk::UInt8 board = 0;
  };
  // The offsets of the initial layout.
  void resetOffsets();
  Acad::ErrorStatus setVisibilityBit(Adesk::UInt8 bit, bool visible, bool resetLayout);
  void setElevationKeepingLayout(double value, double Fields::*elevation, AcGeVector3d Fields::*offset,
                                 AcGePoint3d tagDataForDraw::*anchor, AcGePoint2d tagDataForDraw::*extents);
  void drawMarker(AcGiWorldDraw* worldDraw, double height) const;

  Fields mF;
};
