#pragma once
// RvDbSection: the section object of earlier drawings, one per sample line, holding the points of all
// surfaces of the line together, the surface entries that say which points belong to which surface and
// how it was computed, volume entries and a style set choosing styles by code. The class stays
// registered so that such drawings open, file and save without proxies; the drawing-load pass turns
// every such object into section sources and cross sections. It is not drawn and offers no editing.
//
// The section owns its records and its style set and is their owner object.
#include <memory>
#include <vector>

#include "RvDbSectionStyleSet.h"
#include "RvDbStyleEntity.h"
#include "RvRsSectionPoint.h"
#include "RvRsSectionSurface.h"
#include "RvRsSectionVolume.h"

class RvDbSection : public RvDbStyleEntity {
public:
  ACRX_DECLARE_MEMBERS(RvDbSection);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbSection();
  // The entity and styled fields, then copies of the other's records in its order, the style set, the
  // flag and the id.
  RvDbSection(const RvDbSection& other);
  RvDbSection& operator=(const RvDbSection& other);
  ~RvDbSection() override;

  int pointCount() const;
  // Null outside the list.
  RvRsSectionPoint* pointAt(int index) const;
  // Takes the record and makes the section its owner; false (the caller keeps it) for null.
  bool pointAppend(RvRsSectionPoint* point);
  void pointRemoveAll();
  int surfaceCount() const;
  RvRsSectionSurface* surfaceAt(int index) const;
  bool surfaceAppend(RvRsSectionSurface* surface);
  void surfaceRemoveAll();
  int volumeCount() const;
  RvRsSectionVolume* volumeAt(int index) const;
  bool volumeAppend(RvRsSectionVolume* volume);
  void volumeRemoveAll();
  RvDbSectionStyleSet& styleSet();
  const RvDbSectionStyleSet& styleSet() const;
  bool flag() const;
  void setFlag(bool flag);
  AcDbObjectId linkedId() const;
  void setLinkedId(const AcDbObjectId& id);

  // Raised by the conversion of older drawings while it erases such an object; false at load.
  static bool eraseEnable();
  static void setEraseEnable(bool enable);

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // Version 1 replaces the lists, the style set, the flag and the id; 0 reads nothing more; a newer one
  // gives eMakeMeProxy (301) before anything changes. A damaged record gives the filer's error (or the
  // failing record's) and leaves the section as it was.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

private:
  template <class Record>
  using Records = std::vector<std::unique_ptr<Record>>;
  struct Lists {
    Records<RvRsSectionPoint> points;
    Records<RvRsSectionSurface> surfaces;
    Records<RvRsSectionVolume> volumes;
  };
  static Acad::ErrorStatus readLists(AcDbDwgFiler* filer, Lists& lists);
  void adoptAll();

  Lists mLists;
  RvDbSectionStyleSet mStyleSet;
  bool mFlag = true;
  AcDbObjectId mLinkedId;
};
