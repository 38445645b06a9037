#pragma once
// While it exists, shows the text of the entity under the cursor (its layer name unless a derived class
// says otherwise) as a tooltip and, when asked, in the status line ("MODEMACRO"), and highlights that
// entity when asked. It attaches itself to the document current when it is built.
#include "AdAChar.h"
#include "acedinpt.h"
#include "dbid.h"

class AcApDocument;

class RvUtInputMonitor : public AcEdInputPointMonitor {
public:
  RvUtInputMonitor(int highlight, int statusLine);
  ~RvUtInputMonitor() override;
  RvUtInputMonitor(const RvUtInputMonitor&) = delete;
  RvUtInputMonitor& operator=(const RvUtInputMonitor&) = delete;

  Acad::ErrorStatus monitorInputPoint(const AcEdInputPoint& input, AcEdInputPointMonitorResult& output) override;
  // Draws transient geometry at the computed point; nothing here.
  virtual void getDrawGeometry(const AcGePoint3d& point, AcGiViewportDraw* draw);
  // Replaces `text` by the entity's layer name (null when it cannot be read); leaves it when the entity
  // does not open.
  virtual void getStringForDisplay(AcDbObjectId& id, ACHAR*& text);

protected:
  int m_highlight;
  int m_statusLine;
  ACHAR* m_text = nullptr;  // owned, host buffer
  AcApDocument* m_document;
  AcDbObjectId m_highlighted;
};
