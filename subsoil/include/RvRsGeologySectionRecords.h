#pragma once
// The records of a geological section's topology and of a geology section line's vertices. Section
// records name each other by number, never by pointer or position: a border lists node and stratum
// numbers, a node and a stratum list border numbers. A number is resolved through the owning section,
// inside the record set of the record's own draw mode. The owning object creates, owns, files and frees
// the records.
#include "RvGoTypes.h"
#include "RvRsObject.h"
#include "dbid.h"
#include "geintarr.h"
#include "gepnt2d.h"
#include "gepnt3d.h"

class AcDbDwgFiler;
class RvGoSampleLineLinks;
class RvRsGeologySectionBorder;
class RvRsGeologySectionPoint;
class RvRsGeologySectionStratum;

// What a section record asks of its owning section: the first record of a set with a number; null when
// the set holds none.
class RvGoSectionRecordSets {
public:
  virtual ~RvGoSectionRecordSets() = default;
  virtual RvRsGeologySectionPoint* pointAtNumber(int number, RvGo::SectionDrawMode mode) const = 0;
  virtual RvRsGeologySectionBorder* borderAtNumber(int number, RvGo::SectionDrawMode mode) const = 0;
  virtual RvRsGeologySectionStratum* stratumAtNumber(int number, RvGo::SectionDrawMode mode) const = 0;
};

// The border numbers a node or a stratum lists, without repeats, resolved through the record's owning
// section in the record's own draw mode.
template <class Record>
class RvGoSectionBorderNumbers {
public:
  void borderAppend(const RvRsGeologySectionBorder* border);
  void borderAppend(int number);
  RvRsGeologySectionBorder* borderAt(int index) const;
  int borderNumberAt(int index) const;
  int borderCount() const;
  void borderRemoveAt(int index);
  void borderRemoveAll();
  RvRsGeologySectionBorder* borderFind(int number) const;
  bool borderContains(int number) const;
  void borderRemove(int number);
  AcGeIntArray borderNumbers() const;

protected:
  AcGeIntArray mBorders;

private:
  const Record& record() const { return static_cast<const Record&>(*this); }
  Record& record() { return static_cast<Record&>(*this); }
};

// A vertex of a geology section line: on a borehole, or free at its own plan point and elevation.
class RvRsGeologySamplePoint : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  explicit RvRsGeologySamplePoint(AcDbObject* ownerLine = nullptr);
  RvRsGeologySamplePoint(const RvRsGeologySamplePoint& other);
  ~RvRsGeologySamplePoint() override;
  // Copies the four fields, not the owner.
  RvRsGeologySamplePoint& operator=(const RvRsGeologySamplePoint& other);

  RvGo::SamplePointType type() const;
  void setType(RvGo::SamplePointType type);
  AcDbObjectId boreholeId() const;
  // A point on a borehole rebuilds its line.
  void setBoreholeId(const AcDbObjectId& id);
  AcGePoint2d coordinate() const;
  // A free point (type 1) rebuilds its line; a fixed one (type 2) does not.
  void setCoordinate(const AcGePoint2d& point);
  double elevation() const;
  void setElevation(double value);
  // The borehole's position for type 0 ((-1e20, -1e20, 0) when it does not open), the own plan point
  // and elevation for types 1 and 2.
  AcGePoint3d position() const;
  // The distance along the owner line; -1e20 without a line or when the line cannot tell.
  double station() const;
  RvGoSampleLineLinks* ownerSampleLine() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives 301; version 0 reads nothing; a refused record changes nothing.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  // The filed values, copied and read as one.
  struct Fields {
    Adesk::UInt8 type = RvGo::kSamplePointFree;
    AcDbObjectId boreholeId;
    AcGePoint2d coordinate;
    double elevation = 0.0;
  };
  Fields mFields;
};

// A node of a section: x the station along the section line, y the elevation.
class RvRsGeologySectionPoint : public RvRsObject, public RvGoSectionBorderNumbers<RvRsGeologySectionPoint> {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  enum Type : Adesk::Int32 { kOnBorehole = 0, kFree = 1 };

  explicit RvRsGeologySectionPoint(AcDbObject* ownerSection = nullptr,
                                   RvGo::SectionDrawMode mode = RvGo::kSectionDrawMode0);
  RvRsGeologySectionPoint(const RvRsGeologySectionPoint& other);
  ~RvRsGeologySectionPoint() override;
  RvRsGeologySectionPoint& operator=(const RvRsGeologySectionPoint& other);

  int number() const;
  void setNumber(int number);
  Type type() const;
  void setType(Type type);
  AcGePoint2d position() const;
  void setPosition(const AcGePoint2d& position);
  double station() const;
  void setStation(double station);
  double elevation() const;
  void setElevation(double elevation);
  AcDbObjectId boreholeId() const;
  void setBoreholeId(const AcDbObjectId& id);
  int topElementNumber() const;
  void setTopElementNumber(int number);
  int bottomElementNumber() const;
  void setBottomElementNumber(int number);
  RvGo::SectionDrawMode drawMode() const;
  RvGoSectionRecordSets* ownerSection() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  // The filed values but the border numbers, copied and read as one with them.
  struct Fields {
    Adesk::Int32 number = -1;
    Adesk::Int32 type = kFree;
    AcGePoint2d position;
    AcDbObjectId boreholeId;
    Adesk::Int32 topElement = -1;
    Adesk::Int32 bottomElement = -1;
    Adesk::Int32 drawMode = RvGo::kSectionDrawMode0;
  };
  Fields mFields;
};

// One closed polygon of a section: the node numbers in order (repeats allowed) and the strata using it.
class RvRsGeologySectionBorder : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  explicit RvRsGeologySectionBorder(AcDbObject* ownerSection = nullptr,
                                    RvGo::SectionDrawMode mode = RvGo::kSectionDrawMode0);
  RvRsGeologySectionBorder(const RvRsGeologySectionBorder& other);
  ~RvRsGeologySectionBorder() override;
  RvRsGeologySectionBorder& operator=(const RvRsGeologySectionBorder& other);

  int number() const;
  void setNumber(int number);
  RvGo::SectionDrawMode drawMode() const;
  RvGoSectionRecordSets* ownerSection() const;

  void pointAppend(const RvRsGeologySectionPoint* point);
  void pointAppend(int number);
  RvRsGeologySectionPoint* pointAt(int index) const;
  RvRsGeologySectionPoint* pointAtNumber(int number) const;
  int pointNumberAt(int index) const;
  int pointCount() const;
  void pointRemoveAt(int index);
  void pointRemoveAll();
  // Every occurrence of the node's number.
  void pointRemove(const RvRsGeologySectionPoint* point);
  AcGeIntArray pointNumbers() const;

  void stratumAppend(const RvRsGeologySectionStratum* stratum);
  void stratumAppend(int number);
  RvRsGeologySectionStratum* stratumAt(int index) const;
  int stratumNumberAt(int index) const;
  int stratumCount() const;
  void stratumRemoveAt(int index);
  void stratumRemoveAll();
  // The first occurrence only.
  void stratumRemove(int number);
  RvRsGeologySectionStratum* stratumFind(int number) const;
  bool stratumContains(int number) const;
  AcGeIntArray stratumNumbers() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  // The filed values, copied and read as one.
  struct Fields {
    Adesk::Int32 number = -1;
    AcGeIntArray points;
    AcGeIntArray strata;
    Adesk::Int32 drawMode = RvGo::kSectionDrawMode0;
  };
  Fields mFields;
};

// All polygons of one element: number = the element's 1-based place in the site's list, 0 no element.
class RvRsGeologySectionStratum : public RvRsObject, public RvGoSectionBorderNumbers<RvRsGeologySectionStratum> {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  explicit RvRsGeologySectionStratum(AcDbObject* ownerSection = nullptr,
                                     RvGo::SectionDrawMode mode = RvGo::kSectionDrawMode0);
  RvRsGeologySectionStratum(const RvRsGeologySectionStratum& other);
  ~RvRsGeologySectionStratum() override;
  RvRsGeologySectionStratum& operator=(const RvRsGeologySectionStratum& other);

  int number() const;
  void setNumber(int number);
  AcDbObjectId elementId() const;
  void setElementId(const AcDbObjectId& id);
  RvGo::SectionDrawMode drawMode() const;
  RvGoSectionRecordSets* ownerSection() const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  // The filed values but the border numbers, copied and read as one with them.
  struct Fields {
    Adesk::Int32 number = -1;
    AcDbObjectId elementId;
    Adesk::Int32 drawMode = RvGo::kSectionDrawMode0;
  };
  Fields mFields;
};
