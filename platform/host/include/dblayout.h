#pragma once
// The host's layout manager. A drawing has two layouts, "Model" on model space and kRvPaperLayoutName
// on paper space; the manager names a layout by the id of its space's block table record, and the
// layout's plot settings are a layout object (AcDbLayout, below) that the space's record leads to. The
// current layout is the drawing's TILEMODE (1 for "Model").
#include "dbmain.h"
#include "dbplotsettings.h"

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
  // The block table record of the current layout's space (null without a database).
  AcDbObjectId getActiveLayoutBTRId(const AcDbDatabase* db = nullptr) const;
};

// A layout: plot settings of one space of the drawing, with the layout's name and its tab's place. The
// drawing keeps its layouts in the dictionary "ACAD_LAYOUT" of the named-object dictionary; a space's
// layout is made there the first time it is asked for (AcDbBlockTableRecord::getLayoutId).
class AcDbLayout : public AcDbPlotSettings {
public:
  ACRX_DECLARE_MEMBERS(AcDbLayout);
  AcDbLayout();
  // The layout of model space (true) or of a paper space.
  explicit AcDbLayout(bool modelType);

  AcDbObjectId getBlockTableRecordId() const;
  Acad::ErrorStatus setBlockTableRecordId(const AcDbObjectId& id);
  Acad::ErrorStatus getLayoutName(const ACHAR*& layoutName) const;
  Acad::ErrorStatus setLayoutName(const ACHAR* layoutName);
  int getTabOrder() const;
  void setTabOrder(int newOrder);

  // Filing: the plot settings, then a version, the name, the space (soft pointer) and the tab order; a
  // newer version makes a proxy.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
  std::u16string mLayoutName;
  AcDbObjectId mBlock;
  Adesk::Int32 mTabOrder = 0;
};
