#pragma once
// A property grid with one cell of each typed kind, for committing arbitrary typed texts (the damage test
// and the fuzz target share it).
#include <vector>

#include "RvUiPropKinds.h"
#include "RvUiPropManager.h"

namespace rvui_prop_texts {

class Bench {
public:
  Bench() {
    holder.CreateEx(0, u"Static", u"", WS_POPUP, CRect(0, 0, 320, 400), nullptr, 0);
    grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 400), &holder, 7101, 1);
    auto* group = new CRvUiProp(u"Значения", &grid);
    grid.AddProperty(group);
    add(group, new CRvUiProp(u"Длина", _variant_t(2.5)));
    auto* ranged = new CRvUiProp(u"Число", _variant_t(int32_t(3)));
    ranged->SetRange(1, 5, TRUE);
    add(group, ranged);
    add(group, new CRvUiProp(u"Короткое", _variant_t(short(4))));
    add(group, new CRvUiProp(u"Дробное", _variant_t(1.5f)));
    add(group, new CRvUiProp(u"Флаг", _variant_t(true)));
    add(group, new CRvUiProp(u"Имя", _variant_t(u"Ось")));
    add(group, new CRvUiPropColor(u"Цвет", DWORD(RGB(0, 0, 255)), TRUE));
    point = new CRvUiPropPoint(1, 2, 3, u"Точка", nullptr, u"X", u"Y", u"Z");
    add(group, point);
    alias = new CRvUiPropAliasRange(u"Шаг", 1, 0, 1);
    alias->AppendRangeString(0, u"Нет");
    add(group, alias);
    group->Expand(TRUE);
  }
  // Commits the text into every cell as the user's typing would.
  void commitEverywhere(const CString& text) {
    for (CRvUiProp* cell : cells) {
      grid.EditItem(cell);
      if (cell->GetEditWindow() != nullptr) cell->GetEditWindow()->SetWindowText(text);
      else cell->m_strPendingText = text;
      if (!grid.EndEditItem(TRUE)) grid.EndEditItem(FALSE);
      if (cell->GetEditWindow() == nullptr && !cell->IsInPlaceEditing()) cell->OnUpdateValue();
      cell->FormatProperty();
    }
  }
  CWnd holder;  // the grid's parent; made first, gone last
  CRvUiPropManager grid;
  std::vector<CRvUiProp*> cells;
  CRvUiPropPoint* point = nullptr;
  CRvUiPropAliasRange* alias = nullptr;

private:
  void add(CRvUiProp* group, CRvUiProp* cell) {
    group->AddSubItem(cell);
    cells.push_back(cell);
  }
};

}  // namespace rvui_prop_texts
