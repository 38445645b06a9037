// The core module at work: its property grid, showing the alignment's properties, painted by the
// headless window layer into a picture.
//
// RVDEMOPROPERTYGRID (ДЕМОСЕТКА) asks for a PNG file name and fills a property grid with the last
// alignment: its name, style, length, start and end stations and counts of elements, PIs and profiles,
// and the values of its property sets. The grid is painted as on the screen and the paint written to
// the file (a relative name below the current folder).
#include "RvAgStyleManager.h"
#include "RvDbAlignment.h"
#include "RvDbDataPropertySet.h"
#include "RvDemoCommands.h"
#include "RvStObjectDataManager.h"
#include "RvUiProp.h"
#include "RvUiPropManager.h"
#include "acedads.h"
#include "dbobjptr.h"
#include "rvgdi.h"
#include "rvtext.h"

namespace {

constexpr const ACHAR* kDemoGridPicture = u"alignment-properties.png";
// The longest path of the picture the command takes.
constexpr int kDemoLongestFileName = 511;
constexpr int kDemoGridWidth = 420;
constexpr int kDemoGridHeight = 270;
constexpr UINT kDemoGridId = 1001;
constexpr int kDemoGridPrecision = 2;

// A plain top-level window to hold the grid, without caption or frame.
class DemoGridHolder : public CWnd {
public:
  DemoGridHolder() {
    CreateEx(0, u"Static", u"", WS_POPUP | WS_VISIBLE, CRect(0, 0, kDemoGridWidth, kDemoGridHeight), nullptr, 0);
  }
};

CString demoStyleName(const AcDbObjectId& id) {
  AcDbObjectPointer<RvDbStyleObject> style(id, AcDb::kForRead);
  return style.openStatus() == Acad::eOk ? style->name() : CString();
}

// The rows of the alignment: identity and geometry.
void demoAlignmentRows(CRvUiPropManager& grid, const RvDbAlignment& alignment) {
  auto* group = new CRvUiProp(u"Трасса", &grid);
  grid.AddProperty(group, FALSE);
  const double length = alignment.plan().length();
  const struct {
    const ACHAR* name;
    _variant_t value;
  } rows[] = {
      {u"Название", _variant_t(alignment.name().GetString())},
      {u"Стиль", _variant_t(demoStyleName(alignment.styleId()).GetString())},
      {u"Длина", _variant_t(length)},
      {u"Начальный пикет",
       _variant_t(rvdbStationToString(0.0, const_cast<RvDbAlignment*>(&alignment), false, nullptr).GetString())},
      {u"Конечный пикет",
       _variant_t(rvdbStationToString(length, const_cast<RvDbAlignment*>(&alignment), false, nullptr).GetString())},
      {u"Элементов плана", _variant_t(int32_t(alignment.plan().count()))},
      {u"Профилей", _variant_t(int32_t(alignment.profileCount()))},
  };
  for (const auto& row : rows) group->AddSubItem(new CRvUiProp(row.name, row.value));
  group->Expand(TRUE);
}

// A group for each property set of the alignment with its values.
void demoObjectDataRows(CRvUiPropManager& grid, const AcDbObjectId& alignmentId) {
  RvStObjectDataManager* manager = rvstObjectDataManager();
  AcDbObjectIdArray sets;
  manager->objectGetPropertySetArray(alignmentId, sets);
  for (int i = 0; i < sets.length(); ++i) {
    AcDbObjectPointer<RvDbDataPropertySet> set(sets[i], AcDb::kForRead);
    if (set.openStatus() != Acad::eOk) continue;
    auto* group = new CRvUiProp(set->name(), &grid);
    grid.AddProperty(group, FALSE);
    for (int k = 0; k < set->count(); ++k) {
      const CString name = set->at(k)->name();
      COleVariant value;
      manager->getValueForCaption(alignmentId, sets[i], name, value);
      group->AddSubItem(new CRvUiProp(name, _variant_t(value)));
    }
    group->Expand(TRUE);
  }
}

// The texts of a paint, also those drawn into a bitmap copied into it, joined in drawing order.
void demoPaintedTexts(const RvGdiRecording& paint, std::u16string& texts) {
  for (const RvGdiCall& call : paint.calls) {
    if (call.op == RvGdiOp::Text && !call.text.empty()) texts += (texts.empty() ? u"" : u" | ") + call.text;
    if (call.source) demoPaintedTexts(*call.source, texts);
  }
}

void demoPropertyGridCommand() {
  AcDbDatabase* db = rvDemoDatabase();
  const AcDbObjectId alignmentId = rvDemoLastAlignment(db);
  if (alignmentId.isNull()) return;
  const CString prompt = CString(u"\nФайл рисунка свойств <") + kDemoGridPicture + u">: ";
  CString path;
  if (!rvDemoGetName(prompt, kDemoGridPicture, kDemoLongestFileName, path)) return;
  DemoGridHolder holder;
  CRvUiPropManager grid;
  if (!grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, kDemoGridWidth, kDemoGridHeight), &holder, kDemoGridId, 1))
    return;
  grid.SetPrecision(kDemoGridPrecision);
  {
    AcDbObjectPointer<RvDbAlignment> alignment(alignmentId, AcDb::kForRead);
    if (alignment.openStatus() != Acad::eOk) return;
    demoAlignmentRows(grid, *alignment.object());
  }
  demoObjectDataRows(grid, alignmentId);
  grid.AdjustLayout();
  grid.Invalidate(TRUE);
  grid.UpdateWindow();
  const RvGdiRecording* picture = rvWindowPicture(grid.m_hWnd);
  if (picture == nullptr || !rvGdiWritePng(*picture, rv::osPath(path.str()))) {
    rvDemoFailed(u"\nРисунок \"%s\" не записан.", path.GetString());
    return;
  }
  std::u16string texts;
  demoPaintedTexts(*picture, texts);
  acutPrintf(u"\nРисунок свойств трассы: %s, %d x %d; в нём: %s", path.GetString(), int(picture->width),
             int(picture->height), texts.c_str());
}

const RvDemoCommandSet kDemoCoreCommands{
    {u"RVDEMOPROPERTYGRID", u"ДЕМОСЕТКА", demoPropertyGridCommand},
};

}  // namespace
