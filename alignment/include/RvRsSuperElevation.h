#pragma once
// RvRsSuperElevation: the superelevation record of an alignment, embedded in it and filed inside the
// alignment's record. It refers back to its alignment, which sets the reference after construction,
// assignment and reading. The record keeps no superelevation data yet: it files its own version only.
#include "RvRsObject.h"
#include "acadstrc.h"

class AcDbDwgFiler;
class RvDbAlignment;

class RvRsSuperElevation : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kVersion = 1;

  explicit RvRsSuperElevation(AcDbObject* owner = nullptr);
  RvRsSuperElevation(const RvRsSuperElevation& other);
  RvRsSuperElevation& operator=(const RvRsSuperElevation& other);
  ~RvRsSuperElevation() override;

  // The alignment the record belongs to (not owned); the assignment keeps the target's own.
  RvDbAlignment* alignment() const { return mAlignment; }
  void setAlignment(RvDbAlignment* alignment) { mAlignment = alignment; }

  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives 301, a damaged record the read error.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  RvDbAlignment* mAlignment = nullptr;
};

// The superelevation design tables of the session; empty until tables are loaded.
class RvAgTableSuperElevationManager {
public:
  RvAgTableSuperElevationManager() = default;
  RvAgTableSuperElevationManager(const RvAgTableSuperElevationManager&) = delete;
  RvAgTableSuperElevationManager& operator=(const RvAgTableSuperElevationManager&) = delete;
  int count() const { return 0; }
};
