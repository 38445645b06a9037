// The system registry and the core run-time classes.
#include "rxclass.h"
#include "rxcore.h"
#include "rxdict.h"
#include "rxdlinkr.h"
#include "rxsrvice.h"

namespace rxcore {
namespace {
// The registry lives for the whole process, as on the host: modules keep pointers to its entries and
// may be unloaded in any order, so it is never deleted. Run-time classes are used on the main thread
// only.
AcRxDictionary* gRegistry = nullptr;
AcRxDictionary* gClasses = nullptr;
}  // namespace

std::u16string text(const ACHAR* s) { return s == nullptr ? std::u16string() : std::u16string(s); }

void ensureCoreClasses() {
  if (gRegistry != nullptr) return;
  gRegistry = new AcRxDictionary(true, true);
  gClasses = new AcRxDictionary(true, true);
  gRegistry->atPut(ACRX_CLASS_DICTIONARY, gClasses);
  gRegistry->atPut(ACRX_SERVICE_DICTIONARY, new AcRxDictionary(true, true));
  // From here on newAcRxClass finds the class dictionary; the core classes register parent first.
  AcRxObject::gpDesc = newAcRxClass(u"AcRxObject", nullptr);
  AcRxClass::rxInit();
  AcRxIterator::rxInit();
  AcRxDictionary::rxInit();
  AcRxDictionaryIterator::rxInit();
  AcRxDynamicLinker::rxInit();
  AcRxService::rxInit();
  gRegistry->atPut(ACRX_DYNAMIC_LINKER, new AcRxDynamicLinker());
}

AcRxDictionary* classDictionary() {
  ensureCoreClasses();
  return gClasses;
}

}  // namespace rxcore

AcRxDictionary* acrxSysRegistry() {
  rxcore::ensureCoreClasses();
  return rxcore::gRegistry;
}

ACRX_NO_CONS_DEFINE_MEMBERS(AcRxClass, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcRxIterator, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDictionary, AcRxObject)
ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDictionaryIterator, AcRxIterator)
ACRX_NO_CONS_DEFINE_MEMBERS(AcRxDynamicLinker, AcRxObject)
ACRX_CONS_DEFINE_MEMBERS(AcRxService, AcRxObject, 0)
