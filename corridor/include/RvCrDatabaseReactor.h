#pragma once
// RvCrDatabaseReactor: keeps the corridor objects of a drawing in step while it is edited. An appended
// assembly is registered by its name; a subassembly's erasing and unerasing (outside undo) take it out of
// and put it back into its assembly; a subassembly moved by its grips recalculates its assembly; a changed
// assembly or cross section recalculates the design sections built on it, and a changed section view
// redraws its design section. The recalculations follow the corridor setting "UpdateAutomatically", read
// anew at each event; the redraw of a view's design section does not. Objects are told apart by their
// exact class, so objects of derived classes are left alone. It holds no data: one object serves every
// drawing the module prepared.
#include "dbmain.h"

class RvCrDatabaseReactor : public AcDbDatabaseReactor {
public:
  ~RvCrDatabaseReactor() override;
  void objectAppended(const AcDbDatabase* dwg, const AcDbObject* object) override;
  void objectModified(const AcDbDatabase* dwg, const AcDbObject* object) override;
  void objectErased(const AcDbDatabase* dwg, const AcDbObject* object, Adesk::Boolean erased = true) override;
};
