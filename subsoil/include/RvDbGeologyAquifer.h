#pragma once
// RvDbGeologyAquifer ("Водоносный горизонт"): a named aquifer of a geology site. It draws nothing: the
// site owns it and lists it, and each borehole that met it holds an aquifer record naming it with the
// depth and date of detection. Erasing it takes it out of its site and removes those records.
#include "RvDbStyleObject.h"

class RvDbGeologyAquifer : public RvDbStyleObject {
public:
  ACRX_DECLARE_MEMBERS(RvDbGeologyAquifer);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvDbGeologyAquifer();
  RvDbGeologyAquifer(const RvDbGeologyAquifer& other);
  ~RvDbGeologyAquifer() override;
  RvDbGeologyAquifer& operator=(const RvDbGeologyAquifer& other);

  AcDbObjectId geologySiteId() const;
  void setGeologySiteId(const AcDbObjectId& id);

  // Enters the aquifer in its site's list (once); nothing when the site does not open.
  void updateReferences();

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;
  // A version above 1 gives eMakeMeProxy (301); version 0 leaves the site id as it is.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;

protected:
  // Erasing takes the aquifer out of its site's list (unless the site erases it) and removes every record
  // of it from the boreholes of the site; a site that does not open is left alone. Unerasing enters the
  // aquifer in its site again.
  Acad::ErrorStatus subErase(Adesk::Boolean erasing) override;

private:
  AcDbObjectId mSiteId;
};
