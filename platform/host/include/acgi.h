#pragma once
// The graphics interface through which drawables draw themselves: the draw contexts handed to
// worldDraw and viewportDraw, their geometry (the primitives), the sub-entity traits that colour and
// layer what follows, and the context of the regeneration. The stand-in behind these interfaces
// records every primitive (girecord.h).
#include "AdAChar.h"
#include "acdb.h"
#include "adesk.h"
#include "dbcolor.h"
#include "dbid.h"
#include "gemat3d.h"
#include "gept2dar.h"
#include "gidrawable.h"
#include "gitextstyle.h"

class AcDbDatabase;
class AcDbPolyline;
struct resbuf;

// Why the drawing is being regenerated.
enum AcGiRegenType {
  eAcGiRegenTypeInvalid = 0,
  kAcGiStandardDisplay = 2,
  kAcGiHideOrShadeCommand,
  kAcGiRenderCommand,
  kAcGiShadedDisplay = kAcGiRenderCommand,
  kAcGiForExplode,
  kAcGiSaveWorldDrawForProxy,
};

enum AcGiFillType {
  kAcGiFillAlways = 1,
  kAcGiFillNever,
};

enum AcGiArcType {
  kAcGiArcSimple = 0,  // the arc alone
  kAcGiArcSector,      // closed through the centre
  kAcGiArcChord,       // closed by its chord
};

enum AcGiOrientationType {
  kAcGiCounterClockwise = -1,
  kAcGiNoOrientation = 0,
  kAcGiClockwise = 1,
};

enum AcGiVisibility {
  kAcGiInvisible = 0,
  kAcGiVisible,
  kAcGiSilhouette,
};

// What a tessellation tolerance is asked for.
enum AcGiDeviationType {
  kAcGiMaxDevForCircle = 0,
  kAcGiMaxDevForCurve,
  kAcGiMaxDevForBoundary,
  kAcGiMaxDevForIsoline,
  kAcGiMaxDevForFacet,
};

// Per-edge data of a shell or mesh. The arrays are the caller's and must outlive the call.
class AcGiEdgeData {
public:
  void setColors(const short* colors) { mColors = colors; }
  void setTrueColors(const AcCmEntityColor* colors) { mTrueColors = colors; }
  void setVisibility(const Adesk::UInt8* visibility) { mVisibility = visibility; }
  void setSelectionMarkers(const Adesk::GsMarker* markers) { mMarkers = markers; }
  const short* colors() const { return mColors; }
  const AcCmEntityColor* trueColors() const { return mTrueColors; }
  const Adesk::UInt8* visibility() const { return mVisibility; }
  const Adesk::GsMarker* selectionMarkers() const { return mMarkers; }

private:
  const short* mColors = nullptr;
  const AcCmEntityColor* mTrueColors = nullptr;
  const Adesk::UInt8* mVisibility = nullptr;
  const Adesk::GsMarker* mMarkers = nullptr;
};

// Per-face data of a shell or mesh. The arrays are the caller's and must outlive the call.
class AcGiFaceData {
public:
  void setColors(const short* colors) { mColors = colors; }
  void setTrueColors(const AcCmEntityColor* colors) { mTrueColors = colors; }
  void setVisibility(const Adesk::UInt8* visibility) { mVisibility = visibility; }
  void setNormals(const AcGeVector3d* normals) { mNormals = normals; }
  void setSelectionMarkers(const Adesk::GsMarker* markers) { mMarkers = markers; }
  const short* colors() const { return mColors; }
  const AcCmEntityColor* trueColors() const { return mTrueColors; }
  const Adesk::UInt8* visibility() const { return mVisibility; }
  const AcGeVector3d* normals() const { return mNormals; }
  const Adesk::GsMarker* selectionMarkers() const { return mMarkers; }

private:
  const short* mColors = nullptr;
  const AcCmEntityColor* mTrueColors = nullptr;
  const Adesk::UInt8* mVisibility = nullptr;
  const AcGeVector3d* mNormals = nullptr;
  const Adesk::GsMarker* mMarkers = nullptr;
};

// Per-vertex data of a shell or mesh.
class AcGiVertexData {
public:
  void setNormals(const AcGeVector3d* normals) { mNormals = normals; }
  void setOrientationFlag(AcGiOrientationType flag) { mOrientation = flag; }
  void setTrueColors(const AcCmEntityColor* colors) { mTrueColors = colors; }
  const AcGeVector3d* normals() const { return mNormals; }
  AcGiOrientationType orientationFlag() const { return mOrientation; }
  const AcCmEntityColor* trueColors() const { return mTrueColors; }

private:
  const AcGeVector3d* mNormals = nullptr;
  AcGiOrientationType mOrientation = kAcGiNoOrientation;
  const AcCmEntityColor* mTrueColors = nullptr;
};

// The properties given to every primitive drawn after they are set, until they are set again.
class AcGiSubEntityTraits {
public:
  virtual ~AcGiSubEntityTraits() = default;

  // Colour index: 0 by block, 1-255 the palette, 256 by layer.
  virtual void setColor(const Adesk::UInt16 color) = 0;
  virtual void setTrueColor(const AcCmEntityColor& color) = 0;
  virtual void setLayer(const AcDbObjectId layerId) = 0;
  virtual void setLineType(const AcDbObjectId linetypeId) = 0;
  virtual void setSelectionMarker(const Adesk::LongPtr markerId) = 0;
  virtual void setFillType(const AcGiFillType fillType) = 0;
  virtual void setLineWeight(const AcDb::LineWeight lw) = 0;
  virtual void setLineTypeScale(double linetypeScale = 1.0) = 0;
  virtual void setThickness(double thickness) = 0;
  // Transparency as an alpha value, 0 clear to 255 opaque.
  virtual void setTransparencyAlpha(Adesk::UInt8 alpha) = 0;

  virtual Adesk::UInt16 color() const = 0;
  virtual AcCmEntityColor trueColor() const = 0;
  virtual AcDbObjectId layerId() const = 0;
  virtual AcDbObjectId lineTypeId() const = 0;
  virtual AcGiFillType fillType() const = 0;
  virtual AcDb::LineWeight lineWeight() const = 0;
  virtual double lineTypeScale() const = 0;
  virtual double thickness() const = 0;
  virtual Adesk::UInt8 transparencyAlpha() const = 0;
};

// A clip boundary pushed around geometry: the outline in the clip plane's coordinates.
struct AcGiClipBoundary {
  AcGeVector3d m_vNormal{0.0, 0.0, 1.0};
  AcGePoint3d m_ptPoint;
  AcGePoint2dArray m_aptPoints;
  AcGeMatrix3d m_xToClipSpace;
  AcGeMatrix3d m_xInverseBlockRefXForm;
  Adesk::Boolean m_bClippingFront = false;
  Adesk::Boolean m_bClippingBack = false;
  double m_dFrontClipZ = 0.0;
  double m_dBackClipZ = 0.0;
  Adesk::Boolean m_bDrawBoundary = false;
};

// The primitives. Each answers true when the drawable should stop drawing (a regeneration was aborted).
class AcGiGeometry {
public:
  virtual ~AcGiGeometry() = default;

  virtual void getModelToWorldTransform(AcGeMatrix3d& xMat) const = 0;
  virtual void getWorldToModelTransform(AcGeMatrix3d& xMat) const = 0;
  // Transforms what follows: by the matrix, or into the plane with this normal (arbitrary axis rule).
  virtual Adesk::Boolean pushModelTransform(const AcGeVector3d& vNormal) = 0;
  virtual Adesk::Boolean pushModelTransform(const AcGeMatrix3d& xMat) = 0;
  virtual Adesk::Boolean popModelTransform() = 0;
  virtual AcGeMatrix3d pushPositionTransform(const AcGePoint3d& position, const AcGePoint2d& offset) {
    return AcGeMatrix3d::kIdentity;
  }

  virtual Adesk::Boolean circle(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal) const = 0;
  virtual Adesk::Boolean circle(const AcGePoint3d& p1, const AcGePoint3d& p2, const AcGePoint3d& p3) const = 0;
  // The arc from startVector (from the centre) turning sweepAngle counter-clockwise about the normal.
  virtual Adesk::Boolean circularArc(const AcGePoint3d& center, const double radius, const AcGeVector3d& normal,
                                     const AcGeVector3d& startVector, const double sweepAngle,
                                     const AcGiArcType arcType = kAcGiArcSimple) const = 0;
  virtual Adesk::Boolean circularArc(const AcGePoint3d& start, const AcGePoint3d& point, const AcGePoint3d& end,
                                     const AcGiArcType arcType = kAcGiArcSimple) const = 0;
  virtual Adesk::Boolean polyline(const Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList,
                                  const AcGeVector3d* pNormal = nullptr,
                                  Adesk::LongPtr lBaseSubEntMarker = -1) const = 0;
  virtual Adesk::Boolean polygon(const Adesk::UInt32 nbPoints, const AcGePoint3d* pVertexList) const = 0;
  virtual Adesk::Boolean mesh(const Adesk::UInt32 rows, const Adesk::UInt32 columns, const AcGePoint3d* pVertexList,
                              const AcGiEdgeData* pEdgeData = nullptr, const AcGiFaceData* pFaceData = nullptr,
                              const AcGiVertexData* pVertexData = nullptr,
                              const bool bAutoGenerateNormals = true) const = 0;
  // faceList: for each face its vertex count n (negative for a hole) followed by n vertex indexes.
  virtual Adesk::Boolean shell(const Adesk::UInt32 nbVertex, const AcGePoint3d* pVertexList,
                               const Adesk::UInt32 faceListSize, const Adesk::Int32* pFaceList,
                               const AcGiEdgeData* pEdgeData = nullptr, const AcGiFaceData* pFaceData = nullptr,
                               const AcGiVertexData* pVertexData = nullptr, const struct resbuf* pResBuf = nullptr,
                               const bool bAutoGenerateNormals = true) const = 0;
  virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                              const double height, const double width, const double oblique,
                              const ACHAR* pMsg) const = 0;
  // length -1: up to the terminating zero. raw: control codes (%%d ...) are not interpreted.
  virtual Adesk::Boolean text(const AcGePoint3d& position, const AcGeVector3d& normal, const AcGeVector3d& direction,
                              const ACHAR* pMsg, const Adesk::Int32 length, const Adesk::Boolean raw,
                              const AcGiTextStyle& pTextStyle) const = 0;
  virtual Adesk::Boolean xline(const AcGePoint3d& p1, const AcGePoint3d& p2) const = 0;
  virtual Adesk::Boolean ray(const AcGePoint3d& basePoint, const AcGePoint3d& throughPoint) const = 0;
  virtual Adesk::Boolean pline(const AcDbPolyline& lwBuf, Adesk::UInt32 fromIndex = 0,
                               Adesk::UInt32 numSegs = 0) const = 0;
  virtual Adesk::Boolean draw(AcGiDrawable* pDrawable) const = 0;
  virtual Adesk::Boolean pushClipBoundary(AcGiClipBoundary* pBoundary) = 0;
  virtual void popClipBoundary() = 0;
  virtual Adesk::Boolean worldLine(const AcGePoint3d pnts[2]) = 0;
};

class AcGiWorldGeometry : public AcGiGeometry {
public:
  virtual void setExtents(AcGePoint3d* pNewExtents) const = 0;
};

class AcGiViewportGeometry : public AcGiGeometry {
public:
  // Polylines and polygons given in eye coordinates and in display coordinates.
  virtual Adesk::Boolean polylineEye(const Adesk::UInt32 nbPoints, const AcGePoint3d* pPoints) const = 0;
  virtual Adesk::Boolean polygonEye(const Adesk::UInt32 nbPoints, const AcGePoint3d* pPoints) const = 0;
  virtual Adesk::Boolean polylineDc(const Adesk::UInt32 nbPoints, const AcGePoint3d* pPoints) const = 0;
  virtual Adesk::Boolean polygonDc(const Adesk::UInt32 nbPoints, const AcGePoint3d* pPoints) const = 0;
};

// The regeneration's surroundings.
class AcGiContext {
public:
  virtual ~AcGiContext() = default;
  virtual Adesk::Boolean isPsOut() const = 0;
  virtual Adesk::Boolean isPlotGeneration() const = 0;
  virtual AcDbDatabase* database() const = 0;
  virtual bool isBoundaryClipping() const = 0;
};

// The view a viewport draw draws into.
class AcGiViewport {
public:
  virtual ~AcGiViewport() = default;
  virtual void getModelToEyeTransform(AcGeMatrix3d& xMat) const = 0;
  virtual void getEyeToModelTransform(AcGeMatrix3d& xMat) const = 0;
  virtual void getWorldToEyeTransform(AcGeMatrix3d& xMat) const = 0;
  virtual void getEyeToWorldTransform(AcGeMatrix3d& xMat) const = 0;
  virtual Adesk::Boolean isPerspective() const = 0;
  // Pixels per drawing unit at the point, in x and y.
  virtual void getNumPixelsInUnitSquare(const AcGePoint3d& givenWorldpt, AcGePoint2d& pixelArea,
                                        bool bUsePerspective = true) const = 0;
  virtual void getCameraLocation(AcGePoint3d& location) const = 0;
  virtual void getCameraTarget(AcGePoint3d& target) const = 0;
  virtual void getCameraUpVector(AcGeVector3d& upVector) const = 0;
  virtual Adesk::ULongPtr viewportId() const = 0;
  virtual Adesk::Int16 acadWindowId() const = 0;
  virtual void getViewportDcCorners(AcGePoint2d& lowerLeft, AcGePoint2d& upperRight) const = 0;
  virtual Adesk::Boolean getFrontAndBackClipValues(Adesk::Boolean& clip_front, Adesk::Boolean& clip_back, double& front,
                                                   double& back) const = 0;
  virtual double linetypeScaleMultiplier() const = 0;
  virtual Adesk::Boolean layerVisible(const AcDbObjectId& idLayer) const = 0;
  virtual AcGeVector3d viewDir() const = 0;
};

// What world and viewport drawing share.
class AcGiCommonDraw {
public:
  virtual ~AcGiCommonDraw() = default;
  virtual AcGiRegenType regenType() const = 0;
  virtual Adesk::Boolean regenAbort() const = 0;
  virtual AcGiSubEntityTraits& subEntityTraits() const = 0;
  virtual AcGiGeometry* rawGeometry() const = 0;
  virtual Adesk::Boolean isDragging() const = 0;
  virtual AcGiContext* context() = 0;
  virtual Adesk::UInt32 numberOfIsolines() const = 0;
  // The largest allowed distance between a curve and its tessellation, in drawing units.
  virtual double deviation(const AcGiDeviationType type, const AcGePoint3d& pt) const = 0;
};

class AcGiWorldDraw : public AcGiCommonDraw {
public:
  virtual AcGiWorldGeometry& geometry() const = 0;
};

class AcGiViewportDraw : public AcGiCommonDraw {
public:
  virtual AcGiViewport& viewport() const = 0;
  virtual AcGiViewportGeometry& geometry() const = 0;
  virtual Adesk::UInt32 sequenceNumber() const = 0;
  virtual Adesk::Boolean isValidId(const Adesk::ULongPtr acadWindowId) const = 0;
  virtual AcDbObjectId viewportObjectId() const = 0;
};

class AcGiDrawableTraits : public AcGiSubEntityTraits {};
