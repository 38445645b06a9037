// Colours to and from texts, and selection filters that match a colour.
#include "rvutColors.h"

#include "accmnames.h"
#include "acutads.h"

namespace {

constexpr int kColourRows = 9;
constexpr int kByLayerRow = 8;
constexpr int kByLayerIndex = 256;

// The standard colours' Russian and English names, row by row: ByBlock, index colours 1-7, ByLayer.
const ACHAR* const kRussianNames[kColourRows] = {u"ПОБЛОКУ", u"красный",    u"желтый", u"зеленый", u"голубой",
                                                 u"синий",   u"фиолетовый", u"белый",  u"ПОСЛОЮ"};
const ACHAR* const kEnglishNames[kColourRows] = {u"BYBLOCK", u"red",     u"yellow", u"green",  u"cyan",
                                                 u"blue",    u"magenta", u"white",  u"BYLAYER"};

bool sameName(const CString& text, const ACHAR* name) { return name != nullptr && text.CompareNoCase(name) == 0; }

// The row whose localized, Russian or English name the text is (rows in order, names in that order per
// row); -1 when none.
int namedRow(const CString& text) {
  const ACHAR* localized[kColourRows] = {};
  const bool haveLocalized = accmGetLocalizedColorNames(localized);
  for (int row = 0; row < kColourRows; ++row) {
    if ((haveLocalized && sameName(text, localized[row])) || sameName(text, kRussianNames[row]) ||
        sameName(text, kEnglishNames[row])) {
      return row;
    }
  }
  return -1;
}

// Appends a node to the chain that ends at `tail` (or starts it); returns the new tail.
resbuf* appendNode(resbuf*& head, resbuf* tail, resbuf* node) {
  if (tail == nullptr) head = node;
  else tail->rbnext = node;
  while (node->rbnext != nullptr) node = node->rbnext;
  return node;
}

resbuf* lastNode(resbuf* list) {
  while (list != nullptr && list->rbnext != nullptr) list = list->rbnext;
  return list;
}

bool bookColour(const CString& text, CString& book, CString& name) {
  const int bar = text.Find(u'|');
  if (bar < 0) return false;
  book = text.Left(bar);
  name = text.Mid(bar + 1);
  RvCmColor probe;
  return accmGetColorFromColorBookName(probe, book, name);
}

}  // namespace

RvCmColor rvedStringToColor(const CString& text) {
  const int row = namedRow(text);
  if (row < 0) return rvbsColorFromString(text);
  CString index;
  index.Format(u"%d", row == kByLayerRow ? kByLayerIndex : row);
  return rvbsColorFromString(index);
}

CString rvedColorToString(RvCmColor color) { return rvbsColorToString(color); }

resbuf* rvedResbufByTrueColor(RvCmColor color, resbuf* list) {
  const CString text = rvedColorToString(color);
  resbuf* head = list;
  resbuf* tail = lastNode(list);
  RvCmColor probe;
  if (accmGetColorFromRGBName(probe, text)) {
    const int rgb = static_cast<int>(color.getRGBM() & 0xFFFFFFu);
    tail = appendNode(head, tail, acutBuildList(420, rgb, 0));
  }
  CString book, name;
  if (bookColour(text, book, name)) {
    const CString entry = book + u"$" + name;
    tail = appendNode(head, tail, acutBuildList(430, entry.GetString(), 0));
  }
  if (accmGetColorFromACIName(probe, text)) {
    tail = appendNode(
        head, tail,
        acutBuildList(62, static_cast<int>(color.colorIndex()), -4, u"<NOT", -4, u"*", 420, 0, -4, u"NOT>", 0));
  }
  return head;
}

RvCmColor rvutConvertColorIndex(int index) {
  RvCmColor color;
  color.setColorIndex(static_cast<Adesk::UInt16>(index));
  return color;
}

RvCmColor rvedGetAcCmColor(int index) { return rvutConvertColorIndex(index); }
