#pragma once
// RvTcGeneralLabelReactor: keeps the general labels attached to a drawing object in step with it. It sits
// on every labelled object (the object manager attaches it with the label's connection): when the object is
// erased its attached labels are erased with it, and when it is modified each attached label chooses its
// style again from the object and is drawn again. It acts only while the module-wide switch of the object
// manager is on; labels that do not open for write are passed over.
#include "dbmain.h"

class RvTcGeneralLabelReactor : public AcDbObjectReactor {
public:
  RvTcGeneralLabelReactor() = default;
  ~RvTcGeneralLabelReactor() override = default;

  void cancelled(const AcDbObject*) override {}
  void copied(const AcDbObject*, const AcDbObject*) override {}
  // Nothing while the erase is undone (erasing false).
  void erased(const AcDbObject* object, Adesk::Boolean erasing = true) override;
  void goodbye(const AcDbObject*) override {}
  void openedForModify(const AcDbObject*) override {}
  // Nothing while the object is undone or erased.
  void modified(const AcDbObject* object) override;
  void subObjModified(const AcDbObject*, const AcDbObject*) override {}
  void modifyUndone(const AcDbObject*) override {}
  void modifiedXData(const AcDbObject*) override {}
  void unappended(const AcDbObject*) override {}
  void reappended(const AcDbObject*) override {}
  void objectClosed(const AcDbObjectId) override {}
};
