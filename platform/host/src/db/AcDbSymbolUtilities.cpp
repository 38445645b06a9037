#include <string_view>

#include "dbdict.h"
#include "dbsymtb.h"
#include "dbsymutl.h"

namespace AcDbSymbolUtilities {

Acad::ErrorStatus Services::validateSymbolName(const ACHAR* name, bool allowVerticalBar) const {
  if (!name) return Acad::eInvalidInput;
  std::u16string_view n(name);
  if (n.empty() || n.size() > 255) return Acad::eInvalidSymbolTableName;
  for (char16_t c : n) {
    if (c < 0x20) return Acad::eInvalidSymbolTableName;
    if (c == u'|' && allowVerticalBar) continue;
    if (std::u16string_view(u"<>/\\\":;?*|,=`").find(c) != std::u16string_view::npos)
      return Acad::eInvalidSymbolTableName;
  }
  return Acad::eOk;
}

AcDbObjectId Services::blockModelSpaceId(AcDbDatabase* db) const {
  return db ? db->modelSpaceId() : AcDbObjectId::kNull;
}
AcDbObjectId Services::blockPaperSpaceId(AcDbDatabase* db) const {
  return db ? db->paperSpaceId() : AcDbObjectId::kNull;
}
AcDbObjectId Services::layerZeroId(AcDbDatabase* db) const { return db ? db->layerZero() : AcDbObjectId::kNull; }
AcDbObjectId Services::linetypeByLayerId(AcDbDatabase* db) const {
  return db ? db->byLayerLinetype() : AcDbObjectId::kNull;
}
AcDbObjectId Services::linetypeByBlockId(AcDbDatabase* db) const {
  return db ? db->byBlockLinetype() : AcDbObjectId::kNull;
}
AcDbObjectId Services::linetypeContinuousId(AcDbDatabase* db) const {
  return db ? db->continuousLinetype() : AcDbObjectId::kNull;
}
AcDbObjectId Services::textStyleStandardId(AcDbDatabase* db) const {
  AcDbTextStyleTable* table = nullptr;
  if (!db || db->getTextStyleTable(table) != Acad::eOk) return AcDbObjectId::kNull;
  AcDbObjectId id;
  table->getAt(u"Standard", id);
  table->close();
  return id;
}
bool Services::isBlockModelSpaceName(const ACHAR* name) const { return acdbCompareNames(name, ACDB_MODEL_SPACE) == 0; }
bool Services::isBlockPaperSpaceName(const ACHAR* name) const { return acdbCompareNames(name, ACDB_PAPER_SPACE) == 0; }
bool Services::isLayerZeroName(const ACHAR* name) const { return acdbCompareNames(name, u"0") == 0; }
bool Services::isLinetypeByLayerName(const ACHAR* name) const { return acdbCompareNames(name, u"ByLayer") == 0; }
bool Services::isLinetypeByBlockName(const ACHAR* name) const { return acdbCompareNames(name, u"ByBlock") == 0; }
bool Services::isLinetypeContinuousName(const ACHAR* name) const { return acdbCompareNames(name, u"Continuous") == 0; }

const Services* servicesPtr() {
  // One services object for the process, as the host has.
  static const Services services;
  return &services;
}

}  // namespace AcDbSymbolUtilities
