#pragma once
// RvScDatabaseReactor: the section module's database reactor. It keeps the section model in step with
// the alignment and with itself (sample lines follow their alignment; views, cross sections and groups
// follow their sample line; labels and sections are redrawn with their view; the marks of views forget
// an erased alignment) and forwards events to the callbacks other modules installed. Objects are told
// apart by their exact class; each handler is silenced by its module-wide switch, and every switch the
// reactor turns off around its own changes is given back the value it found. Each handled event is
// traced to the debugger output as "Реактор <event> - <class>". It knows the drawings it is attached to
// and leaves them all when it is deleted (at the module's unload), so that no drawing keeps it.
#include "RvStAttachedDatabaseReactor.h"

class RvScDatabaseReactor : public RvStAttachedDatabaseReactor {
public:
  ~RvScDatabaseReactor() override;
  void objectAppended(const AcDbDatabase* dwg, const AcDbObject* object) override;
  void objectModified(const AcDbDatabase* dwg, const AcDbObject* object) override;
  void objectErased(const AcDbDatabase* dwg, const AcDbObject* object, Adesk::Boolean erased = true) override;
};
