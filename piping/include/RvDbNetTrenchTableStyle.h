#pragma once
// RvDbNetTrenchTableStyle: the layout of a trench statement, a table of trench segments (type 0), of
// ditches (type 1) or a summary (type 2), kept in the drawing's style tree like every table style. It
// holds the table's own settings and an ordered list of columns, each naming a property of the segment
// or ditch record; the style owns its columns. The table style's own fields and columns of the base
// stay as they are.
//
// Getters, setters and the list members assert that the style is open for read or write;
// columnByType, cadTableStyleId and the column factories do not.
#include <memory>
#include <vector>

#include "RvDbTableStyle.h"
#include "RvRsNetTrenchDitch.h"
#include "RvRsNetTrenchSegment.h"
#include "RvRsNetTrenchTableColumn.h"

class RvDbNetTrenchTableStyle : public RvDbTableStyle {
public:
  ACRX_DECLARE_MEMBERS(RvDbNetTrenchTableStyle);
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  enum TableType : Adesk::Int32 {
    kTableTrenchSegment = 0,
    kTableTrenchDitch = 1,
    kTableTrenchSummary = 2,
  };

  // Table type -1 (none), or the one given.
  RvDbNetTrenchTableStyle();
  explicit RvDbNetTrenchTableStyle(TableType tableType);
  RvDbNetTrenchTableStyle(const RvDbNetTrenchTableStyle&) = delete;
  RvDbNetTrenchTableStyle& operator=(const RvDbNetTrenchTableStyle&) = delete;
  ~RvDbNetTrenchTableStyle() override;

  // The base's fields, then the version and the style's own fields with its columns. The reader answers
  // 301 for a newer version (the base's fields then read); a cut or damaged record of its own part, a
  // column's included, leaves the style's own fields and columns as they were.
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

  TableType tableType() const;
  void setTableType(TableType tableType);
  CString emptyItemText() const;
  void setEmptyItemText(const CString& text);
  double rowHeight() const;
  void setRowHeight(double height);
  // The name of the host table style the tables are made in.
  CString cadTableStyle() const;
  void setCadTableStyle(const CString& name);
  // The host table style of that name in the working drawing; the drawing's current table style when
  // the name is not there.
  AcDbObjectId cadTableStyleId() const;
  CString separator() const;
  void setSeparator(const CString& separator);
  bool totalValuesEnabled() const;
  void setTotalValuesEnabled(bool enabled);
  bool singleRow() const;
  void setSingleRow(bool singleRow);
  bool groupByTypeNet() const;
  void setGroupByTypeNet(bool group);

  // ---- columns ----
  int count() const;
  // The column at the index (the caller keeps it in 0..count - 1).
  RvRsNetTrenchTableColumn* at(int index) const;
  // Take the column over.
  void append(RvRsNetTrenchTableColumn* column);
  void insertAt(int index, RvRsNetTrenchTableColumn* column);
  // An index outside the list does nothing.
  void removeAt(int index);
  void removeAll();
  // Swap the column with its neighbour; false (and nothing changed) at the end of the list.
  bool moveColumnUp(int index);
  bool moveColumnDown(int index);
  // The first column of the property; null when none.
  RvRsNetTrenchTableColumn* columnByType(int property) const;
  bool isInited() const;
  // New columns of the style (not yet appended) with the column defaults.
  RvRsNetTrenchTableColumn* createNewSegmentColumn(RvRsNetTrenchSegment::PropertyType property);
  RvRsNetTrenchTableColumn* createNewDitchColumn(RvRsNetTrenchDitch::PropertyType property);
  // The default columns of the table type (none for the summary and other types) in place of the
  // columns held.
  virtual void createDefault();

  // How a default column shows its property.
  struct DefaultColumn {
    bool visible;
    bool editable;
    Adesk::Int32 valueType;  // RvSt::ValueType
  };

protected:
  void createDefaultTableTrenchSegment();
  void createDefaultTableTrenchDitch();
  void createDefaultTableTrenchSummary();

private:
  void appendDefaultColumns(TableType type, const DefaultColumn* table, int count);
  // The own fields after the version, read into a scratch copy.
  struct FiledStyle;
  Acad::ErrorStatus readFiledStyle(AcDbDwgFiler* filer, FiledStyle& read);

  Adesk::Int32 mTableType = -1;
  CString mEmptyItemText;
  double mRowHeight = 5.0;
  CString mCadTableStyle;
  CString mSeparator = u"; ";
  bool mTotalValuesEnabled = true;
  bool mSingleRow = false;
  bool mGroupByTypeNet = true;
  std::vector<std::unique_ptr<RvRsNetTrenchTableColumn>> mColumns;
};
