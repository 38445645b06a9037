// The toolbox's input point monitor and filter: the entity under the cursor as tooltip, status line
// text and highlight.
#include "RvUtInputMonitor.h"

#include "RvUtInputFilter.h"
#include "acdocman.h"
#include "acedads.h"
#include "acutads.h"
#include "adscodes.h"
#include "dbmain.h"

namespace {

void setModeMacro(const ACHAR* text) {
  resbuf rb{};
  if (acedGetVar(u"MODEMACRO", &rb) != RTNORM || rb.restype != RTSTR) {
    rb.restype = RTSTR;
    rb.resval.rstring = nullptr;
  }
  acutUpdString(text == nullptr ? u"" : text, rb.resval.rstring);
  acedSetVar(u"MODEMACRO", &rb);
  acutDelString(rb.resval.rstring);
}

// The entity's layer name into `text`; the status of the open, or else of the close.
Acad::ErrorStatus layerText(const AcDbObjectId& id, ACHAR*& text) {
  AcDbEntity* entity = nullptr;
  const Acad::ErrorStatus opened = acdbOpenObject(entity, id, AcDb::kForRead);
  if (opened != Acad::eOk) return opened;
  ACHAR* layer = entity->layer();
  if (layer != nullptr) {
    acutUpdString(layer, text);
    acutDelString(layer);
  } else {
    acutDelBuffer(text);
  }
  return entity->close();
}

void setHighlight(const AcDbObjectId& id, bool on) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return;
  if (on) entity->highlight();
  else entity->unhighlight();
  entity->close();
}

bool opens(const AcDbObjectId& id) {
  AcDbEntity* entity = nullptr;
  if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk) return false;
  entity->close();
  return true;
}

// Moves the highlight from the remembered entity to the one under the cursor.
void followCursor(const AcDbObjectId& under, AcDbObjectId& highlighted) {
  if (under == highlighted) return;
  if (!highlighted.isNull() && opens(highlighted)) {
    setHighlight(highlighted, false);
    highlighted = AcDbObjectId();
  }
  if (!opens(under)) return;
  setHighlight(under, true);
  highlighted = under;
}

// The first entity under a computed point is described (text and tooltip) and its text shown in the
// status line when asked; no entity empties the status line. Returns that entity, else the null id.
template <class Describe>
AcDbObjectId describeCursor(const AcEdInputPoint& input, ACHAR*& text, int statusLine, Describe describe) {
  AcDbObjectId under;
  if (!input.pointComputed()) return under;
  if (input.pickedEntities().isEmpty()) {
    if (statusLine) setModeMacro(u"");
    return under;
  }
  under = input.pickedEntities()[0];
  describe(under);
  if (statusLine) setModeMacro(text);
  return under;
}

void release(AcDbObjectId& highlighted, int highlight, int statusLine, ACHAR*& text) {
  if (highlight && !highlighted.isNull()) setHighlight(highlighted, false);
  if (statusLine) setModeMacro(u"");
  acutDelBuffer(text);
}

}  // namespace

RvUtInputMonitor::RvUtInputMonitor(int highlight, int statusLine)
    : m_highlight(highlight), m_statusLine(statusLine), m_document(curDoc()) {
  if (m_document == nullptr) return;
  m_document->inputPointManager()->addPointMonitor(this);
  m_document->inputPointManager()->turnOnForcedPick();
}

RvUtInputMonitor::~RvUtInputMonitor() {
  if (m_document != nullptr) {
    m_document->inputPointManager()->removePointMonitor(this);
    m_document->inputPointManager()->turnOffForcedPick();
  }
  release(m_highlighted, m_highlight, m_statusLine, m_text);
}

Acad::ErrorStatus RvUtInputMonitor::monitorInputPoint(const AcEdInputPoint& input,
                                                      AcEdInputPointMonitorResult& output) {
  if (input.pointComputed()) getDrawGeometry(input.computedPoint(), input.drawContext());
  const AcDbObjectId under = describeCursor(input, m_text, m_statusLine, [&](AcDbObjectId& id) {
    getStringForDisplay(id, m_text);
    output.setAdditionalTooltipString(m_text);
  });
  if (m_highlight) followCursor(under, m_highlighted);
  return Acad::eOk;
}

void RvUtInputMonitor::getDrawGeometry(const AcGePoint3d&, AcGiViewportDraw*) {}

void RvUtInputMonitor::getStringForDisplay(AcDbObjectId& id, ACHAR*& text) { layerText(id, text); }

RvUtInputFilter::RvUtInputFilter() : m_document(curDoc()) {
  if (m_document == nullptr) return;
  m_document->inputPointManager()->registerPointFilter(this);
  m_document->inputPointManager()->turnOnForcedPick();
}

RvUtInputFilter::~RvUtInputFilter() {
  if (m_document != nullptr) {
    m_document->inputPointManager()->revokePointFilter();
    m_document->inputPointManager()->turnOffForcedPick();
  }
  release(m_highlighted, m_highlight, m_statusLine, m_text);
}

Acad::ErrorStatus RvUtInputFilter::processInputPoint(const AcEdInputPoint& input, AcEdInputPointFilterResult& output) {
  const AcDbObjectId under = describeCursor(input, m_text, m_statusLine, [&](AcDbObjectId& id) {
    getStringForDisplay(id, m_text);
    output.setNewTooltipString(m_text);
  });
  if (m_highlight) followCursor(under, m_highlighted);
  return Acad::eNotApplicable;
}

Acad::ErrorStatus RvUtInputFilter::getStringForDisplay(AcDbObjectId& id, ACHAR*& text) { return layerText(id, text); }
