#pragma once
// Host registration services: module loading by file name, services, and the abort service.
#include <functional>

#include "AdAChar.h"
#include "adesk.h"

class AcRxObject;

// Loads a module file (by path) through the dynamic linker and sends it the initialisation message.
// printit: report failures on the console. asCmd: accepted for the host's signature, no effect here.
bool acrxLoadModule(const ACHAR* moduleName, bool printit, bool asCmd = false);
// Unloads a module that acrxLoadModule loaded; the last unload sends the unload message.
bool acrxUnloadModule(const ACHAR* moduleName, bool asCmd = false);
// True while the module (file name with or without folder) is loaded.
bool acrxAppIsLoaded(const ACHAR* moduleName);

// Registers a service object under a name in the "ServiceDictionary" of acrxSysRegistry(). The
// registry owns the service; a second registration under the same name returns the existing one.
AcRxObject* acrxRegisterService(const ACHAR* serviceName);
// True when a service of that name is registered.
bool acrxServiceIsRegistered(const ACHAR* serviceName);
// Removes and deletes a registered service; false when there is none.
bool acrxUnregisterService(const ACHAR* serviceName);

// Formats the message (wide printf form, %s takes a wide string), writes it to stderr as UTF-8 and
// ends the process. It does not come back unless a handler is installed (see below).
void acrx_abort(const ACHAR* format, ...);

// Test hook of acrx_abort: while a handler is installed, acrx_abort passes the formatted message to it
// and returns to its caller instead of ending the process. Returns the previous handler; pass an empty
// function to restore the normal behaviour.
using AcRxAbortHandler = std::function<void(const ACHAR* message)>;
AcRxAbortHandler acrxSetAbortHandler(AcRxAbortHandler handler);
