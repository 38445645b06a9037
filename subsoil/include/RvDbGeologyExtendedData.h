#pragma once
// RvDbGeologyExtendedData ("Геологические данные"): ties the geology of one cut to the object the cut
// runs along (its sample object: a geology section line, an alignment or a section sample line). It lists
// the site's boreholes the geological section passes through, in their order along the sample object,
// names the site, the section built from them and the source of the ground profile, and answers the
// station, offset and ground questions of the section, its drawing, labels and bands. It draws nothing.
#include "RvDbStyleEntity.h"
#include "RvGoModelLinks.h"
#include "dbidar.h"
#include "gepnt2d.h"
#include "gept2dar.h"
#include "gepnt3d.h"

class AcDbEntity;

class RvDbGeologyExtendedData : public RvDbStyleEntity, public RvGoExtendedDataLinks {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyExtendedData);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  // The kind of the sample object, decided by its exact class (a derived class is none of them).
  enum SampleObjectType : Adesk::Int32 {
    kSampleNone = -1,
    kSampleGeologyLine = 0,
    kSampleAlignment = 1,
    kSampleSectionLine = 2,
  };

  RvDbGeologyExtendedData();
  // Stores both ids and takes the kind from the sample object's class (-1 when it does not open).
  RvDbGeologyExtendedData(const AcDbObjectId& siteId, const AcDbObjectId& sampleObjectId);
  RvDbGeologyExtendedData(const RvDbGeologyExtendedData& other);
  ~RvDbGeologyExtendedData() override;
  RvDbGeologyExtendedData& operator=(const RvDbGeologyExtendedData& other);
  Acad::ErrorStatus copyFrom(const AcRxObject* other) override;
  AcRxObject* clone() const override;

  CString objectTypeName() const override;

  // The kind of an object by its exact class.
  static SampleObjectType sampleObjectTypeOf(const AcDbObject* object);

  // Once in the drawing: enters the data in its site's list and becomes the sample object's geology data.
  void updateReferences();

  AcDbObjectId geologySiteId() const;
  AcDbObjectId sectionId() const;
  void setSecionId(const AcDbObjectId& id);
  SampleObjectType sampleObjectType() const;
  AcDbObjectId sampleObjectId() const;
  CString surfaceName() const;
  void setSurfaceName(const CString& name);
  AcDbObjectId alignmentProfileId() const;
  void setAlignmentProfileId(const AcDbObjectId& id);
  bool isNeedRecalculateSection() const;
  void setIsNeedRecalculateSection(bool flag) override;
  // The sample object opened for read (the caller closes it); null when it does not open.
  AcDbEntity* sampleObject() const;

  // ---- boreholes, in order along the sample object ----
  int boreholeCount() const;
  // Null for an index outside the list.
  AcDbObjectId boreholeId(int index) const;
  // An index outside the list changes nothing.
  void boreholeSetAt(int index, const AcDbObjectId& id);
  // Appends at the end; a borehole listed already is listed again.
  void boreholeAppend(const AcDbObjectId& id);
  void boreholeAppend(const AcDbObjectIdArray& ids);
  int boreholeFind(const AcDbObjectId& id) const;
  bool boreholeContains(const AcDbObjectId& id) const override;
  void boreholeRemove(const AcDbObjectId& id) override;
  void boreholeRemoveAt(int index);
  void boreholeRemoveAll();
  AcDbObjectIdArray boreholeObjectIdArray() const;

  // ---- geometry along the sample object ----
  // (station, offset) of a plan point; (-1e20, -1e20) when the sample object does not open, (0, 0) for
  // a kind without a plan.
  AcGePoint2d stationOffset(const AcGePoint2d& point) const;
  void stationOffset(const AcGePoint2d& point, double& station, double& offset) const;
  AcGePoint2d pointLocation(double station, double offset) const;
  AcGePoint2d pointLocation(const AcGePoint2d& stationAndOffset) const;
  // The borehole's plan point with the ground elevation at its station (its mouth elevation when the
  // ground profile does not reach it or `planOnly`); (-1e20, -1e20, 0) for an index outside the list or
  // a borehole that does not open.
  AcGePoint3d boreholePosition(int index, int planOnly) const;
  double boreholeElevation(int index, int planOnly) const;
  double boreholeStation(int index) const;
  // The ground profile as (station, elevation) points; false when the sample object does not open or the
  // surface profile of a geology section line cannot be had.
  bool getSectionProfile(AcGePoint2dArray& points) const;
  // The ground profile's elevation at the station, linearly interpolated; -1e20 outside the profile or
  // without one.
  double elevationAt(double station) const;
  // The views that show the sample object; whether there is at least one.
  bool sampleObjectViewArray(AcDbObjectIdArray& ids) const;
  // "?????" when the sample object does not open or is of no known kind.
  CString sampleObjectName() const;
  CString sampleObjectDescription() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Versions 0 and 1; a newer one gives 301 and leaves the data's own fields as they were; a refused
  // record changes nothing.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  // Takes the data out of its site's list and the back reference of an alignment or a section sample
  // line (unless that object erases it), then erases its section.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  // The first ground elevation at the station along the profile points; false outside them.
  static bool profileElevation(const AcGePoint2dArray& points, double station, double& elevation);

  SampleObjectType mSampleObjectType = kSampleNone;
  AcDbObjectId mSiteId;
  AcDbObjectIdArray mBoreholes;
  AcDbObjectId mSectionId;
  AcDbObjectId mSampleObjectId;
  CString mSurfaceName;
  AcDbObjectId mAlignmentProfileId;
  bool mNeedRecalculate = false;
};
