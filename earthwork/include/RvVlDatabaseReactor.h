#pragma once
// RvVlDatabaseReactor: attaches every appended material section to its sample line, and redraws the
// material sections of a sample line when one of its section views or cross sections changes (while the
// section module's switch of that kind is on) or a section view is erased or unerased. It only redraws;
// recalculation is the caller's.
#include "dbmain.h"

class RvVlDatabaseReactor : public AcDbDatabaseReactor {
public:
  ~RvVlDatabaseReactor() override;
  void objectAppended(const AcDbDatabase* dwg, const AcDbObject* object) override;
  void objectModified(const AcDbDatabase* dwg, const AcDbObject* object) override;
  void objectErased(const AcDbDatabase* dwg, const AcDbObject* object, Adesk::Boolean erased = true) override;
};
