#pragma once
// The host's layout manager. This stand-in has no layout objects: a drawing has two layouts, "Model"
// on model space and kRvPaperLayoutName on paper space, and a layout's id is the id of its space's
// block table record. The current layout is the drawing's TILEMODE (1 for "Model").
#include "dbmain.h"

constexpr ACHAR kRvModelLayoutName[] = u"Model";
constexpr ACHAR kRvPaperLayoutName[] = u"Layout1";

class AcDbLayoutManager {
public:
  virtual ~AcDbLayoutManager() = default;
  // The name of the active layout of the database (the working one when null); with allowModel
  // false the paper layout is answered while model space is current. Null without a database.
  const ACHAR* findActiveLayout(bool allowModel, const AcDbDatabase* db = nullptr) const;
  // The id of the layout of that name (compared as the host compares names); null when there is none.
  AcDbObjectId findLayoutNamed(const ACHAR* name, const AcDbDatabase* db = nullptr) const;
  // Makes the layout current: eKeyNotFound for an unknown name or id, eNoDatabase without a drawing.
  Acad::ErrorStatus setCurrentLayout(const ACHAR* name, AcDbDatabase* db = nullptr);
  Acad::ErrorStatus setCurrentLayoutId(AcDbObjectId layoutId);
};
