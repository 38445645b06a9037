#pragma once
// RvTcEntityList: what the topoplan module's general lists share on the table document. The rows of a
// list are gathered from the objects the document selects when a table is built (or counted) and emptied
// afterwards; the record holds the table document's fields and the list's own version (1; a newer one is
// refused with eMakeMeProxy); a list with fields of its own files them after the version. Each list
// registers as a table document of its own.
#include <vector>

#include "RvDbTableData.h"
#include "RvStFrameworkTypes.h"

class RvTcEntityList : public RvDbTableData {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  ~RvTcEntityList() override = default;

  // The number of objects the document selects now.
  int approximateItemCount() const override;

  // The object of the row the list (null: none) is writing, for its object and semantic data; always 1.
  static int layout_FeatureGetDataObjectInfo(const RvTcEntityList* list, AcDbObjectId& id);
  // The object at the index of the selection; null outside it.
  AcDbObjectId listedObject(int index) const;

  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

protected:
  // A list of the name over the objects of one localization kind (or over data sources).
  RvTcEntityList(const ACHAR* name, RvSt::EntityLocalizatonType kind,
                 RvSt::TableDataSourceType source = RvSt::kTableSourceObjects);
  RvTcEntityList(const RvTcEntityList& other) = default;
  RvTcEntityList& operator=(const RvTcEntityList& other);

  // Takes the table's coordinate reference, selects the objects again and calls the row maker for each
  // in order with its index and the name of the list's drawing.
  template <class MakeRow>
  void gatherRows(RvDbTableStyle* style, MakeRow&& makeRow) const {
    prepareGathering(style);
    const CString drawingName = listDrawingName();
    for (int i = 0; i < featureEntityIdArray().length(); ++i) makeRow(i, drawingName);
  }

  // The rows of a list of one row per object: emptied, then a row per object made by `make`.
  template <class Item>
  void gatherItems(RvDbTableStyle* style, std::vector<Item>& rows,
                   int (*make)(const RvTcEntityList& list, int index, Item& item, const CString& drawingName)) const {
    rows.clear();
    gatherRows(style, [&](int index, const CString& drawingName) {
      Item item;
      make(*this, index, item, drawingName);
      rows.push_back(item);
    });
  }
  // The value of the row being written, by `byItem`; 0 when there is no such row.
  template <class Item>
  int currentRowValue(const std::vector<Item>& rows, const CString& name, COleVariant& value, const RvStValue* format,
                      int (*byItem)(const Item&, const CString&, COleVariant&, const RvStValue*)) const {
    const int index = currentItem();
    if (index < 0 || index >= static_cast<int>(rows.size())) return 0;
    return byItem(rows[static_cast<size_t>(index)], name, value, format);
  }
  // The kind of the row being written; -1 when there is no such row.
  template <class Item>
  int currentRowKind(const std::vector<Item>& rows) const {
    const int index = currentItem();
    return index >= 0 && index < static_cast<int>(rows.size()) ? rows[static_cast<size_t>(index)].kind : -1;
  }

  int currentRow() const { return currentItem(); }

  // The version after the table document's fields; the filer's status.
  Acad::ErrorStatus readListHead(AcDbDwgFiler* filer, Adesk::UInt32& version);
  Acad::ErrorStatus writeListHead(AcDbDwgFiler* filer) const;

private:
  void prepareGathering(RvDbTableStyle* style) const;
  CString listDrawingName() const;
};
