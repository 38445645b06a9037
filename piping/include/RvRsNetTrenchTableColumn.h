#pragma once
// RvRsNetTrenchTableColumn: one column of a trench table style. It names one numbered property of the
// trench segment or ditch record (by the table type of its style) and says how to show it: caption,
// width, value kind, prefix, suffix, format and total. Made and owned by its style, filed inside it; the
// table type is not filed, the reading style gives it.
#include "RvRsObject.h"
#include "acadstrc.h"
#include "adesk.h"
#include "afxstr.h"

class AcDbDwgFiler;
class RvDbNetTrenchTableStyle;

class RvRsNetTrenchTableColumn : public RvRsObject {
public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 1;

  RvRsNetTrenchTableColumn(const RvRsNetTrenchTableColumn&) = delete;
  RvRsNetTrenchTableColumn& operator=(const RvRsNetTrenchTableColumn&) = delete;
  ~RvRsNetTrenchTableColumn() override;

  // The reader answers 301 for a newer version; a cut or damaged record leaves the column as it was.
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

  // The property's name in the record of the table type (0 segment, 1 ditch); empty for any other.
  static CString name(int tableType, int property);
  CString name() const;
  // The caption set by setCaption, else the property's name.
  CString caption() const;
  void setCaption(const CString& caption);
  // The property index when the table type is 0 (1), else -1; and the property index as it is.
  int typeAsTrenchSegment() const;
  int typeAsTrenchDitch() const;
  int typeAsInt() const;

  bool visibility() const;
  void setVisibility(bool visible);
  bool editable() const;
  void setEditable(bool editable);
  double width() const;
  void setWidth(double width);
  bool totalValueEnabled() const;
  void setTotalValueEnabled(bool enabled);
  CString prefix() const;
  void setPrefix(const CString& prefix);
  CString suffix() const;
  void setSuffix(const CString& suffix);
  CString formatString() const;
  void setFormatString(const CString& format);
  // The value kind (RvSt::ValueType); -1 for none.
  Adesk::Int32 valueType() const;
  void setValueType(Adesk::Int32 type);

protected:
  RvRsNetTrenchTableColumn(Adesk::Int32 tableType, Adesk::Int32 property);
  explicit RvRsNetTrenchTableColumn(Adesk::Int32 tableType);

private:
  friend class RvDbNetTrenchTableStyle;

  Adesk::Int32 mTableType = -1;
  Adesk::Int32 mProperty = -1;
  CString mCaption;
  bool mCaptionSet = false;
  bool mVisibility = false;
  bool mEditable = false;
  double mWidth = 50.0;
  bool mTotalValueEnabled = false;
  CString mPrefix;
  CString mSuffix;
  CString mFormatString;
  Adesk::Int32 mValueType = -1;
};
