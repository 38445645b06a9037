#pragma once
// What the superelevation classes share: their events, station texts, the point tolerance and the
// design table of a name.
#include "RvAgObjectsApp.h"
#include "afxstr.h"
#include "gepnt2d.h"

class RvAgTableSuperElevation;
class RvDbAlignment;

namespace rvagse {

// The title of every superelevation event.
inline constexpr const char16_t* kEventTitle = u"Вираж";

// Hands the event to the rise-event callback; nothing without one.
void raiseEvent(RvSt::EventType kind, const CString& shortText, const CString& details,
                const AcGePoint2d* location = nullptr);
inline void raiseEvent(RvSt::EventType kind, const CString& text, const AcGePoint2d* location = nullptr) {
  raiseEvent(kind, text, text, location);
}
// The prompt text of a station along the alignment.
CString stationText(double station, RvDbAlignment* alignment);
// The host's equal-point tolerance.
double pointTolerance();
// The table of the module's manager with the name (letter case ignored); null when none.
RvAgTableSuperElevation* designTable(const CString& name);

}  // namespace rvagse
