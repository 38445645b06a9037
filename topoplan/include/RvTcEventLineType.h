#pragma once
// Linetype events of the watched drawings. A linetype linked to a conventional-sign rule stands for that
// rule and is reserved for rule-drawn objects; the topoplan module watches every drawing it prepared for
// changes that touch linetypes (a linetype appended, an entity's or a layer's linetype changed), collects
// them while a command or another write operation runs and afterwards hands each one to every registered
// sink. RvTcEventLineType is the base of such sinks; the product's command modules register sinks of their
// own through the facade RvTcEventLineTypeManager (rvtcEventLineTypeManagerPtr).
#include "AdAChar.h"
#include "dbid.h"
#include "rxboiler.h"
#include "rxobject.h"

class AcDbDatabase;

class RvTcEventLineType : public AcRxObject {
public:
  ACRX_DECLARE_MEMBERS(RvTcEventLineType);
  static const ACHAR* className() { return u"RvTcEventLineType"; }
  RvTcEventLineType() = default;
  RvTcEventLineType(const RvTcEventLineType&) {}
  RvTcEventLineType(RvTcEventLineType&&) noexcept {}
  RvTcEventLineType& operator=(const RvTcEventLineType&) { return *this; }
  RvTcEventLineType& operator=(RvTcEventLineType&&) noexcept { return *this; }
  ~RvTcEventLineType() override = default;

  // An entity's linetype changed; previous is the linetype it had before.
  virtual void eventEntityLineTypeChanged(const AcDbObjectId& entity, const AcDbObjectId& previous, AcDbDatabase* db);
  // A linetype was added to the linetype table; the name is the caller's for the call's length.
  virtual void eventLinetypeAppend(const ACHAR* name, const AcDbObjectId& linetype, AcDbDatabase* db);
  // A layer's linetype changed.
  virtual void eventLayerLinetypeChanged(const AcDbObjectId& layer, const AcDbObjectId& previous, AcDbDatabase* db);

protected:
  void veto() {}
};

// The facade of the module's event manager: sinks are called in the order they were added (one added
// twice is called twice); they stay their owners' and must be removed before they go.
class RvTcEventLineTypeManager {
public:
  RvTcEventLineTypeManager() = default;
  RvTcEventLineTypeManager(const RvTcEventLineTypeManager&) = default;
  RvTcEventLineTypeManager& operator=(const RvTcEventLineTypeManager&) { return *this; }
  RvTcEventLineTypeManager& operator=(RvTcEventLineTypeManager&&) noexcept { return *this; }

  void addEvent(RvTcEventLineType* sink);
  // Removes the first registration of the sink; one not registered changes nothing.
  void removeEvent(RvTcEventLineType* sink);
};

// The module's facade; null while the module has no application object.
RvTcEventLineTypeManager* rvtcEventLineTypeManagerPtr();
