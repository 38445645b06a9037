#pragma once
// Anything the graphics system can draw. Database objects derive from it; worldDraw and viewportDraw
// are fixed entry points that call the overridable subWorldDraw and subViewportDraw.
#include "adesk.h"

class AcGiWorldDraw;
class AcGiViewportDraw;
class AcGiDrawableTraits;

class AcGiDrawable {
public:
  // Set by a drawable on itself through setAttributes: what kind of geometry it draws.
  enum SetAttributesFlags {
    kDrawableNone = 0,
    kDrawableIsAnEntity = 1,
    kDrawableUsesNesting = 2,
    kDrawableIsCompoundObject = 4,
    kDrawableViewIndependentViewportDraw = 8,
    kDrawableIsInvisible = 16,
    kDrawableHasAttributes = 32,
    kDrawableRegenTypeDependantGeometry = 64,
    kDrawableIsDimension = 128,
    kDrawableRegenDraw = 256,
  };

  virtual ~AcGiDrawable() = default;

  // True when the drawing is complete; false asks for viewportDraw as well.
  Adesk::Boolean worldDraw(AcGiWorldDraw* wd) { return subWorldDraw(wd); }
  void viewportDraw(AcGiViewportDraw* vd) { subViewportDraw(vd); }
  Adesk::UInt32 setAttributes(AcGiDrawableTraits* traits) { return subSetAttributes(traits); }

  // Whether the drawable lives in a database (an entity) rather than only in memory.
  virtual Adesk::Boolean isPersistent() const { return false; }

protected:
  virtual Adesk::Boolean subWorldDraw(AcGiWorldDraw* wd) { return true; }
  virtual void subViewportDraw(AcGiViewportDraw* vd) {}
  virtual Adesk::UInt32 subSetAttributes(AcGiDrawableTraits* traits) { return kDrawableNone; }
};
