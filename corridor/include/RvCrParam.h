#pragma once
// RvCrParam: how a subassembly kind describes one of its input, output or grip parameters: caption,
// description, order, read-only flag, which values it accepts and its current value, shown as prompt
// text and parsed back from the user's text. A plain value type; never filed.
#include "RvCrTypes.h"
#include "RvRsParamValue.h"
#include "acarray.h"

class RvCrParam {
public:
  explicit RvCrParam(RvCr::ParamType type = RvCr::kParamNone);
  RvCrParam(const RvCrParam& other);
  RvCrParam& operator=(const RvCrParam& other);
  virtual ~RvCrParam();

  CString name() const { return mName; }
  void setName(const CString& name) { mName = name; }
  CString description() const { return mDescription; }
  void setDescription(const CString& description) { mDescription = description; }
  CString key() const { return mValue.key(); }
  void setKey(const CString& key) { mValue.setKey(key); }
  bool isReadOnly() const { return mReadOnly; }
  void setEditable(bool editable) { mReadOnly = !editable; }
  RvCr::ParamType type() const { return mType; }
  int order() const { return mOrder; }
  // Stores the magnitude of the argument.
  void setOrder(int order);
  RvCr::ParamRangeType getRangeType() const { return mRangeType; }
  void setRangeType(RvCr::ParamRangeType type) { mRangeType = type; }
  RvCr::ParamDoubleType getDoubleType() const { return mDoubleType; }
  void setDoubleType(RvCr::ParamDoubleType type) { mDoubleType = type; }
  RvCr::ParamIntegerType getIntegerType() const { return mIntegerType; }
  void setIntegerType(RvCr::ParamIntegerType type) { mIntegerType = type; }
  CString formatString() const { return mFormat; }
  void setFormatString(const CString& format) { mFormat = format; }
  bool isRedifined() const { return mValue.isRedifined(); }
  void setRedifined(bool redefined) { mValue.setRedifined(redefined); }

  // The choices of a list, or the true and false texts of a boolean.
  int addListValue(const CString& text);
  int numListValues() const { return mList.length(); }
  CString listValueAt(int index) const { return mList[index]; }
  void clearListValues() { mList.removeAll(); }
  void setTrueFalseStrings(const CString& trueText, const CString& falseText);
  CString trueValueString() const;
  CString falseValueString() const;

  double valueDouble() const { return mValue.valueDouble(); }
  bool valueBoolean() const { return mValue.valueBoolean(); }
  int valueInteger() const { return mValue.valueInteger(); }
  CString valueString() const { return mValue.valueString(); }
  // A value the range rule refuses leaves the value unchanged.
  void setValueDouble(double value);
  void setValueInteger(int value);
  void setValueBoolean(bool value) { mValue.setValueBoolean(value); }
  void setValueString(const CString& value) { mValue.setValueString(value); }

  RvRsParamValue paramValue() const { return mValue; }
  bool setParamValue(const RvRsParamValue& value);

  CString valueToPrompt() const;
  // False (the value unchanged) for a text the parameter does not accept.
  bool promptToValue(const CString& text);

protected:
  CString formatStringDouble() const;
  CString formatStringInteger() const;
  CString formatStringBoolean() const;
  bool setValueDoubleFromString(const CString& text);
  bool setValueIntegerFromString(const CString& text);
  bool setValueBooleanFromString(const CString& text);
  bool isDoubleValueCorrect(double value) const;
  bool isIntegerValueCorrect(int value) const;

private:
  CString mName;
  CString mDescription;
  bool mReadOnly = true;
  RvCr::ParamType mType = RvCr::kParamNone;
  int mOrder = 0;
  RvCr::ParamDoubleType mDoubleType = RvCr::kParamPlainDouble;
  RvCr::ParamRangeType mRangeType = RvCr::kRangeAll;
  RvCr::ParamIntegerType mIntegerType = RvCr::kIntegerNumber;
  AcArray<CString> mList;  // grows by 8
  RvRsParamValue mValue;
  CString mFormat;
};
