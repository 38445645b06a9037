#pragma once
// RvNtNetDrawer: one drawing of a pipe network with two or more vertices, in plan or in 3D. The
// network's 3D form and its parts between the interrupting structures are built once. The cut list
// holds the parameters of the 3D form where the drawn pipe stops and starts again: the outlines of the
// structures, the ends of the network, both sides of each name inscription's gap and the breaks; the
// pipe is drawn between consecutive cuts taken in whole pairs, each piece on the parts it covers.
#include <vector>

#include "RvDb3dPolyline.h"
#include "RvDbNet.h"
#include "dbintar.h"
#include "gedblar.h"

class AcGiWorldDraw;
class AcDbPolyline;
class RvDbSegmentInfo;

class RvNtNetDrawer {
public:
  RvNtNetDrawer(RvDbNet& net, AcGiWorldDraw* draw);
  RvNtNetDrawer(const RvNtNetDrawer&) = delete;
  RvNtNetDrawer& operator=(const RvNtNetDrawer&) = delete;

  void drawPlan();
  void draw3d();

  // A parameter of the 3D form where the drawn pipe stops or starts, made at a structure or an end of
  // the network (where the segments' stored elevations apply) or by a gap or a break.
  struct Cut {
    double param = 0.0;
    bool atStructure = true;
  };
  // A part of the network: its pipe as a 3D polyline and the indexes of its first and last point in
  // the 3D form.
  struct Part {
    RvDb3dPolyline polyline{1.0, 0.0};
    int first = 0;
    int last = 0;
  };
  // A vertex of a piece of pipe: its parameter on its part's polyline and the bulge to the next one.
  struct PieceVertex {
    double param = 0.0;
    double bulge = 0.0;
  };
  // A piece of pipe on one part, between two parameters of the part's polyline.
  struct Stretch {
    const Part* part = nullptr;
    double from = 0.0;
    double to = 0.0;
    bool fromStructure = true;
    bool toStructure = true;
  };

private:
  // The cut list: the parts' ends at the outlines of structures (plan: the crossing farthest from the
  // structure, a structure without crossing that interrupts the pipe at its vertex; 3D: the crossing
  // last at the start, first at the end), then the network's ends where no structure cut.
  void cutAtStructures(bool plan);
  // The cut list sorted, with each break inside the first piece that holds it.
  void sortAndCutAtBreaks();
  // The name inscriptions drawn (the network's, less those too close to wells or to one another),
  // placed on their parts: each leaves a gap of its text's length + 0.3 about its point.
  void placeInscriptions(bool plan);
  void cutGap(const Part& part, double at);
  // The stretches of the pieces between the cuts, in whole pairs.
  std::vector<Stretch> stretches() const;
  // The vertices of a stretch: its ends and the part's whole vertices between them, each with the
  // bulge of its portion of the segment after it.
  static std::vector<PieceVertex> pieceVertices(const Stretch& stretch);

  // Plan: a sub-piece between two piece vertices, as one line or as parallel lines.
  void drawPlanSubPiece(const Stretch& stretch, const PieceVertex& a, const PieceVertex& b);
  void drawPlanLine(AcDbPolyline& line);
  void drawNameInscription(const AcGePoint3d& at, double angle);
  // 3D: the piece's points at their elevations, then cylinders or lines.
  void draw3dStretch(const Stretch& stretch);
  void drawCylinders(const AcGePoint3d& a, const AcGePoint3d& b, const RvDbSegmentInfo* record);
  void draw3dLines(const AcGePoint3d& a, const AcGePoint3d& b, const RvDbSegmentInfo* record);
  void drawViewProfile();
  // The signed offsets, in line spacings, of `count` parallel lines about their axis: even ones for an
  // odd count (the axis among them), odd ones for an even count.
  static std::vector<int> parallelOffsets(int count);
  // More parallel pipes or cables than this are drawn as this many: a count beyond any laid in one
  // trench comes from a damaged drawing, and drawing it would not end.
  static constexpr int kMostParallelLines = 1000;

  double toNetwork(double local) const;
  double toLocal(double param) const;
  // The record of the network segment a stretch of the 3D form between two parameters lies on.
  const RvDbSegmentInfo* segmentOf(double fromLocal, double toLocal) const;
  // The network vertex a point of the 3D form stands for.
  int vertexAt(double local) const;

  RvDbNet& mNet;
  AcGiWorldDraw* mDraw;
  bool mDragging;
  double mScale;
  // Output scale x linetype scale x pipe line width.
  double mScaledWidth;
  RvDb3dPolyline mForm{1.0, 0.0};
  AcDbIntArray mMarks;
  AcDbIntArray mMask;
  std::vector<Part> mParts;
  std::vector<Cut> mCuts;
  // The name inscriptions' text style (the standard one when the network's is missing), its width
  // factor, the gap's length, and the normal of their plane.
  AcDbObjectId mTextStyle;
  double mWidthFactor = 1.0;
  double mGap = 0.0;
  AcGeVector3d mTextNormal{0.0, 0.0, 1.0};
};
