#pragma once
// CTpDataBase: the common base of the plain data of conventional-sign rules and traits. These are heap
// objects, not database objects: a rule or trait object of the drawing embeds one, the rule cache keeps
// copies, and the rule drawing reads them. Each class files its own fields to a DWG or DXF filer without a
// version of its own: the version is that of the enclosing database object.
#include "acadstrc.h"

class AcDbDwgFiler;
class AcDbDxfFiler;

class CTpDataBase {
public:
  // A diagnostic hook that writes nothing; containers pass it on to their children.
  virtual void Dump() = 0;
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const = 0;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) = 0;
  virtual Acad::ErrorStatus dxfOutFields(AcDbDxfFiler* filer) const = 0;
  virtual Acad::ErrorStatus dxfInFields(AcDbDxfFiler* filer) = 0;
  virtual ~CTpDataBase() = default;

protected:
  CTpDataBase() = default;
  // The base holds nothing to copy.
  CTpDataBase(const CTpDataBase&) {}
  CTpDataBase& operator=(const CTpDataBase&) { return *this; }
};
