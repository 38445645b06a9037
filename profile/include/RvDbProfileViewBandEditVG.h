#pragma once
// RvDbProfileViewBandEditVG: a small entity that draws, under a profile view, a strip in which every
// tangent of one profile is a diagonal grade line (rising, falling or level), each under a marker of
// its own, so that an editing command can pick single grade lines as subentities. It keeps only the
// ids of the view and the profile; all geometry comes from them when it is drawn. The module does not
// register the class at start-up: a module that uses it calls rxInit.
#include <map>

#include "RvDbStyleEntity.h"
#include "dbid.h"
#include "dbsubeid.h"

class AcDbMText;

class RvDbProfileViewBandEditVG : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbProfileViewBandEditVG);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // What a marker drawn in the strip stands for.
  enum MarkerType : Adesk::Int32 { kMarkerGradeLine = 0, kMarkerGradeText = 2 };
  struct GsMarkerData {
    Adesk::Int32 reserved = 0;  // never set by the entity
    Adesk::Int32 type = kMarkerGradeLine;
    Adesk::Int32 gsMarker = 0;
  };
  // The marker of the strip's four sides: picking it names no grade line.
  static constexpr Adesk::Int32 kFrameMarker = -2147483647 - 1;

  RvDbProfileViewBandEditVG();
  ~RvDbProfileViewBandEditVG() override;

  void setData(const AcDbObjectId& viewId, const AcDbObjectId& profileId);
  AcDbObjectId viewId() const;
  AcDbObjectId profileId() const;
  // One entry per marker drawn so far, keyed by the marker; later draws overwrite the entries of the
  // markers they draw again. Not filed.
  const std::map<Adesk::Int32, GsMarkerData>& gsMarkers() const { return mGsMarkers; }

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  // The text's defined width: half the width given; the height is not used.
  static void correctTextSize(AcDbMText* text, double height, double width);

  Adesk::Boolean subWorldDraw(AcGiWorldDraw* worldDraw) override;
  Acad::ErrorStatus subDeleteSubentPaths(const AcDbFullSubentPathArray& paths) override;
  Acad::ErrorStatus subGetGripPointsAtSubentPath(const AcDbFullSubentPath& path, AcDbGripDataPtrArray& grips,
                                                 double curViewUnitSize, int gripSize, const AcGeVector3d& curViewDir,
                                                 int bitflags) const override;
  Acad::ErrorStatus subMoveGripPointsAtSubentPaths(const AcDbFullSubentPathArray& paths,
                                                   const AcDbVoidPtrArray& gripAppData, const AcGeVector3d& offset,
                                                   int bitflags) override;
  Acad::ErrorStatus subGetSubentPathsAtGsMarker(AcDb::SubentType type, Adesk::GsMarker gsMark,
                                                const AcGePoint3d& pickPoint, const AcGeMatrix3d& viewXform,
                                                int& numPaths, AcDbFullSubentPath*& subentPaths, int numInserts,
                                                AcDbObjectId* entAndInsertStack) const override;
  Acad::ErrorStatus subGetGsMarkersAtSubentPath(const AcDbFullSubentPath& path,
                                                AcArray<Adesk::GsMarker>& markers) const override;

private:
  AcDbObjectId mViewId;
  AcDbObjectId mProfileId;
  std::map<Adesk::Int32, GsMarkerData> mGsMarkers;
};
