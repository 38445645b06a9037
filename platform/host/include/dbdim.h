#pragma once
// Dimensions: the aligned, rotated and radial dimension entities, as grips show them (dynamic
// dimensions) and as drawings keep them. Each measures its own geometry, draws its dimension line,
// extension lines and text, and files its fields.
//
// The text shown: the dimension text as set, where "<>" stands for the measurement; an empty text is the
// measurement alone; a single space shows no text. The measurement is written with the linear
// precision (LUPREC) and the text is as high as TEXTSIZE, both of the dimension's database (the working
// database for a dimension outside one). The text runs along the dimension line; a text rotation other
// than 0 turns it to that angle from the X axis instead.
//
// Each dimension carries its own copy of the boolean dimension variables it draws by (all off when
// new): DIMSE1 and DIMSE2 suppress the first and second extension line, DIMSD1 and DIMSD2 the half of
// the dimension line from the first (second) extension line to its middle. A text wider than the
// distance between the extension lines is put beyond the second one unless DIMTIX keeps it inside; the
// dimension line between the extension lines is then left out unless DIMTOFL forces it.
#include <initializer_list>
#include <string>
#include <vector>

#include "dbmain.h"

struct resbuf;

class AcDbDimension : public AcDbEntity {
public:
  ACRX_DECLARE_MEMBERS(AcDbDimension);
  ~AcDbDimension() override;

  AcGePoint3d textPosition() const;
  Acad::ErrorStatus setTextPosition(const AcGePoint3d& point);
  // Whether the text sits where the dimension puts it (true until setTextPosition).
  bool isUsingDefaultTextPosition() const;
  Acad::ErrorStatus useDefaultTextPosition();
  AcGeVector3d normal() const;
  Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
  double elevation() const;
  Acad::ErrorStatus setElevation(double elevation);
  // The text as set, as a new text the caller frees (acutDelString).
  ACHAR* dimensionText() const;
  Acad::ErrorStatus setDimensionText(const ACHAR* text);
  double textRotation() const;
  Acad::ErrorStatus setTextRotation(double angle);
  AcDbObjectId dimensionStyle() const;
  Acad::ErrorStatus setDimensionStyle(const AcDbObjectId& style);
  bool isDynamicDimension() const;
  Acad::ErrorStatus setDynamicDimension(bool on);
  // The direction the dimension takes as horizontal, an angle from the X axis of its plane. Kept and
  // filed; the stand-in has no horizontal-text placement that would use it.
  double horizontalRotation() const;
  Acad::ErrorStatus setHorizontalRotation(double angle);
  bool dimse1() const;
  Acad::ErrorStatus setDimse1(bool on);
  bool dimse2() const;
  Acad::ErrorStatus setDimse2(bool on);
  bool dimsd1() const;
  Acad::ErrorStatus setDimsd1(bool on);
  bool dimsd2() const;
  Acad::ErrorStatus setDimsd2(bool on);
  bool dimtix() const;
  Acad::ErrorStatus setDimtix(bool on);
  bool dimtofl() const;
  Acad::ErrorStatus setDimtofl(bool on);
  // The measured value: a length, or the radius.
  Acad::ErrorStatus measurement(double& value) const;
  // The text as it is drawn.
  std::u16string displayedText() const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  AcDbDimension();
  // DXF: the dimension of DXF files (DIMENSION), whose anonymous block draws it for other readers
  // (the drawing's DXF writer makes that block and names it to the dimension), and every field after
  // each class's groups as the drawing file holds them. The groups of the dimension subclass: 2 the
  // block, 10 the definition point, 11 the text's middle, 70 the kind (0 rotated, 1 aligned, 2 angular by
  // two lines, 3 diameter, 4 radius, 5 angular by three points, 6 ordinate (64: of X), 8 arc length; 32
  // drawn by its block, 128 the text where it was put), 1 the text, 53 its rotation, 51 the horizontal
  // direction, 210 the normal, 3 the style. The subclass's other groups of a file (the text's attachment
  // 71, its line spacing, the measurement its writer showed) are kept as read and written back. A text
  // middle of a file is written back as read while the dimension is as it was read.
  Acad::ErrorStatus dxfOutDimension(AcDbDxfFiler* filer, Adesk::Int16 kind, const AcGePoint3d& definition) const;
  // Reads them (a file's dimension without the fields); `definition` the definition point, `flags`
  // (where asked for) group 70.
  Acad::ErrorStatus dxfInDimension(AcDbDxfFiler* filer, AcGePoint3d& definition, Adesk::Int16* flags = nullptr);
  virtual double measure() const = 0;
  // Whether the measurement is an angle (in radians, shown in degrees with the angular precision).
  virtual bool measuresAngle() const { return false; }
  // Where the text goes when no position is set.
  virtual AcGePoint3d defaultTextPosition() const = 0;
  // Draws the text at its position, along the direction.
  void drawText(AcGiWorldDraw* mode, const AcGeVector3d& direction) const;
  // Draws the dimension by the block its outside file drew it by, while it is as it was read; false,
  // drawing nothing, when it has none or has changed since.
  bool drawPicture(AcGiWorldDraw* mode) const;
  // The width the shown text takes at the database's text size.
  double displayedTextWidth() const;
  double displayedTextHeight() const;
  Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& xform) override;
  virtual void transformPoints(const AcGeMatrix3d& xform) = 0;

private:
  AcGePoint3d mTextPosition;
  bool mDefaultTextPosition = true;
  AcGeVector3d mNormal = AcGeVector3d(0, 0, 1);
  double mElevation = 0;
  std::u16string mText;
  double mTextRotation = 0;
  AcDbObjectId mStyle;
  // The groups of the dimension subclass of a file that the host does not use, as read (filed from
  // version 3 on, which is written only for a dimension that has any).
  resbuf* mKeptGroups = nullptr;
  // The block its file drew it by, as its drawing file gave it (version 3: saved while the block drew it).
  AcDbObjectId mFiledPicture;
  friend void rvdbNoteFilePictures(AcDbDatabase& db);
  bool mDynamic = false;
  double mHorizontalRotation = 0;
  // The boolean dimension variables of this dimension.
  struct Switches {
    bool dimse1 = false;
    bool dimse2 = false;
    bool dimsd1 = false;
    bool dimsd2 = false;
    bool dimtix = false;
    bool dimtofl = false;
  };
  Switches mSwitches;
};

// The distance between two points, measured along the line through them; the dimension line runs
// parallel to that line through the dimension line point.
class AcDbAlignedDimension : public AcDbDimension {
public:
  ACRX_DECLARE_MEMBERS(AcDbAlignedDimension);
  AcDbAlignedDimension();
  AcDbAlignedDimension(const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point, const AcGePoint3d& dimLinePoint,
                       const ACHAR* dimText = nullptr, const AcDbObjectId& dimStyle = AcDbObjectId::kNull);
  AcGePoint3d xLine1Point() const;
  Acad::ErrorStatus setXLine1Point(const AcGePoint3d& point);
  AcGePoint3d xLine2Point() const;
  Acad::ErrorStatus setXLine2Point(const AcGePoint3d& point);
  AcGePoint3d dimLinePoint() const;
  Acad::ErrorStatus setDimLinePoint(const AcGePoint3d& point);
  double oblique() const;
  Acad::ErrorStatus setOblique(double angle);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // 13 and 14 the points of the extension lines, 52 the obliquing (a rotated dimension adds its own
  // subclass with 50 the rotation).
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  // The groups of the aligned subclass after the dimension's, and their reader; the rotation of a
  // rotated dimension (50) is among them, where DXF readers look for it.
  Acad::ErrorStatus dxfOutAligned(AcDbDxfFiler* filer, Adesk::Int16 kind, const double* rotation = nullptr) const;
  Acad::ErrorStatus dxfInAligned(AcDbDxfFiler* filer, double* rotation = nullptr);
  // The unit direction the distance is measured along.
  virtual AcGeVector3d measureDirection() const;
  double measure() const override;
  AcGePoint3d defaultTextPosition() const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  void transformPoints(const AcGeMatrix3d& xform) override;
  // The feet of the extension lines on the dimension line.
  void dimensionLine(AcGePoint3d& from, AcGePoint3d& to) const;
  // Whether the text goes beyond the second extension line: at its default place, too wide for the
  // space between the feet, and not kept inside by DIMTIX.
  bool textGoesOutside() const;

private:
  AcGePoint3d mXLine1, mXLine2, mDimLine;
  double mOblique = 0;
};

// The distance between two points measured along a direction at `rotation` to the X axis.
class AcDbRotatedDimension : public AcDbAlignedDimension {
public:
  ACRX_DECLARE_MEMBERS(AcDbRotatedDimension);
  AcDbRotatedDimension();
  AcDbRotatedDimension(double rotation, const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                       const AcGePoint3d& dimLinePoint, const ACHAR* dimText = nullptr,
                       const AcDbObjectId& dimStyle = AcDbObjectId::kNull);
  double rotation() const;
  Acad::ErrorStatus setRotation(double angle);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  AcGeVector3d measureDirection() const override;
  void transformPoints(const AcGeMatrix3d& xform) override;

private:
  double mRotation = 0;
};

// A dimension of a circle or arc to a point of it (the chord point) from the point behind it (the
// centre, or the far chord point across it), with a leader beyond the chord point where the text goes:
// what the radial and the diametric dimension share (the stand-in's own base, not a run-time class).
class RvDbChordDimension : public AcDbDimension {
public:
  AcGePoint3d chordPoint() const;
  Acad::ErrorStatus setChordPoint(const AcGePoint3d& point);
  double leaderLength() const;
  Acad::ErrorStatus setLeaderLength(double length);

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // 10 the point behind, 15 the chord point, 40 the leader's length, under the class's marker (its name).
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  // `chordFiledFirst`: drawing files hold the chord point before the point behind it.
  RvDbChordDimension(bool chordFiledFirst, const AcGePoint3d& behind, const AcGePoint3d& chord, double leaderLength);
  AcGePoint3d behind() const;
  Acad::ErrorStatus setBehind(const AcGePoint3d& point);
  // The distance from the point behind to the chord point.
  double measure() const override;
  AcGePoint3d defaultTextPosition() const override;
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) override;
  void transformPoints(const AcGeMatrix3d& xform) override;

private:
  bool mChordFirst;
  AcGePoint3d mBehind, mChord;
  double mLeader = 0;
};

// The radius of a circle or arc: from its centre to the chord point, with a leader beyond it.
class AcDbRadialDimension : public RvDbChordDimension {
public:
  ACRX_DECLARE_MEMBERS(AcDbRadialDimension);
  AcDbRadialDimension();
  AcDbRadialDimension(const AcGePoint3d& center, const AcGePoint3d& chordPoint, double leaderLength,
                      const ACHAR* dimText = nullptr, const AcDbObjectId& dimStyle = AcDbObjectId::kNull);
  AcGePoint3d center() const;
  Acad::ErrorStatus setCenter(const AcGePoint3d& point);
};

// The diameter of a circle or arc: between two points of it across its centre (the chord point, where
// the leader goes out, and the far chord point), with a leader beyond the chord point.
class AcDbDiametricDimension : public RvDbChordDimension {
public:
  ACRX_DECLARE_MEMBERS(AcDbDiametricDimension);
  AcDbDiametricDimension();
  AcDbDiametricDimension(const AcGePoint3d& chordPoint, const AcGePoint3d& farChordPoint, double leaderLength,
                         const ACHAR* dimText = nullptr, const AcDbObjectId& dimStyle = AcDbObjectId::kNull);
  AcGePoint3d farChordPoint() const;
  Acad::ErrorStatus setFarChordPoint(const AcGePoint3d& point);
};

// The dimensions that outside files draw by their blocks and the host by its own geometry once they
// have changed (angles, ordinates and arc lengths), what they share (the stand-in's own base, not a
// run-time class): their points, filed, written to DXF by their group codes and transformed alike.
class RvDbBlockDrawnDimension : public AcDbDimension {
public:
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Under the class's subclass marker (its name) each point by its code (the one of code 10 is the
  // dimension's definition point).
  Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) override;
  Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const override;

protected:
  // The points' group codes, in the order of the points.
  RvDbBlockDrawnDimension(std::initializer_list<int> codes);
  const AcGePoint3d& point(size_t index) const { return mPoints[index]; }
  // A point as the kinds' getters give it, the object open to read.
  AcGePoint3d pointForRead(size_t index) const {
    assertReadEnabled();
    return mPoints[index];
  }
  void assignPoints(std::initializer_list<AcGePoint3d> points);
  // The kind's own geometry, drawn once its file's block no longer draws it.
  virtual void drawOwn(AcGiWorldDraw* mode) const = 0;
  // What a kind files besides its points: before them and after them (the same in and out).
  virtual void dwgFileExtra(AcDbDwgFiler* filer, bool beforePoints) const {}
  virtual void dwgReadExtra(AcDbDwgFiler* filer, bool beforePoints) {}
  // Its other DXF groups after the points, and their reader; the flags of group 70 beyond the kind.
  virtual void dxfOutExtra(AcDbDxfFiler* filer) const {}
  virtual void dxfInExtra(const resbuf& rb) {}
  virtual Adesk::Int16 kindFlags() const { return 0; }
  virtual void setKindFlags(Adesk::Int16 flags) {}
  Adesk::Boolean subWorldDraw(AcGiWorldDraw* mode) final;
  void transformPoints(const AcGeMatrix3d& xform) final;

private:
  std::vector<AcGePoint3d> mPoints;
  std::vector<int> mCodes;
};

// The angle between two lines (the first from xLine1Start to xLine1End, the second from xLine2Start to
// xLine2End) about their crossing, on the side of the arc point, where the dimension's arc runs. DXF:
// 13 and 14 the first line, 15 and 10 the second, 16 the arc point.
class AcDb2LineAngularDimension : public RvDbBlockDrawnDimension {
public:
  ACRX_DECLARE_MEMBERS(AcDb2LineAngularDimension);
  AcDb2LineAngularDimension();
  AcGePoint3d xLine1Start() const;
  AcGePoint3d xLine1End() const;
  AcGePoint3d xLine2Start() const;
  AcGePoint3d xLine2End() const;
  AcGePoint3d arcPoint() const;
  Acad::ErrorStatus setLines(const AcGePoint3d& xLine1Start, const AcGePoint3d& xLine1End,
                             const AcGePoint3d& xLine2Start, const AcGePoint3d& xLine2End);
  Acad::ErrorStatus setArcPoint(const AcGePoint3d& point);

protected:
  double measure() const override;
  bool measuresAngle() const override { return true; }
  AcGePoint3d defaultTextPosition() const override;
  void drawOwn(AcGiWorldDraw* mode) const override;
};

// Of a centre and two points (the ends of the extension lines) with the arc point: the angle at the
// centre between the points, on the side of the arc point, and the length of the arc through them.
// DXF: 15 the centre, 13 and 14 the points, 10 the arc point.
class RvDbArcSectorDimension : public RvDbBlockDrawnDimension {
public:
  AcGePoint3d centerPoint() const;
  AcGePoint3d xLine1Point() const;
  AcGePoint3d xLine2Point() const;
  AcGePoint3d arcPoint() const;
  Acad::ErrorStatus setPoints(const AcGePoint3d& center, const AcGePoint3d& xLine1Point, const AcGePoint3d& xLine2Point,
                              const AcGePoint3d& arcPoint);

protected:
  using RvDbBlockDrawnDimension::RvDbBlockDrawnDimension;
  // The angle.
  double measure() const override;
  AcGePoint3d defaultTextPosition() const override;
  void drawOwn(AcGiWorldDraw* mode) const override;
};

// The angle at a centre between two points, on the side of the arc point (16 the text's point as a
// file gives it).
class AcDb3PointAngularDimension : public RvDbArcSectorDimension {
public:
  ACRX_DECLARE_MEMBERS(AcDb3PointAngularDimension);
  AcDb3PointAngularDimension();

protected:
  bool measuresAngle() const override { return true; }
};

// The X (or Y) distance of a feature from the origin, shown at the end of a leader from the feature.
// DXF: 10 the origin, 13 the feature, 14 the leader's end; the X axis by the kind's flag 64.
class AcDbOrdinateDimension : public RvDbBlockDrawnDimension {
public:
  ACRX_DECLARE_MEMBERS(AcDbOrdinateDimension);
  AcDbOrdinateDimension();
  bool isUsingXAxis() const;
  AcGePoint3d origin() const;
  AcGePoint3d definingPoint() const;
  AcGePoint3d leaderEndPoint() const;
  Acad::ErrorStatus setPoints(bool usingXAxis, const AcGePoint3d& origin, const AcGePoint3d& definingPoint,
                              const AcGePoint3d& leaderEndPoint);

protected:
  double measure() const override;
  AcGePoint3d defaultTextPosition() const override;
  void drawOwn(AcGiWorldDraw* mode) const override;
  void dwgFileExtra(AcDbDwgFiler* filer, bool beforePoints) const override;
  void dwgReadExtra(AcDbDwgFiler* filer, bool beforePoints) override;
  Adesk::Int16 kindFlags() const override;
  void setKindFlags(Adesk::Int16 flags) override;

private:
  bool mXAxis = true;
};

// The length of an arc about its centre between two points of it, the dimension's arc through the arc
// point (ARC_DIMENSION). DXF: 16 and 17 the leader's points, 40 and 41 the arc's start and end
// parameters, 70 partial, 71 with a leader.
class AcDbArcDimension : public RvDbArcSectorDimension {
public:
  ACRX_DECLARE_MEMBERS(AcDbArcDimension);
  AcDbArcDimension();

protected:
  double measure() const override;
  void dwgFileExtra(AcDbDwgFiler* filer, bool beforePoints) const override;
  void dwgReadExtra(AcDbDwgFiler* filer, bool beforePoints) override;
  void dxfOutExtra(AcDbDxfFiler* filer) const override;
  void dxfInExtra(const resbuf& rb) override;

private:
  double mStartParam = 0, mEndParam = 0;
  Adesk::Int16 mPartial = 0, mHasLeader = 0;
};
