#pragma once
// Projections onto cross sections: an object that does not belong to the section model (a point, a
// block, a polyline, a line, an arc, a pipe network ...) shown where it crosses a sample line, as points
// in the line's section coordinates (x the offset from the alignment crossing, y the elevation). What is
// projected and how its elevations are found is the projection's own source record. Every sample line
// owns one set of projections, files it inside its record and hands it to the product's commands,
// which create and recompute the projections.
#include "RvRsObject.h"
#include "RvRsProjectionSource.h"
#include "acadstrc.h"
#include "acarray.h"
#include "afxstr.h"
#include "dbid.h"
#include "gept2dar.h"
#include "gevec2d.h"

class AcDbDwgFiler;
class AcGiWorldDraw;
class COleVariant;
class RvDbLabelStyle;
class RvDbSampleLine;
class RvDbSectionView;
class RvRsLabelEntity;
class RvRsSectionViewProjection;
class RvStValue;

namespace RvSt {
// The kind of a projection: stored and filed only, its values are given by the product's commands.
enum ProjectionType : Adesk::Int8 {
  kProjectionTypeNone = 0,
};
}  // namespace RvSt

class RvRsProjectionSection : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // The source is copied when one is given, else a default one is made; both belong to the owner.
  explicit RvRsProjectionSection(const RvRsProjectionSource* source = nullptr, AcDbObject* owner = nullptr);
  // A copy without owner.
  RvRsProjectionSection(const RvRsProjectionSection& other);
  // Copies the names, the kind, the points, the visibility, the style ids and the source's contents;
  // the owner stays.
  RvRsProjectionSection& operator=(const RvRsProjectionSection& other);
  ~RvRsProjectionSection() override;

  CString name() const;
  // False, the name unchanged, for an empty name, the current name in any letter case, or a name the
  // owner line's projection set already holds (without regard to case).
  bool setName(const CString& name);
  CString description() const;
  void setDescription(const CString& text);
  RvSt::ProjectionType type() const;
  void setType(RvSt::ProjectionType type);
  bool visibility() const;
  void setVisibility(bool visible);
  AcDbObjectId styleId() const;
  void setStyleId(const AcDbObjectId& id);
  AcDbObjectId pointLabelStyleId() const;
  void setPointLabelStyleId(const AcDbObjectId& id);
  AcDbObjectId segmentLabelStyleId() const;
  void setSegmentLabelStyleId(const AcDbObjectId& id);

  // The (offset, elevation) points. An index outside 0 .. pointCount - 1 is refused: no point
  // (-1e20, -1e20) is given, nothing is changed.
  int pointCount() const;
  AcGePoint2d pointAt(int index) const;
  void setPointAt(int index, const AcGePoint2d& point);
  void appendPoint(const AcGePoint2d& point);
  void removePointAt(int index);
  void removePointALL();

  // The points where the source's entity crosses the owner line, their elevations by the source's
  // rule; the points of kind 0 (no entity) are left as they are. False without owner, when the entity
  // does not open (the points unchanged) and when no point results.
  bool updateProjection();
  // Takes the names, the entity, the rule and the semantic data of a per-view projection, its point and
  // its label style; then updateProjection.
  bool setFromOldProjection(const RvRsSectionViewProjection* old);

  RvRsProjectionSource& source();
  const RvRsProjectionSource& source() const;
  // The owner as a sample line; null without one.
  RvDbSampleLine* ownerSampleLine() const;

  // Gives the projection and its source the owner.
  void setOwnerDbObject(AcDbObject* owner) override;
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version is refused with eMakeMeProxy (301); a refused read leaves the projection as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  CString mName;
  CString mDescription;
  RvSt::ProjectionType mType = RvSt::kProjectionTypeNone;
  AcGePoint2dArray mPoints;
  bool mVisibility = true;
  AcDbObjectId mStyleId;
  AcDbObjectId mPointLabelStyleId;
  AcDbObjectId mSegmentLabelStyleId;
  RvRsProjectionSource mSource;
};

// The ordered projections of one sample line, owned by the set.
class RvRsProjectionSectionSet : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvRsProjectionSectionSet(AcDbObject* owner = nullptr);
  // A copy without owner.
  RvRsProjectionSectionSet(const RvRsProjectionSectionSet& other);
  // Deletes the own projections, then appends a copy of each of the other's; the owner stays.
  RvRsProjectionSectionSet& operator=(const RvRsProjectionSectionSet& other);
  ~RvRsProjectionSectionSet() override;

  int count() const;
  // The projection at an index in 0 .. count - 1; null for any other index.
  RvRsProjectionSection* at(int index) const;
  // Whether a projection carries the name, without regard to case; false for an empty name.
  bool contains(const CString& name) const;
  // Takes the projection over and gives it the set's owner.
  void append(RvRsProjectionSection* projection);
  // Deletes the projection at an index in 0 .. count - 1; any other index changes nothing.
  void removeAt(int index);
  void removeAll();
  // The name itself when free, else the first free name " (n)", n from 1 to 999999.
  CString nextName(const CString& name) const;
  // The set belongs to a sample line, never to a view: always null.
  RvDbSectionView* ownerView() const;
  // updateProjection of every projection in order; each works on its own owner line.
  void updateProjections(const RvDbSampleLine* sampleLine = nullptr, const RvDbSectionView* view = nullptr);

  // ---- labels ----
  // What the label callbacks answer from while the labels are drawn: a local of the draw, to which the
  // callbacks are bound; no view, no projection and the point (-1e20, -1e20) before it is filled.
  struct LayoutData {
    RvDbSectionView* view = nullptr;
    const RvRsProjectionSection* projection = nullptr;
    AcGePoint2d point{-1e20, -1e20};
  };
  // A label of every point inside the view of every visible projection whose point label style opens.
  void generateProjections(AcGiWorldDraw* worldDraw, RvDbSectionView* view);
  // The callbacks unbound: nothing is drawn until the drawing binds them to its context.
  static void connectToLabelStyleProjection(RvDbLabelStyle* style);
  static void disconnectFromLabelStyle(RvDbLabelStyle* style);
  // The callbacks: 1 for the names and codes of the projection labels, 0 (untouched) for others.
  static int layout_FeatureGetValue(const LayoutData* context, const CString& name, COleVariant& value,
                                    const RvStValue* format);
  static int layout_FeatureGetLocation(const LayoutData* context, unsigned int code, AcGePoint2d& point,
                                       const RvRsLabelEntity* component);
  static int layout_FeatureGetDirection(const LayoutData* context, AcGeVector2d& direction);

  void setOwnerDbObject(AcDbObject* owner) override;
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version is refused with eMakeMeProxy (301). A projection that does not read refuses the set,
  // which is then left as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  AcArray<RvRsProjectionSection*> mProjections;
};
