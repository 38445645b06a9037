#pragma once
// Exercise of the spreadsheet document on a workbook file of any content, shared by the damage test and
// the fuzz target: open it keeping its sheets, read and write cells, format, fit, sort, save under
// another name and open that again. Answers false only when the saved workbook cannot be opened or
// gives other values than the document held when it was saved.
#include "RvUtExcelDocument.h"

inline bool rvExerciseXlsx(const CString& path, const CString& savePath) {
  RvUtExcelDocument doc;
  if (!doc.init(1, path, u"Ведомость", CString())) return true;  // no spreadsheet: nothing to check
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 4; ++column) (void)doc.getTextString(row, column);
  doc.setTextString(0, 0, u"12.50", 1);
  doc.setTextString(1, 0, u"текст", 1);
  doc.formatAsHeader(0, 0, 1, 1);
  doc.mergeCells(2, 2, 0, 1);
  doc.autoFit();
  doc.sortEx(0, 2, 1, 0, -1, 1, 1);
  // The two cells written here: what they hold now (a merged area of the file may have refused one).
  const CString held[2] = {doc.getTextString(0, 0), doc.getTextString(1, 0)};
  if (!doc.save(savePath, 1)) return false;
  doc.quit();
  RvUtExcelDocument again;
  if (!again.init(1, savePath, u"Ведомость", CString())) return false;
  const bool same = again.getTextString(0, 0) == held[0] && again.getTextString(1, 0) == held[1];
  again.quit();
  return same;
}
