#pragma once
// What the geology objects share in reaching the objects they list: the names of listed objects, the
// erasing of listed objects with a parent for erase, the free names of a list and the date texts.
#include <functional>
#include <vector>

#include "afxstr.h"
#include "dbdate.h"
#include "dbid.h"
#include "dbidar.h"

class AcDbObject;

// The name of a styled object or entity, opened for read; false when it does not open or is neither.
bool rvgoObjectName(const AcDbObjectId& id, CString& name);
// The names of the listed objects that open, in list order.
std::vector<CString> rvgoObjectNames(const AcDbObjectIdArray& ids);
// Whether a name of the list is the text: letter case ignored, or counting.
bool rvgoNameListed(const std::vector<CString>& names, const CString& name, bool ignoreCase);

// Opens the object for write (an erased one too when unerasing), makes `parent` its parent for erase,
// erases or unerases it and releases the link. Objects that do not open, and with `kind` objects of
// another class (a damaged id of the parent's), are passed over.
void rvgoEraseWithParent(const AcDbObjectId& id, AcDbObject* parent, bool erasing, AcRxClass* kind = nullptr);

// The base itself when it is free, otherwise "base (n)" with the first free n from 1; after 999999 the
// candidate with 999999.
CString rvgoNextFreeName(const CString& base, const std::function<bool(const CString&)>& used);

// "dd.mm.yyyy".
CString rvgoDateString(const AcDbDate& date);
