// Registration services: module loading through the dynamic linker, services, and the abort service.
#include "rxregsvc.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "afxstr.h"
#include "rxdict.h"
#include "rxdlinkr.h"
#include "rxsrvice.h"

namespace {
// The test hook of acrx_abort; empty in normal operation. Process-wide because acrx_abort is.
AcRxAbortHandler& abortHandler() {
  static AcRxAbortHandler handler;
  return handler;
}

AcRxDictionary* services() { return acrxServiceDictionary; }

bool isEmptyName(const ACHAR* s) { return s == nullptr || *s == 0; }
}  // namespace

void acrx_abort(const ACHAR* format, ...) {
  CString message;
  if (format != nullptr) {
    va_list args;
    va_start(args, format);
    message.FormatV(format, args);
    va_end(args);
  }
  if (abortHandler()) {
    abortHandler()(message.GetString());
    return;
  }
  std::string text = message.ToUtf8();
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
  std::abort();
}

AcRxAbortHandler acrxSetAbortHandler(AcRxAbortHandler handler) {
  AcRxAbortHandler previous = std::move(abortHandler());
  abortHandler() = std::move(handler);
  return previous;
}

bool acrxLoadModule(const ACHAR* moduleName, bool printit, bool asCmd) {
  return acrxDynamicLinker->loadModule(moduleName, printit, asCmd);
}

bool acrxUnloadModule(const ACHAR* moduleName, bool asCmd) {
  return acrxDynamicLinker->unloadModule(moduleName, false, asCmd);
}

bool acrxAppIsLoaded(const ACHAR* moduleName) { return acrxDynamicLinker->isModuleLoaded(moduleName); }

AcRxObject* acrxRegisterService(const ACHAR* serviceName) {
  if (isEmptyName(serviceName)) return nullptr;
  if (AcRxObject* existing = services()->at(serviceName)) return existing;
  auto* service = new AcRxService();
  services()->atPut(serviceName, service);
  return service;
}

bool acrxServiceIsRegistered(const ACHAR* serviceName) {
  return !isEmptyName(serviceName) && services()->has(serviceName);
}

bool acrxUnregisterService(const ACHAR* serviceName) {
  if (isEmptyName(serviceName)) return false;
  AcRxObject* service = services()->remove(serviceName);
  if (service == nullptr) return false;
  delete service;
  return true;
}
