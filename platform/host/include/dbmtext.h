#pragma once
// AcDbMText: paragraph text with a location, a width, a text height, an attachment point and the
// host's formatting codes in its contents ("\P" breaks a paragraph).
#include <string>
#include <vector>

#include "dbmain.h"

class AcDbText;

class AcDbMText : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbMText);
  AcDbMText();
  ~AcDbMText() override;

  // Where the location sits on the text's box; the numbers are the host's.
  enum AttachmentPoint {
    kTopLeft = 1,
    kTopCenter = 2,
    kTopRight = 3,
    kMiddleLeft = 4,
    kMiddleCenter = 5,
    kMiddleRight = 6,
    kBottomLeft = 7,
    kBottomCenter = 8,
    kBottomRight = 9,
  };
  enum FlowDirection { kLtoR = 1, kRtoL = 2, kTtoB = 3, kBtoT = 4, kByStyle = 5 };

  AcGePoint3d location() const;
  Acad::ErrorStatus setLocation(const AcGePoint3d& pt);
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& v);
  // Direction of the text's x axis in the world; setting it keeps it in the text's plane.
  AcGeVector3d direction() const;
  Acad::ErrorStatus setDirection(const AcGeVector3d& v);
  double rotation() const;
  Acad::ErrorStatus setRotation(double angle);
  double width() const;
  Acad::ErrorStatus setWidth(double w);
  double textHeight() const;
  Acad::ErrorStatus setTextHeight(double h);
  AttachmentPoint attachment() const;
  Acad::ErrorStatus setAttachment(AttachmentPoint type);
  FlowDirection flowDirection() const;
  Acad::ErrorStatus setFlowDirection(FlowDirection dir);
  AcDbObjectId textStyle() const;
  Acad::ErrorStatus setTextStyle(AcDbObjectId id);
  double lineSpacingFactor() const;
  Acad::ErrorStatus setLineSpacingFactor(double factor);
  // The contents with their formatting codes: a new text (acutDelString) or the text itself.
  ACHAR* contents() const;
  const ACHAR* contentsConst() const;
  Acad::ErrorStatus setContents(const ACHAR* text);
  // The contents without formatting codes, paragraphs joined by line breaks.
  std::u16string text() const;
  // Size of the text's box: lines of the text height by the line spacing (1.6 heights per line at
  // factor 1), the width of the longest line (characters at the text height), or the set width.
  double actualHeight() const;
  double actualWidth() const;
  // The corners of the text's box: top left, top right, bottom left, bottom right.
  void getBoundingPoints(AcGePoint3dArray& points) const;

  Acad::ErrorStatus setBackgroundFill(bool enable);
  bool backgroundFillOn() const;
  Acad::ErrorStatus setUseBackgroundColor(bool enable);
  bool useBackgroundColorOn() const;
  Acad::ErrorStatus setBackgroundScaleFactor(double scale);
  Acad::ErrorStatus getBackgroundScaleFactor(double& scale) const;
  Acad::ErrorStatus setBackgroundFillColor(const AcCmColor& color);
  AcCmColor getBackgroundFillColor() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  Acad::ErrorStatus subGetGeomExtents(AcDbExtents& extents) const override;
  Acad::ErrorStatus subGetGripPoints(AcGePoint3dArray& gripPoints, AcDbIntArray& osnapModes,
                                     AcDbIntArray& geomIds) const override;
  Acad::ErrorStatus subMoveGripPointsAt(const AcDbIntArray& indices, const AcGeVector3d& offset) override;
  Acad::ErrorStatus subGetOsnapPoints(AcDb::OsnapMode osnapMode, Adesk::GsMarker gsSelectionMark,
                                      const AcGePoint3d& pickPoint, const AcGePoint3d& lastPoint,
                                      const AcGeMatrix3d& viewXform, AcGePoint3dArray& snapPoints,
                                      AcDbIntArray& geomIds) const override;
  void subList() const override;
  // One text per line.
  Acad::ErrorStatus subExplode(AcDbVoidPtrArray& entitySet) const override;

private:
  void box(AcGePoint3d corners[4]) const;
  void boxOf(double width, double height, AcGePoint3d corners[4]) const;
  void scaleXDataColumns(double along, double across);
  AcGePoint3d mLocation;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1), mDirection = AcGeVector3d(1, 0, 0);
  double mWidth = 0, mHeight = 2.5, mSpacing = 1.0, mBackgroundScale = 1.5;
  Adesk::Int16 mAttachment = kTopLeft, mFlow = kLtoR;
  AcDbObjectId mStyle;
  std::u16string mContents;
  bool mBackground = false, mUseBackgroundColor = false;
  AcCmColor mBackgroundColor;
  // Of an outside file's text: its defined height (DXF group 46) and its columns, the groups of DXF's
  // embedded object (R2018 on) as the file held them, which are written back so.
  double mDefinedHeight = 0;
  std::u16string mColumnGroups;
  // Whether the DXF file it was read from gave its background's groups (90, 63, 421, 45).
  bool mDxfBackground = false;
  // Whether DXF is written with the background's groups: the file gave them, or the host set the
  // background to other than a new text's.
  bool backgroundGroups() const;
  friend struct RvDbDxfAccess;
  // Columns as files before R2018 hold them: extended data of the application "ACAD" on the first text
  // (no embedded object), which links a text of its own for each further column.
  bool columnsInXData() const;
  // The texts it links as its further columns, in their order: live texts of its drawing.
  std::vector<AcDbObjectId> linkedColumns() const;
  // Its contents, columns (the groups of DXF's embedded object) and defined height as DXF holds them
  // from R2018 on: columns held as extended data become the embedded object's groups, the linked
  // columns' contents following the first's.
  void dxfColumns(std::u16string& contents, std::u16string& groups, double& definedHeight) const;
};
