#pragma once
// The toolbox's own point filter: the text of the entity under the cursor (its layer name) as the
// tooltip and in the status line, for as long as the object exists. It never changes the point.
#include "AdAChar.h"
#include "acedinpt.h"
#include "dbid.h"

class AcApDocument;

class RvUtInputFilter : public AcEdInputPointFilter {
public:
  RvUtInputFilter();
  ~RvUtInputFilter() override;
  RvUtInputFilter(const RvUtInputFilter&) = delete;
  RvUtInputFilter& operator=(const RvUtInputFilter&) = delete;

  Acad::ErrorStatus processInputPoint(const AcEdInputPoint& input, AcEdInputPointFilterResult& output) override;
  virtual Acad::ErrorStatus getStringForDisplay(AcDbObjectId& id, ACHAR*& text);

private:
  AcApDocument* m_document;
  AcDbObjectId m_highlighted;
  int m_highlight = 0;
  int m_statusLine = 1;
  ACHAR* m_text = nullptr;  // owned, host buffer
};
