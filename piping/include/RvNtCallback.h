#pragma once
// RvNtCallback: what the piping module asks of a command module outside it (a standard distance for a
// pair of texts, an object style picked in a dialog, the crossing points of a network). That module
// derives its own class, overrides the five operations and installs one object of it; this class only
// passes each call on to the installed object, or answers its default without one.
#include "afxdisp.h"
#include "afxstr.h"
#include "dbid.h"
#include "windows.h"

class RvNtCallback {
public:
  RvNtCallback() {}
  virtual ~RvNtCallback();

  // False without an installed instance.
  virtual bool getStandardDistanceProfile(const CString& first, const CString& second, double& distance);
  // False without an installed instance.
  virtual bool pickObjectStyle(const AcDbObjectId& root, const AcDbObjectId& current, int type, HWND parent,
                               AcDbObjectId& picked);
  // -1 without an installed instance.
  virtual int GetIntersectPointsCount(const CString& networkName, int flag1, int flag2, int flag3);
  // 0 without an installed instance.
  virtual int GetIntersectionPointValue(const CString& networkName, int flag1, int flag2, int flag3, int index,
                                        const CString& key, COleVariant& value);
  // 0 without an installed instance.
  virtual int IsNetModuleStarted();

  // Installs the object when none is installed; a later object does not replace it. Null withdraws the
  // installed one (its module unloads).
  static void setInstance(RvNtCallback* instance);
  // Only once an instance is installed.
  static RvNtCallback& instance();

  static RvNtCallback* s_pCallbackInstance;
};
