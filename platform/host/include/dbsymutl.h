#pragma once
// Symbol utilities of the host: the check of symbol names and the ids of the standard records.
#include "dbmain.h"

namespace AcDbSymbolUtilities {

class Services {
public:
  virtual ~Services() = default;
  // eOk for a name the host accepts as a symbol name: not empty, at most 255 characters, no control
  // characters and none of <>/\":;?*,=` nor | unless allowVerticalBar; eInvalidSymbolTableName
  // otherwise (eInvalidInput for a null name).
  virtual Acad::ErrorStatus validateSymbolName(const ACHAR* name, bool allowVerticalBar) const;

  AcDbObjectId blockModelSpaceId(AcDbDatabase* pDb) const;
  AcDbObjectId blockPaperSpaceId(AcDbDatabase* pDb) const;
  AcDbObjectId layerZeroId(AcDbDatabase* pDb) const;
  AcDbObjectId linetypeByLayerId(AcDbDatabase* pDb) const;
  AcDbObjectId linetypeByBlockId(AcDbDatabase* pDb) const;
  AcDbObjectId linetypeContinuousId(AcDbDatabase* pDb) const;
  // The text style "Standard", null when the drawing has none.
  AcDbObjectId textStyleStandardId(AcDbDatabase* pDb) const;
  bool isBlockModelSpaceName(const ACHAR* name) const;
  bool isBlockPaperSpaceName(const ACHAR* name) const;
  bool isLayerZeroName(const ACHAR* name) const;
  bool isLinetypeByLayerName(const ACHAR* name) const;
  bool isLinetypeByBlockName(const ACHAR* name) const;
  bool isLinetypeContinuousName(const ACHAR* name) const;
};

// The host's services object.
const Services* servicesPtr();

}  // namespace AcDbSymbolUtilities

#define acdbSymUtil() AcDbSymbolUtilities::servicesPtr()
