#pragma once
// Station data of a profile: user-defined tables of values tied to stations. A record
// (RvRsProfileStationData) is one named table with typed columns; it owns its rows
// (RvRsProfileStationDataValue). A row stands at one station or, in a range record, between a start
// and an end station; each station is literal or a reference to a PVI of the profile, so that rows
// follow the PVIs when they move. Records and rows are records of their owner object (the set's owner:
// a profile, or a set kept in the style tree) and check read and write access through it.
#include <memory>
#include <vector>

#include "RvRsObject.h"
#include "RvStValueTypes.h"
#include "acarray.h"
#include "afxdisp.h"
#include "afxstr.h"
#include "dbfiler.h"
#include "dbintar.h"
#include "gedblar.h"

class AcDbObject;
class RvDbProfile;
class RvDbProfileStationDataSet;
class RvRsProfileStationData;

class RvRsProfileStationDataValue : public RvRsObject {
  friend class RvRsProfileStationData;

public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 5;
  // A station reference: the literal station stands; the profile's last PVI.
  static constexpr int kLiteralStation = -1;
  static constexpr int kLastPVI = 2147483647;
  // Literal stations within this distance of the first or last PVI resolve to that PVI's station.
  static double realStationTolerance;

  explicit RvRsProfileStationDataValue(AcDbObject* owner = nullptr);
  // Starts without an owner, then assigns.
  RvRsProfileStationDataValue(const RvRsProfileStationDataValue& other);
  ~RvRsProfileStationDataValue() override;
  // Copies every field, the parent record and the three value arrays included; never the owner.
  RvRsProfileStationDataValue& operator=(const RvRsProfileStationDataValue& other);

  RvRsProfileStationData* parentData() const;
  // The parent's column type; String without a parent.
  RvSt::ValueType valueType(int column) const;
  // The parent's flag; false without a parent.
  bool isValueRange() const;

  // Stations are in drawing units; -1e20 marks an unset station.
  double station() const;
  // Stores the station and makes it literal.
  void setStation(double station);
  int stationPVI() const;
  void setStationPVI(int reference);

  // The range setters keep a literal range (or a range of two references) ordered.
  double startStation() const;
  void setStartStation(double station);
  double endStation() const;
  void setEndStation(double station);
  int startStationPVI() const;
  void setStartStationPVI(int reference);
  int endStationPVI() const;
  void setEndStationPVI(int reference);

  double elevation() const;
  void setElevation(double elevation);
  double startElevation() const;
  void setStartElevation(double elevation);
  double endElevation() const;
  void setEndElevation(double elevation);
  bool visibility() const;
  void setVisibility(bool visible);

  // Column values by index (0..columnCount-1, the caller's duty), whatever the column's type.
  void getValue(int column, int& value) const;
  void getValue(int column, double& value) const;
  void getValue(int column, CString& value) const;
  // By the parent's column type: a 32-bit integer, a double, or (String, no parent) a text.
  void getValue(int column, COleVariant& value) const;
  void setValue(int column, int value);
  void setValue(int column, double value);
  void setValue(int column, const CString& value);
  int valueInteger(int column) const;
  double valueDouble(int column) const;
  CString valueString(int column) const;

  // The value's text as the column's format writes it; the stored text without a parent.
  CString valueDisplay(int column) const;
  // The value as a number for expressions: 0 without a parent or for a text that is no number.
  double valueForExpression(int column) const;

  // n columns of zero values.
  void setColumnCount(int count);

  // Every field at once; no ordering rule is applied.
  void setData(double station, int stationPVI, double startStation, int startStationPVI, double endStation,
               int endStationPVI, double elevation, double startElevation, double endElevation,
               const AcDbIntArray& integers, const AcGeDoubleArray& doubles, const AcArray<CString>& strings,
               bool visibility);
  void getData(double& station, int& stationPVI, double& startStation, int& startStationPVI, double& endStation,
               int& endStationPVI, double& elevation, double& startElevation, double& endElevation,
               AcDbIntArray& integers, AcGeDoubleArray& doubles, AcArray<CString>& strings, bool& visibility) const;

  // Stations resolved on the profile's PVIs (the profile open for read); -1e20 when unresolvable.
  double realStation(const RvDbProfile* profile) const;
  // The smaller of the resolved start and end, both snapped to the first or last PVI.
  double realStartStation(const RvDbProfile* profile) const;
  // The larger of the resolved start and end; a literal station is taken as stored.
  double realEndStation(const RvDbProfile* profile) const;
  double realMiddleStation(const RvDbProfile* profile) const;

  // Keep the PVI references pointing at the same PVIs when the profile's chain changes: a PVI inserted
  // at an index moves the references at or after it one up; a PVI removed from an index moves the later
  // ones one down, and a reference to the removed PVI becomes its station as a literal one.
  void pviInserted(int index);
  void pviRemoved(int index, double station);

protected:
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives eMakeMeProxy (301); a damaged row leaves the row as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::UInt32 version);
  double resolvedStation(const std::vector<double>& pviStations, int reference, double literal, bool snap) const;

  RvRsProfileStationData* mParent = nullptr;
  double mStation = -1e20;
  int mStationPVI = kLiteralStation;
  double mElevation = 0.0;
  double mStartStation = -1e20;
  int mStartStationPVI = kLiteralStation;
  double mEndStation = -1e20;
  int mEndStationPVI = kLiteralStation;
  double mStartElevation = 0.0;
  double mEndElevation = 0.0;
  AcDbIntArray mIntegers;
  AcGeDoubleArray mDoubles;
  AcArray<CString> mStrings;
  bool mVisibility = true;
};

class RvRsProfileStationData : public RvRsObject {
  friend class RvDbProfileStationDataSet;

public:
  static constexpr Adesk::UInt32 kCurrentVersionNumber = 4;

  explicit RvRsProfileStationData(AcDbObject* owner = nullptr);
  // Starts without an owner, then assigns.
  RvRsProfileStationData(const RvRsProfileStationData& other);
  ~RvRsProfileStationData() override;
  // Copies fields and columns; the own rows are destroyed and copies of the other's rows appended.
  RvRsProfileStationData& operator=(const RvRsProfileStationData& other);

  // Sets the owner of the record and of every row.
  void setOwnerDbObject(AcDbObject* owner) override;

  CString name() const;
  void setName(const CString& name);
  CString description() const;
  void setDescription(const CString& description);
  bool isValueRange() const;
  void setIsValueRange(bool range);
  bool useElevation() const;
  void setUseElevation(bool use);
  double elevationDefault() const;
  void setElevationDefault(double elevation);
  bool useStartElevation() const;
  void setUseStartElevation(bool use);
  double startElevationDefault() const;
  void setStartElevationDefault(double elevation);
  bool useEndElevation() const;
  void setUseEndElevation(bool use);
  double endElevationDefault() const;
  void setEndElevationDefault(double elevation);

  // Rows. The record owns them; append and insertAt take ownership (insertAt with an index outside
  // 0..count refuses and the row stays with the caller).
  int count() const;
  RvRsProfileStationDataValue* at(int index) const;
  // A new row with the column defaults, appended and owned by the record.
  RvRsProfileStationDataValue* newValue();
  bool append(RvRsProfileStationDataValue* row);
  bool insertAt(int index, RvRsProfileStationDataValue* row);
  // Destroys the row; an index outside the list changes nothing.
  void removeAt(int index);
  void removeAll();

  // Columns. Captions are unique, compared case-sensitively.
  int columnCount() const;
  // False (nothing changed) for an empty caption or one a column has; an empty format takes the
  // drawing's settings format of the kind. Every row receives the new column's defaults.
  bool columnAppend(const CString& caption, RvSt::ValueType type, const CString& format);
  void columnRemoveAt(int index);
  // -1 when no column has the caption.
  int columnIndex(const CString& caption) const;
  CString valueCaption(int index) const;
  // False for an empty caption, the column's own or another column's caption.
  bool setValueCaption(int index, const CString& caption);
  RvSt::ValueType valueType(int index) const;
  // The column's type; -1 when no column has the caption.
  int valueType(const CString& caption) const;
  // A new kind resets the column's format and defaults; rows keep their values.
  void setValueType(int index, RvSt::ValueType type);
  CString valueFormat(int index) const;
  void setValueFormat(int index, const CString& format);
  bool getDefaultValue(int index, int& value) const;
  bool getDefaultValue(int index, double& value) const;
  bool getDefaultValue(int index, CString& value) const;
  bool setDefaultValue(int index, int value);
  bool setDefaultValue(int index, double value);
  bool setDefaultValue(int index, const CString& value);
  int defaultValueInteger(int index) const;
  double defaultValueDouble(int index) const;
  CString defaultValueString(int index) const;

  // Everything but the rows at once.
  void setData(const CString& name, const CString& description, bool isValueRange, bool useElevation,
               double elevationDefault, bool useStartElevation, double startElevationDefault, bool useEndElevation,
               double endElevationDefault, int columnCount, const AcArray<CString>& captions, const AcDbIntArray& types,
               const AcArray<CString>& formats, const AcDbIntArray& defaultIntegers,
               const AcGeDoubleArray& defaultDoubles, const AcArray<CString>& defaultStrings);
  void getData(CString& name, CString& description, int& isValueRange, bool& useElevation, double& elevationDefault,
               bool& useStartElevation, double& startElevationDefault, bool& useEndElevation,
               double& endElevationDefault, int& columnCount, AcArray<CString>& captions, AcDbIntArray& types,
               AcArray<CString>& formats, AcDbIntArray& defaultIntegers, AcGeDoubleArray& defaultDoubles,
               AcArray<CString>& defaultStrings) const;

  // The PVI chain changed: every row's references follow (see RvRsProfileStationDataValue).
  void pviInserted(int index);
  void pviRemoved(int index, double station);

protected:
  virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const;
  // A newer version gives eMakeMeProxy (301); a damaged record or row leaves the record as it was.
  virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer);

private:
  using Rows = std::vector<std::unique_ptr<RvRsProfileStationDataValue>>;
  // Links the row to this record and its owner.
  void adopt(RvRsProfileStationDataValue& row);
  // Whether the row is one of the record's own.
  bool holds(const RvRsProfileStationDataValue* row) const;
  // Appends the column to the six column arrays only; rows are the caller's.
  void appendColumn(const CString& caption, int type, const CString& format, int defaultInteger, double defaultDouble,
                    const CString& defaultString);
  void clearColumns();
  // A row read from a drawing holds as many values as the record has columns: missing ones are
  // zero, surplus ones dropped.
  void fitRowToColumns(RvRsProfileStationDataValue& row) const;
  bool validColumn(int index) const;
  Acad::ErrorStatus readFields(AcDbDwgFiler* filer, Adesk::UInt32 version);
  Acad::ErrorStatus readColumns(AcDbDwgFiler* filer);
  Acad::ErrorStatus readRows(AcDbDwgFiler* filer);

  CString mName;
  CString mDescription;
  bool mIsValueRange = false;
  bool mUseElevation = true;
  double mElevationDefault = 0.0;
  bool mUseStartElevation = false;
  double mStartElevationDefault = 0.0;
  bool mUseEndElevation = false;
  double mEndElevationDefault = 0.0;
  int mColumnCount = 0;
  AcArray<CString> mCaptions;
  AcDbIntArray mTypes;
  AcArray<CString> mFormats;
  AcDbIntArray mDefaultIntegers;
  AcGeDoubleArray mDefaultDoubles;
  AcArray<CString> mDefaultStrings;
  Rows mRows;
};
