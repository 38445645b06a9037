#pragma once
// Services of the host's ActiveX layer for objects of a drawing. The stand-in has no automation clients:
// each notification is recorded (rvAxUpdates), so that tests see which objects were reported changed.
#include <vector>

#include "dbid.h"
#include "oleauto.h"
#include "windows.h"

// Tells the ActiveX layer (the properties palette and automation clients) that the object's data
// changed. S_OK; E_INVALIDARG for a null id.
HRESULT AcAxUpdate(const AcDbObjectId& objId);

// The ids reported, in order.
const std::vector<AcDbObjectId>& rvAxUpdates();
void rvClearAxUpdates();
