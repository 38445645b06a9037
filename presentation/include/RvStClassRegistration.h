#pragma once
// The one form in which the system's modules define and register their run-time classes. A class's
// source says, where the host's own code would write ACRX_DXF_DEFINE_MEMBERS,
//
//   RVST_DEFINE_MEMBERS(RvDbThing, rvxxClass(u"RvDbStyleEntity", u"RVDBTHING", u"Вещь"));
//
// which defines the class's desc(), isA() and both rxInit. They register the class under its own name
// with the facts that the module's frame (its app/ folder) composes by its conventions: the parent,
// the drawing version and maintenance release, the proxy flags, the DXF name, the application text and
// how the class is made by name. The frame calls the rxInit of its classes in its registration order.
// A second registration of the class does nothing; another class under its name stops the host with
// "Class mismatch".
#include <optional>
#include <type_traits>

#include "afxstr.h"
#include "rxboiler.h"

class AcDbDatabase;

struct RvStClassFacts {
  // How a class is made by name (by the host's class factory, when it reads a drawing).
  enum Making : int {
    kByDefaultConstructor = 0,
    kInWorkingDrawing = 1,  // by its constructor that takes the drawing: an instance belongs to one
    kByFactory = 2,         // by `factory`
    kNotByName = 3,         // a base class: no factory
  };

  const ACHAR* parent = nullptr;
  int dwgVersion = 0;
  int maintenanceRelease = 0;
  int proxyFlags = 0;
  const ACHAR* dxfName = nullptr;  // none when null
  std::optional<CString> text;     // the application text; none without a value
  Making making = kByDefaultConstructor;
  AcRxPseudoConstructor factory = nullptr;

  // The same facts for a class made by the factory.
  RvStClassFacts madeBy(AcRxPseudoConstructor by) const;
  // The same facts for a class whose instance made by name belongs to the working drawing.
  RvStClassFacts madeInWorkingDrawing() const;
};

// A class registered with the host's current drawing version and maintenance release, made by its
// default constructor; the text is the application text exactly as given.
RvStClassFacts rvstClass(const ACHAR* parent, const ACHAR* dxfName, const CString& text, int proxyFlags = 0);
// The same with a module's own drawing version and maintenance release.
RvStClassFacts rvstModuleClass(const ACHAR* parent, int dwgVersion, int maintenanceRelease, const ACHAR* dxfName,
                               const CString& text, int proxyFlags = 0);
// A base class: registered with its name and parent only (no versions, proxy flags, DXF name or text) and
// not made by name.
RvStClassFacts rvstBaseClass(const ACHAR* parent);

// Registers the class with the facts and the factory they choose, keeping its descriptor in *slot. Facts
// without a parent, or that choose a constructor the class does not have, stop the host: the class could
// not be read back.
void rvstRegisterClass(AcRxClass** slot, const ACHAR* className, const RvStClassFacts& facts,
                       AcRxPseudoConstructor byDefault, AcRxPseudoConstructor inWorkingDrawing,
                       AppNameChangeFuncPtr appNameChange);

// The factories of a class that the facts may choose; null where the class has no such constructor.
template <class Class>
AcRxPseudoConstructor rvstDefaultFactory() {
  if constexpr (std::is_default_constructible_v<Class> && !std::is_abstract_v<Class>)
    return +[]() -> AcRxObject* { return new Class(); };
  else return nullptr;
}
AcDbDatabase* rvstWorkingDrawing();
template <class Class>
AcRxPseudoConstructor rvstWorkingDrawingFactory() {
  if constexpr (std::is_constructible_v<Class, AcDbDatabase*> && !std::is_abstract_v<Class>)
    return +[]() -> AcRxObject* { return new Class(rvstWorkingDrawing()); };
  else return nullptr;
}

// clang-format off
#define RVST_DEFINE_MEMBERS(CLASS_NAME, ...)                                                        \
  ACRX_DEFINE_MEMBERS(CLASS_NAME)                                                                   \
  void CLASS_NAME::rxInit() { CLASS_NAME::rxInit(nullptr); }                                        \
  void CLASS_NAME::rxInit(AppNameChangeFuncPtr appNameChange) {                                     \
    rvstRegisterClass(&CLASS_NAME::gpDesc, ACRX_T(#CLASS_NAME), __VA_ARGS__,                        \
                      rvstDefaultFactory<CLASS_NAME>(), rvstWorkingDrawingFactory<CLASS_NAME>(),     \
                      appNameChange);                                                               \
  }
// clang-format on
