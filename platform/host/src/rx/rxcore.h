#pragma once
// What the run-time system's sources share: the registry, created once on first use.
#include <string>

#include "AdAChar.h"

class AcRxDictionary;

namespace rxcore {

// Creates the system registry with its dictionaries, the dynamic linker and the core classes, once.
void ensureCoreClasses();
// The class dictionary of the system registry.
AcRxDictionary* classDictionary();

// A copy of a host text; an empty string for null.
std::u16string text(const ACHAR* s);

}  // namespace rxcore
