// The lookups of the geology style branch: its keys, the folder of each style type, the standard entry
// of a folder and the settings object.
#include "RvGoStyleManager.h"

#include "RvDbTreeNode.h"
#include "RvGoStyleFaults.h"
#include "acutads.h"
#include "dbobjptr.h"
#include "rvstTree.h"

const CString RvGoStyleManager::kNodeKey_Root = u"Geology";
const CString RvGoStyleManager::kNodeKey_Settings = u"Geology_Settings";
const CString RvGoStyleManager::kNodeKey_Import = u"Импортированные";

namespace {

// Folders in creation order: the branch folders of "Geology", then each branch's sub-folders.
const RvGoFolder kGeologyFolders[] = {
    {RvGo::kStyleClassifier, u"Classifier", RvGo::kStyleRoot, u"Классификаторы", false, nullptr, nullptr},
    {RvGo::kStyleElementRoot, u"Element", RvGo::kStyleRoot, u"Элемент", false, nullptr, nullptr},
    {RvGo::kStyleBoreholeRoot, u"Borehole", RvGo::kStyleRoot, u"Выработка", false, nullptr, nullptr},
    {RvGo::kStyleBoreholeViewRoot, u"Borehole_View", RvGo::kStyleRoot, u"Окно колонки", false, nullptr, nullptr},
    {RvGo::kStyleLineRoot, u"Sample_Line", RvGo::kStyleRoot, u"Линия разреза", false, nullptr, nullptr},
    {RvGo::kStyleSectionRoot, u"Section", RvGo::kStyleRoot, u"Разрез", false, nullptr, nullptr},
    {RvGo::kStyleSectionViewRoot, u"Section_View", RvGo::kStyleRoot, u"Окно разреза", false, nullptr, nullptr},
    {RvGo::kStyleClassGround, u"Class_Ground", RvGo::kStyleClassifier, u"Грунты", true, u"Класс грунта",
     u"ggklass.htm"},
    {RvGo::kStyleClassGeoindex, u"Class_Geoindex", RvGo::kStyleClassifier, u"Геоиндексы", true, u"Класс геоиндекса",
     u"ggklass1.htm"},
    {RvGo::kStyleElementObject, u"Element_Object_Styles", RvGo::kStyleElementRoot, u"Стили элемента", true,
     u"Стиль элемента", u"ggel.htm"},
    {RvGo::kStyleBoreholeObject, u"Borehole_Object_Styles", RvGo::kStyleBoreholeRoot, u"Стили выработки", true,
     u"Стиль выработки", u"ggv.htm"},
    {RvGo::kStyleBoreholeLabelRoot, u"Borehole_Label_Styles", RvGo::kStyleBoreholeRoot, u"Стили подписей", false,
     nullptr, nullptr},
    {RvGo::kStyleBoreholeLabelBorehole, u"Borehole_Label_Borehole", RvGo::kStyleBoreholeLabelRoot, u"Выработка", true,
     u"Стиль подписей выработки", u"ggv2.htm"},
    {RvGo::kStyleBoreholeViewObject, u"Borehole_View_Object_Styles", RvGo::kStyleBoreholeViewRoot,
     u"Стили окна колонки", true, u"Стиль окна колонки", u"ggok.htm"},
    {RvGo::kStyleBoreholeViewColumnRoot, u"Borehole_View_Column_Styles", RvGo::kStyleBoreholeViewRoot,
     u"Стили столбцов", false, nullptr, nullptr},
    {RvGo::kStyleBoreholeViewColumnSet, u"Borehole_View_Column_Set", RvGo::kStyleBoreholeViewColumnRoot,
     u"Набор столбцов", true, u"Набор стобцов окна колонки", u"ggss1.htm"},
    {RvGo::kStyleBoreholeViewColumnElement, u"Borehole_View_Column_Element", RvGo::kStyleBoreholeViewColumnRoot,
     u"Данные элементов", true, u"Стиль столбца окна колонки - ИГЭ", u"ggss2.htm"},
    {RvGo::kStyleBoreholeViewColumnConsistency, u"Borehole_View_Column_Consistency", RvGo::kStyleBoreholeViewColumnRoot,
     u"Данные консистенции", true, u"Стиль столбца окна колонки - Консистенция", u"ggss3.htm"},
    {RvGo::kStyleBoreholeViewColumnProbe, u"Borehole_View_Column_Probe", RvGo::kStyleBoreholeViewColumnRoot,
     u"Данные проб", true, u"Стиль столбца окна колонки - Пробы", u"ggss4.htm"},
    {RvGo::kStyleBoreholeViewColumnAquifer, u"Borehole_View_Column_Aquifer", RvGo::kStyleBoreholeViewColumnRoot,
     u"Данные горизонтов", true, u"Стиль столбца окна колонки - Водоносные горизонты", u"ggss5.htm"},
    // The graph column styles have no help page.
    {RvGo::kStyleBoreholeViewColumnGraph, u"Borehole_View_Column_Graph", RvGo::kStyleBoreholeViewColumnRoot,
     u"Данные зондирования", true, u"Стиль столбца окна колонки - Графики зондирования", u""},
    {RvGo::kStyleLineObject, u"Line_Object_Styles", RvGo::kStyleLineRoot, u"Стили линии разреза", true,
     u"Стиль линии разреза", u"gglr.htm"},
    {RvGo::kStyleLineLabelRoot, u"Line_Label_Styles", RvGo::kStyleLineRoot, u"Стили подписей", false, nullptr, nullptr},
    {RvGo::kStyleLineLabelLine, u"Line_Label_Line", RvGo::kStyleLineLabelRoot, u"Линия разреза", true,
     u"Стиль подписей линии разреза", u"gglr1.htm"},
    {RvGo::kStyleSectionObject, u"Section_Object_Styles", RvGo::kStyleSectionRoot, u"Стили разреза", true,
     u"Стиль разреза", u"stile_razrez.htm"},
    {RvGo::kStyleSectionLabelRoot, u"Section_Label_Styles", RvGo::kStyleSectionRoot, u"Стили подписей", false, nullptr,
     nullptr},
    {RvGo::kStyleSectionLabelBorehole, u"Section_Label_Borehole", RvGo::kStyleSectionLabelRoot, u"Выработка", true,
     u"Стиль подписей выработок разреза", u"podp_razrez.htm"},
    {RvGo::kStyleSectionLabelProbe, u"Section_Label_Probe", RvGo::kStyleSectionLabelRoot, u"Проба", true,
     u"Стиль подписей проб", u"podp_razrez.htm"},
    {RvGo::kStyleSectionLabelAquifer, u"Section_Label_Aquifer", RvGo::kStyleSectionLabelRoot, u"Горизонт", true,
     u"Стиль подписей горизонтов", u"podp_razrez.htm"},
    {RvGo::kStyleSectionLabelElement, u"Section_Label_Element", RvGo::kStyleSectionLabelRoot, u"Элемент", true,
     u"Стиль подписей элементов", u"podp_razrez.htm"},
    {RvGo::kStyleSectionViewObject, u"Section_View_Object_Styles", RvGo::kStyleSectionViewRoot, u"Стили окна разреза",
     true, u"Стиль окна разреза", u"style_win_razr.htm"},
    {RvGo::kStyleSectionViewLabelRoot, u"Section_View_Label_Styles", RvGo::kStyleSectionViewRoot, u"Стили подписей",
     false, nullptr, nullptr},
    {RvGo::kStyleSectionViewBandRoot, u"Section_View_Band_Styles", RvGo::kStyleSectionViewRoot, u"Стили полосок", false,
     nullptr, nullptr},
    {RvGo::kStyleSectionViewLabelPoint, u"Section_View_Label_Point", RvGo::kStyleSectionViewLabelRoot,
     u"Точка на разрезе", true, u"Стиль подписей окна разреза - Точка на разрезе", u"podp_win_razr.htm"},
    {RvGo::kStyleSectionViewBandSet, u"Section_View_Band_Set", RvGo::kStyleSectionViewBandRoot, u"Набор полосок", true,
     u"Набор полосок окна разреза", u"nab_pol.htm"},
    {RvGo::kStyleSectionViewBandSection, u"Section_View_Band_Section", RvGo::kStyleSectionViewBandRoot,
     u"Данные разреза", true, u"Стиль полоски окна разреза - Данные разреза", u"dan_razr.htm"},
};

}  // namespace

const RvGoFolder* rvgoGeologyFolder(RvGo::StyleType type) {
  for (const RvGoFolder& folder : kGeologyFolders) {
    if (folder.type == type) return &folder;
  }
  return nullptr;
}

std::span<const RvGoFolder> rvgoGeologyFolders() { return kGeologyFolders; }

AcDbObjectId rvgoEntryOf(const AcDbObjectId& node, const CString& key, int line) {
  if (node.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> folder(node, AcDb::kForRead);
  if (folder.openStatus() != Acad::eOk) {
    rvgoReportStyleFault(line, folder.openStatus());
    return AcDbObjectId::kNull;
  }
  AcDbObjectId id;
  return folder->at(key, id) ? id : AcDbObjectId::kNull;
}

void rvgoReportStyleFault(int line, Acad::ErrorStatus es) { rvTraceFault(u"RvGoStyleManager", line, es); }

AcDbObjectId RvGoStyleManager::root(AcDbDatabase* database) const {
  if (database == nullptr) return AcDbObjectId::kNull;
  const AcDbObjectId styles = rvstGetStylesRoot(database);
  if (styles.isNull()) return AcDbObjectId::kNull;
  AcDbObjectPointer<RvDbTreeNode> node(styles, AcDb::kForRead);
  AcDbObjectId id;
  if (node.openStatus() != Acad::eOk || !node->at(kNodeKey_Root, id)) return AcDbObjectId::kNull;
  return id;
}

AcDbObjectId RvGoStyleManager::rootClassifier(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleClassifier, database);
}
AcDbObjectId RvGoStyleManager::rootClassGround(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleClassGround, database);
}
AcDbObjectId RvGoStyleManager::rootClassGeoindex(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleClassGeoindex, database);
}
AcDbObjectId RvGoStyleManager::rootElement(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleElementRoot, database);
}
AcDbObjectId RvGoStyleManager::rootBorehole(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleBoreholeRoot, database);
}
AcDbObjectId RvGoStyleManager::rootBoreholeView(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleBoreholeViewRoot, database);
}
AcDbObjectId RvGoStyleManager::rootLine(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleLineRoot, database);
}
AcDbObjectId RvGoStyleManager::rootSection(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleSectionRoot, database);
}
AcDbObjectId RvGoStyleManager::rootSectionView(AcDbDatabase* database) const {
  return styleRoot(RvGo::kStyleSectionViewRoot, database);
}

AcDbObjectId RvGoStyleManager::styleRoot(RvGo::StyleType type, AcDbDatabase* database) const {
  if (type == RvGo::kStyleRoot) return root(database);
  const RvGoFolder* folder = rvgoGeologyFolder(type);
  if (folder == nullptr) return AcDbObjectId::kNull;
  return rvgoEntryOf(styleRoot(folder->parent, database), folder->key, __LINE__);
}

AcDbObjectId RvGoStyleManager::styleStandard(RvGo::StyleType type, AcDbDatabase* database) const {
  return rvgoEntryOf(styleRoot(type, database), RvGo::kStandardStyleName, __LINE__);
}

AcDbObjectId RvGoStyleManager::settings(AcDbDatabase* database) const {
  return rvgoEntryOf(root(database), kNodeKey_Settings, __LINE__);
}
