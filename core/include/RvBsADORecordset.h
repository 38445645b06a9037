#pragma once
// A table, query or command result of a catalogue database with a current record, over ADO. Errors
// follow one policy per operation: open, setCurrentIndex, seek, find, applyFilter, applySort and
// deleteRecord return 1 or 0; close and setAbsolutePosition swallow errors; every other operation throws
// the ADO error (_com_error), E_POINTER when the recordset was never opened or is closed.
#include <memory>

#include "RvBsADOConnection.h"
#include "adodb.h"
#include "afxdisp.h"
#include "afxstr.h"

typedef LockTypeEnum LockTypeEnumAdo;

class RvBsADORecordset {
public:
  RvBsADORecordset() = default;
  // A copy shares the ADO recordset and its open flag.
  RvBsADORecordset(const RvBsADORecordset& other) = default;
  RvBsADORecordset& operator=(const RvBsADORecordset& other) {
    if (this != &other) {
      releaseShared();
      m_source = other.m_source;
      m_dataSource = other.m_dataSource;
      m_open = other.m_open;
      m_sort = other.m_sort;
      m_filter = other.m_filter;
      m_recordset = other.m_recordset;
    }
    return *this;
  }
  // Closes the recordset when no other copy shares it.
  virtual ~RvBsADORecordset() { releaseShared(); }

  // Opens `source` (a table name or one query) on an open connection. Returns 1, or 0 on any error, in
  // which case the object stays as it was.
  int open(const CString& source, RvBsADOConnection* connection, CursorTypeEnum cursorType, LockTypeEnumAdo lockType,
           LONG options);
  // Opens `source` on a connection of its own to the file `dataSource`; a null source or file keeps the
  // one given before.
  int open(const OLECHAR* source, const OLECHAR* dataSource, CursorLocationEnum cursorLocation,
           CursorTypeEnum cursorType, LockTypeEnumAdo lockType, LONG options);
  void close();
  int isOpen() const { return m_open && m_open->open ? 1 : 0; }

  LONG recordCount() const;
  // 1 when the recordset supports both indexes and seeking and the index was set.
  int setCurrentIndex(const OLECHAR* indexName);
  // 1 when a record was found (the recordset is not at its end afterwards).
  int seek(const _variant_t& keyValues, SeekEnum seekOption);

  _variant_t fieldValue(const OLECHAR* name);
  _variant_t fieldValue(LONG index);
  // The name as the ANSI code page holds it: characters it lacks come back as '?'.
  CString fieldName(LONG index);
  void getFieldValue(LONG index, _variant_t& value);
  void getFieldValue(LONG index, COleVariant& value);
  void setFieldValue(const OLECHAR* name, const _variant_t& value);
  void setFieldValue(int index, const _variant_t& value);
  void setFieldValue(const OLECHAR* name, const COleVariant& value);
  void setFieldValue(int index, const COleVariant& value);

  void addNew();
  void update();
  void updateAll();
  int deleteRecord(AffectEnum affect);

  // A criteria text ("Name = 'x' AND Size > 3"); null applies the last one given again. Anything that is
  // not a criterion is refused (0).
  int applyFilter(const OLECHAR* filter);
  // "Field [ASC|DESC], ..."; null applies the last one given again.
  int applySort(const OLECHAR* sort);
  const CString& filter() const { return m_filter; }
  const CString& sort() const { return m_sort; }
  const CString& source() const { return m_source; }
  const CString& dataSource() const { return m_dataSource; }

  void moveFirst();
  void moveLast();
  void moveNext();
  void movePrevious();
  void move(LONG numRecords);
  int isEOF();
  LONG fieldCount();
  _RecordsetPtr& recordset() { return m_recordset; }
  FieldsPtr fields();

  // One criterion ("Field op value"). 1 when a record was found: the search ended on a record, neither
  // past the end nor before the beginning.
  int find(const CString& criteria, LONG skipRecords, SearchDirectionEnum direction);

  // Writes a binary or long text value in one chunk.
  void setFieldBLOB(const OLECHAR* name, const COleVariant& data);
  void setFieldBLOB(int index, const COleVariant& data);
  // 1 when the value was read into `data`; 0 when the field is empty (`data` left as it is).
  int getFieldBLOB(const OLECHAR* name, COleVariant& data);
  int getFieldBLOB(int index, COleVariant& data);

  void setAbsolutePosition(LONG position);
  LONG getAbsolutePosition();

private:
  void releaseShared();
  FieldPtr fieldByIndex(LONG index);
  int openWith(_RecordsetPtr& fresh, const _variant_t& source, const _variant_t& connection, CursorTypeEnum cursorType,
               LockTypeEnumAdo lockType, LONG options);

  CString m_source;
  CString m_dataSource;
  std::shared_ptr<RvBsADOOpenFlag> m_open;
  CString m_sort;
  CString m_filter;
  _RecordsetPtr m_recordset;
};
