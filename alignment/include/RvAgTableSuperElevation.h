#pragma once
// RvAgTableSuperElevation: a superelevation design table, the norms from which the superelevation of
// an alignment's curves is computed: the full cross-slope grade and the additional lane width by curve
// radius, and seven limits. A table lives in its own XML file; RvAgTableSuperElevationManager keeps the
// tables of one folder. Grades are ratios (0.06 is 6 %), radii, widths and distances drawing lengths;
// -1e20 is the no-value marker in any number.
#include <memory>
#include <vector>

#include "afxcoll.h"
#include "afxstr.h"

class RvAgTableSuperElevation {
public:
  static constexpr int kVersion = 1;
  static constexpr double kNoValue = -1e20;

  struct SuperElevationGrade {
    double curveRadius;
    double fullGrade;
  };
  struct SuperElevationWidth {
    double curveRadius;
    double additionalWidth;
  };

  explicit RvAgTableSuperElevation(const CString& name);
  RvAgTableSuperElevation(const RvAgTableSuperElevation& other) = default;
  RvAgTableSuperElevation& operator=(const RvAgTableSuperElevation& other) = default;
  virtual ~RvAgTableSuperElevation() = default;

  const CString& name() const { return mName; }
  const CString& description() const { return mDescription; }
  void setDescription(const CString& text) { mDescription = text; }

  double maxGrade() const { return mMaxGrade; }
  void setMaxGrade(double value) { mMaxGrade = value; }
  double minShoulderWidth() const { return mMinShoulderWidth; }
  void setMinShoulderWidth(double value) { mMinShoulderWidth = value; }
  double shoulderElevationDistSameDir() const { return mShoulderElevationDistSameDir; }
  void setShoulderElevationDistSameDir(double value) { mShoulderElevationDistSameDir = value; }
  double shoulderElevationDistOppositeDir() const { return mShoulderElevationDistOppositeDir; }
  void setShoulderElevationDistOppositeDir(double value) { mShoulderElevationDistOppositeDir = value; }
  double minSuperElevationDist() const { return mMinSuperElevationDist; }
  void setMinSuperElevationDist(double value) { mMinSuperElevationDist = value; }
  double minTangentLengthSameDir() const { return mMinTangentLengthSameDir; }
  void setMinTangentLengthSameDir(double value) { mMinTangentLengthSameDir = value; }
  double minTangentLengthOppositeDir() const { return mMinTangentLengthOppositeDir; }
  void setMinTangentLengthOppositeDir(double value) { mMinTangentLengthOppositeDir = value; }

  // The rows, for editing: whoever changes them sorts them afterwards, the lookups rely on the order.
  std::vector<SuperElevationGrade>& superElevationGradeArray() { return mGrades; }
  const std::vector<SuperElevationGrade>& superElevationGradeArray() const { return mGrades; }
  std::vector<SuperElevationWidth>& superElevationWidthArray() { return mWidths; }
  const std::vector<SuperElevationWidth>& superElevationWidthArray() const { return mWidths; }
  void sortSuperElevationGradeArray();
  void sortSuperElevationWidthArray();

  // Index of the first row of exactly that radius; -1 when none.
  int findRadiusForGrade(double radius) const;
  int findRadiusForWidth(double radius) const;
  // The radius of the last grade row; -1e20 for a table without grade rows (no radius limit then).
  double maxRadius() const;
  bool hasGradeRows() const { return !mGrades.empty(); }

  // Piecewise-linear lookups by radius; -1e20 without rows, and outside the rows unless `extrapolate`
  // is non-zero, which continues the first and the last row flat.
  void getSuperElevationGrade(double radius, double& grade, int extrapolate) const;
  void getSuperElevationWidth(double radius, double& width, int extrapolate) const;

  // 1 when the file was read as a table (a table of another version keeps everything but its rows,
  // which are gone), 0 when it is no XML or no table; the rows are emptied in every case.
  int load(const CString& path);
  // Non-zero when the file was written (UTF-8).
  int save(const CString& path) const;

protected:
  friend class RvAgTableSuperElevationManager;
  void setName(const CString& name) { mName = name; }

private:
  CString mName;
  CString mDescription;
  std::vector<SuperElevationGrade> mGrades;
  double mMaxGrade = 0.0;
  std::vector<SuperElevationWidth> mWidths;
  double mMinShoulderWidth = 1.5;
  double mShoulderElevationDistSameDir = 10.0;
  double mShoulderElevationDistOppositeDir = 20.0;
  double mMinSuperElevationDist = 50.0;
  double mMinTangentLengthSameDir = 100.0;
  double mMinTangentLengthOppositeDir = 60.0;
};

// The design tables of one folder, one file "<name>.xml" each. Names compare without regard to case.
// The folder is set by the caller and ends with a path separator. A name that could leave the folder
// (any of < > : " / \ | ? * or a control character) never reaches a file path: the operation answers 0
// and touches no file.
class RvAgTableSuperElevationManager {
public:
  RvAgTableSuperElevationManager() = default;
  RvAgTableSuperElevationManager(const RvAgTableSuperElevationManager&) = delete;
  RvAgTableSuperElevationManager& operator=(const RvAgTableSuperElevationManager&) = delete;
  ~RvAgTableSuperElevationManager() = default;

  // Appends the listed names in list order (the array is not cleared).
  void getTableNames(CStringArray& names) const;
  int isNameExist(const CString& name) const;
  // The base, or "base (n)" with the first n from 1 that no listed table has.
  CString getNextName(const CString& base) const;
  RvAgTableSuperElevation* getTable(const CString& name) const;
  RvAgTableSuperElevation* getTable(int index) const;
  int getTableCount() const { return static_cast<int>(mTables.size()); }
  int getTableIndex(const CString& name) const;
  // A table of default content, listed; no file is written.
  RvAgTableSuperElevation* createTable(const CString& name);
  // 1 when the table was unlisted (an index out of range changes nothing and also answers 1); with
  // `deleteFile` its file goes too, and a table whose name cannot be a file name answers 0 and stays.
  int deleteTable(int index, int deleteFile);
  int deleteTable(RvAgTableSuperElevation* table, int deleteFile);
  // Lists the tables of every "*.xml" file of the folder; files that are no tables are skipped.
  void reload();
  const CString& path() const { return mPath; }
  void setPath(const CString& path) { mPath = path; }
  int save(RvAgTableSuperElevation* table) const;
  // Renames the table and moves its file. 0, with the old name kept, when the name is taken, is no
  // file name, or the file cannot be moved (a missing old file, or a file of the new name present).
  int setTableName(RvAgTableSuperElevation* table, const CString& name);
  static int isNameCorrect(const CString& name);
  void backupMake();
  void backupRestore();

private:
  // False (and no path) for a name that is no file name.
  bool getTableFilePath(const CString& name, CString& filePath) const;
  void clearTables() { mTables.clear(); }
  void backupClear() { mBackups.clear(); }

  CString mPath;
  std::vector<std::unique_ptr<RvAgTableSuperElevation>> mTables;
  std::vector<std::unique_ptr<RvAgTableSuperElevation>> mBackups;
};
