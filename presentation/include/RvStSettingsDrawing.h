#pragma once
// RvStSettingsDrawing: the in-memory settings of one open drawing: the drawing-wide value object of
// each value kind (with its format string), the display and rounding switches and the text shown for
// an empty value. Read from the drawing's "Common" settings record when made, written back on save.
#include "RvStValueAngle.h"
#include "RvStValueArea.h"
#include "RvStValueCoordinate.h"
#include "RvStValueGrade.h"
#include "RvStValueInteger.h"
#include "RvStValueStation.h"
#include "afxstr.h"

class AcDbDatabase;

class RvStSettingsDrawing {
public:
  // Bound to the database, or to the host's working database when null; the stored settings are read.
  explicit RvStSettingsDrawing(AcDbDatabase* database = nullptr);
  RvStSettingsDrawing(const RvStSettingsDrawing&) = default;
  RvStSettingsDrawing& operator=(const RvStSettingsDrawing&) = default;

  AcDbDatabase* database() const { return m_database; }
  void setDefaults() {}
  // Reads the drawing's record; keys it lacks leave their fields as they are.
  void loadSettings();
  // Writes every field into the drawing's record, making the record when it is missing.
  void saveSettings();

  // The settings' own value object of the kind (Integer .. Paper), null for other kinds. A name given
  // is set on the shared object first.
  RvStValue* settingsValue(RvSt::ValueType type, const ACHAR* name = nullptr);

  // The output scale lives with the kernel module, per database.
  double outputScale() const;
  void setOutputScale(double scale);

  int visibleOsnapByLayer() const { return m_visibleOsnapByLayer; }
  void setVisibleOsnapByLayer(int value) { m_visibleOsnapByLayer = value; }
  int visibleIsolationObject() const { return m_visibleIsolationObject; }
  void setVisibleIsolationObject(int value) { m_visibleIsolationObject = value; }
  int useRoundProfileElevation() const { return m_useRoundProfileElevation; }
  void setUseRoundProfileElevation(int value) { m_useRoundProfileElevation = value; }
  int useRoundProfileGrade() const { return m_useRoundProfileGrade; }
  void setUseRoundProfileGrade(int value) { m_useRoundProfileGrade = value; }
  int roundProfilePrecision() const { return m_roundProfileElevationPrecision; }
  void setRoundProfileElevationPrecision(int value) { m_roundProfileElevationPrecision = value; }
  int showBrokenPropertyName() const { return m_showBrokenPropertyName; }
  void setShowBrokenPropertyName(const int& value) { m_showBrokenPropertyName = value; }
  int updateDrawingOnRegenAll() const { return m_updateDrawingOnRegenAll; }
  void setUpdateDrawingOnRegenAll(int value) { m_updateDrawingOnRegenAll = value; }
  CString emptyValueString() const { return m_emptyValueString; }
  void setEmptyValueString(const CString& text) { m_emptyValueString = text; }

  // The section of the settings store that holds the record ("\VESTREL\Common").
  static CString sectionPath();

private:
  template <class Visit>
  void visitKeys(Visit&& visit);

  RvStValueInteger m_valueInteger;
  RvStValueString m_valueString;
  RvStValueDouble m_valueDouble;
  RvStValueDistance m_valueDistance;
  RvStValueCoordinate m_valueCoordinate;
  RvStValueElevation m_valueElevation;
  RvStValueAngle m_valueAngle;
  RvStValueDirection m_valueDirection;
  RvStValueArea m_valueArea;
  RvStValueVolume m_valueVolume;
  RvStValueGrade m_valueGrade;
  RvStValueStation m_valueStation;
  RvStValuePaper m_valuePaper;
  AcDbDatabase* m_database = nullptr;  // not owned
  int m_visibleOsnapByLayer = 0;
  int m_visibleIsolationObject = 0;
  int m_useRoundProfileElevation = 1;
  int m_useRoundProfileGrade = 1;
  int m_roundProfileElevationPrecision = 2;
  CString m_emptyValueString = u"????";
  int m_showBrokenPropertyName = 1;
  int m_updateDrawingOnRegenAll = 0;
};
