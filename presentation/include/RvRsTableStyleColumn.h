#pragma once
// RvRsTableStyleColumn: one column of a table style: its header texts, its layout and the content
// template from which every cell text of the column is composed for the item being written.
#include <cstdint>

#include "RvRsObject.h"
#include "afxcoll.h"
#include "afxstr.h"
#include "dbfiler.h"

class RvDbTableStyle;

namespace RvSt {
enum TextJustificationType : uint8_t { kJustifyLeft = 0, kJustifyCenter = 1, kJustifyRight = 2 };
// What a cell shows when a value of its template is missing.
enum TableUnknownValueMode : uint8_t {
  kUnknownEmptyField = 0,     // the field becomes empty text
  kUnknownEmptyCell = 1,      // the whole cell becomes empty
  kUnknownEmptyCellText = 2,  // the whole cell becomes the style's empty cell text
  kUnknownDrawingText = 3,    // the field becomes the drawing's empty-value text
};
}  // namespace RvSt

class RvRsTableStyleColumn : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  explicit RvRsTableStyleColumn(AcDbObject* owner = nullptr);
  RvRsTableStyleColumn(const CString& headerText, const CString& contentValue, bool shifted, double width,
                       AcDbObject* owner = nullptr);
  RvRsTableStyleColumn(const RvRsTableStyleColumn& other);
  RvRsTableStyleColumn& operator=(const RvRsTableStyleColumn& other);
  ~RvRsTableStyleColumn() override;

  CString upperHeaderText();
  void setUpperHeaderText(const CString& text);
  CString headerText();
  void setHeaderText(const CString& text);
  CString contentValue();
  void setContentValue(const CString& text);
  CStringArray& arrayMultiContentValue();
  bool isVerticalHeaderText() const;
  void setVerticalHeaderText(const bool& vertical);
  RvSt::TextJustificationType textJustificationMode();
  void setTextJustificationMode(const int& mode);
  double width() const;
  void setWidth(const double& width);
  // The flag when the owning style allows shifting; false otherwise.
  bool isShifted() const;
  bool storedShifted() const;
  void setIsShifted(const bool& shifted);
  RvSt::TableUnknownValueMode emptyValueMode();
  void setEmptyValueMode(const int& mode);

  RvDbTableStyle* ownerStyle() const;

  // The cell text for the current item of the table being written.
  CString acadTextContents();
  // The names and whole texts of the value fields of a template, in order.
  void getValueList(const CString& content, CStringArray& names, CStringArray& fields) const;

  Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  void copyFields(const RvRsTableStyleColumn& other);

  CString mUpperHeaderText;
  CString mHeaderText;
  CString mContentValue;
  CStringArray mMultiContentValues;
  bool mVerticalHeaderText = false;
  uint8_t mJustification = RvSt::kJustifyCenter;
  double mWidth = 0.0;
  bool mShifted = false;
  uint8_t mEmptyValueMode = RvSt::kUnknownEmptyField;
};
