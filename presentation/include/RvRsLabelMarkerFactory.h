#pragma once
// RvRsLabelMarkerFactory: hands out marker numbers and keeps a small record of data for each number.
// Copying a factory never copies its markers.
#include <cstdint>
#include <unordered_map>

#include "RvRsObject.h"
#include "dbfiler.h"

struct RvStLabelMarkerData {
  Adesk::Int32 marker = 0;
  Adesk::Int32 data1 = 0;
  Adesk::Int32 data2 = 0;
  Adesk::Int32 data3 = 0;
  double value = 0.0;
};

class RvRsLabelMarkerFactory : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;
  static constexpr Adesk::Int32 kFirstMarker = INT32_MIN;
  static constexpr size_t kNewTableBuckets = 100000;

  explicit RvRsLabelMarkerFactory(AcDbObject* owner = nullptr);
  RvRsLabelMarkerFactory(const RvRsLabelMarkerFactory& other);
  ~RvRsLabelMarkerFactory() override;
  // Assigns the record base only.
  RvRsLabelMarkerFactory& operator=(const RvRsLabelMarkerFactory& other);

  // The next number, then one more; after the largest number it starts again at the smallest.
  Adesk::Int32 nextMarker();
  // Stores the record under its marker (replacing one of that number) and moves the next marker past it.
  void append(const RvStLabelMarkerData& data);
  bool contains(Adesk::Int32 marker) const;
  bool find(Adesk::Int32 marker, RvStLabelMarkerData& data) const;
  RvStLabelMarkerData& operator[](Adesk::Int32 marker);
  void removeAll();
  int count() const { return static_cast<int>(mMarkers.size()); }
  size_t bucketCount() const { return mMarkers.bucket_count(); }

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A damaged record leaves the factory as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  std::unordered_map<Adesk::Int32, RvStLabelMarkerData> mMarkers;
  Adesk::Int32 mNextMarker = kFirstMarker;
};
