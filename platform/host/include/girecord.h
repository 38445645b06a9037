#pragma once
// The recording stand-in of the graphics system. A regeneration draws into an RvGiRecordingContext;
// every primitive lands in an RvGiDisplayList together with the sub-entity traits current at that moment
// and the model transform then in force (its points are stored in world coordinates). Tests read the
// list; the host program turns it into a picture (gisvg.h).
#include <memory>
#include <string>
#include <vector>

#include "acgi.h"

// The traits a primitive was drawn with.
struct RvGiTraits {
  Adesk::UInt16 colorIndex = 256;  // by layer until set
  AcCmEntityColor trueColor;       // the colour as set last (index or true colour)
  bool hasTrueColor = false;       // true when setTrueColor with an RGB colour was the last colour set
  AcDbObjectId layerId;
  AcDbObjectId lineTypeId;
  double lineTypeScale = 1.0;
  AcDb::LineWeight lineWeight = AcDb::kLnWtByLayer;
  AcGiFillType fillType = kAcGiFillNever;
  Adesk::LongPtr selectionMarker = 0;
  double thickness = 0.0;
  Adesk::UInt8 transparencyAlpha = 255;
};

// One recorded primitive. Which fields are filled depends on the kind.
struct RvGiPrimitive {
  enum Kind {
    kPolyline,  // points (a lightweight polyline's arcs tessellated), width
    kPolygon,   // points, closed
    kCircle,    // center, radius, normal
    kArc,       // center, radius, normal, startVector, sweepAngle, arcType
    kText,      // position, normal, direction, height, widthFactor, oblique, text, style
    kShell,     // points (vertices), faceList
    kMesh,      // points (rows x columns), rows, columns
    kXline,     // points: two points on the unbounded line
    kRay,       // points: base point, through point
  };
  // Where the points were given: model space, or for viewport geometry in eye or display coordinates.
  enum Space { kModel, kEye, kDisplay };

  Kind kind = kPolyline;
  Space space = kModel;
  RvGiTraits traits;
  AcGeMatrix3d modelToWorld;  // the model transform in force when drawn
  bool fromViewportDraw = false;
  int nesting = 0;  // depth of nested drawables (0 for the drawable drawn directly)
  // Copies of the clip boundaries in force when the primitive was drawn, the outermost first, and for
  // each the model transform in force when it was pushed: a boundary is given in the model coordinates
  // of the drawable that pushed it (the drawing's coordinates when no transform was pushed).
  std::vector<AcGiClipBoundary> clips;
  std::vector<AcGeMatrix3d> clipModelToWorld;
  // The traits' thickness as a world vector along which the primitive is extruded: along the normal of
  // a circle, an arc or a polyline given one, else along the model's Z axis; zero without thickness.
  AcGeVector3d extrusion{0.0, 0.0, 0.0};

  std::vector<AcGePoint3d> points;
  double width = 0.0;  // width of a lightweight polyline drawn through pline, in drawing units
  Adesk::LongPtr baseSubEntMarker = -1;
  AcGeVector3d polylineNormal;  // zero when none was given

  AcGePoint3d center;
  double radius = 0.0;
  AcGeVector3d normal{0.0, 0.0, 1.0};
  AcGeVector3d startVector{1.0, 0.0, 0.0};  // unit vector from the centre to the start
  double sweepAngle = 0.0;                  // counter-clockwise about the normal
  AcGiArcType arcType = kAcGiArcSimple;

  AcGePoint3d position;
  AcGeVector3d direction{1.0, 0.0, 0.0};
  double height = 0.0;
  double widthFactor = 1.0;
  double oblique = 0.0;
  std::u16string text;
  bool raw = false;
  std::shared_ptr<AcGiTextStyle> style;  // when drawn with a text style

  std::vector<Adesk::Int32> faceList;
  Adesk::UInt32 rows = 0;
  Adesk::UInt32 columns = 0;

  // Points along the primitive in world coordinates: the vertices of polylines, polygons, shells and
  // meshes, and for circles and arcs a tessellation within `deviation` (an arc closed by its type
  // includes the closing points). Text gives its insertion point and the far corner of its box.
  std::vector<AcGePoint3d> outline(double deviation) const;
};

// The outline of a clip boundary in its clip space: its points, or for two the rectangle they are the
// corners of; empty for fewer.
std::vector<AcGePoint2d> rvgiClipOutline(const AcGiClipBoundary& boundary);

// The display list of one regeneration.
class RvGiDisplayList {
public:
  void add(RvGiPrimitive prim);
  // Every clip boundary pushed during the regeneration, in the order pushed (a null push as an empty
  // boundary).
  void addPushedClip(const AcGiClipBoundary& clip) { mPushedClips.push_back(clip); }
  const std::vector<AcGiClipBoundary>& pushedClips() const { return mPushedClips; }
  const std::vector<RvGiPrimitive>& primitives() const { return mPrimitives; }
  size_t size() const { return mPrimitives.size(); }
  const RvGiPrimitive& operator[](size_t i) const { return mPrimitives[i]; }
  void clear() {
    mPrimitives.clear();
    mPushedClips.clear();
  }
  // The plan extents (x and y) of every primitive; false when nothing bounded was drawn.
  bool extents(AcGePoint3d& minPoint, AcGePoint3d& maxPoint) const;

private:
  std::vector<RvGiPrimitive> mPrimitives;
  std::vector<AcGiClipBoundary> mPushedClips;
};

// Settings of a recording regeneration.
struct RvGiRecordingOptions {
  AcGiRegenType regenType = kAcGiStandardDisplay;
  bool dragging = false;
  bool plotGeneration = false;
  AcDbDatabase* database = nullptr;
  Adesk::UInt32 isolines = 4;
  double deviation = 0.01;      // answered by deviation() for every type
  double pixelsPerUnit = 10.0;  // the view's scale, for getNumPixelsInUnitSquare and display coordinates
  double linetypeScaleMultiplier = 1.0;
  Adesk::UInt32 viewportNumber = 2;  // the sequence number of the viewport draw
};

class RvGiRecordingContextImpl;

// A world-draw and a viewport-draw context that record into one display list. Traits and the model
// transform stack are shared by both, and reset for each drawable drawn through `draw`.
class RvGiRecordingContext {
public:
  explicit RvGiRecordingContext(RvGiDisplayList& list, const RvGiRecordingOptions& options = {});
  ~RvGiRecordingContext();
  RvGiRecordingContext(const RvGiRecordingContext&) = delete;
  RvGiRecordingContext& operator=(const RvGiRecordingContext&) = delete;

  AcGiWorldDraw* worldDraw();
  AcGiViewportDraw* viewportDraw();
  // Draws as the host does: the traits start from their defaults and the drawable sets its own into them
  // (setAttributes); then worldDraw, and viewportDraw when worldDraw answered false. A drawable that
  // answers kDrawableIsInvisible is not drawn. Returns worldDraw's answer.
  bool draw(AcGiDrawable* drawable);
  // Asks every later primitive call to answer "abort" (the regeneration was cancelled).
  void setAbort(bool abort);
  // Number of model transforms pushed and not yet popped.
  size_t transformDepth() const;

private:
  std::unique_ptr<RvGiRecordingContextImpl> mImpl;
};

// Regenerates the drawing's model space into `list`, every entity that opens for read in its order, as
// the host does before it draws. eOk, or the status of opening model space.
Acad::ErrorStatus rvgiDrawModelSpace(AcDbDatabase* db, RvGiDisplayList& list, const RvGiRecordingOptions& options = {});
