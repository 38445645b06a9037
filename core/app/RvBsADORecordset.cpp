#include "RvBsADORecordset.h"

#include "rvtext.h"

namespace {

void check(HRESULT hr) {
  if (hr < 0) _com_issue_error(hr);
}

_RecordsetPtr createRecordset() {
  _RecordsetPtr fresh;
  check(fresh.CreateInstance(u"ADODB.Recordset"));
  return fresh;
}

// A text argument as ADO takes it; null stands for "keep the remembered text".
_bstr_t textOf(const CString& text) { return _bstr_t(text.GetString()); }

}  // namespace

int RvBsADORecordset::openWith(_RecordsetPtr& fresh, const _variant_t& source, const _variant_t& connection,
                               CursorTypeEnum cursorType, LockTypeEnumAdo lockType, LONG options) {
  fresh->Open(source, connection, cursorType, lockType, options);
  // The new recordset replaces the present one only once it is open, so that a failed open leaves the
  // object as it was.
  releaseShared();
  m_recordset = std::move(fresh);
  m_open = std::make_shared<RvBsADOOpenFlag>();
  return 1;
}

int RvBsADORecordset::open(const CString& source, RvBsADOConnection* connection, CursorTypeEnum cursorType,
                           LockTypeEnumAdo lockType, LONG options) {
  try {
    if (!connection) _com_issue_error(adoError(adErrInvalidConnection));
    _RecordsetPtr fresh = createRecordset();
    const _variant_t active(static_cast<IDispatch*>(connection->connection().GetInterfacePtr()));
    return openWith(fresh, _variant_t(source.GetString()), active, cursorType, lockType, options);
  } catch (const _com_error&) { return 0; }
}

int RvBsADORecordset::open(const OLECHAR* source, const OLECHAR* dataSource, CursorLocationEnum cursorLocation,
                           CursorTypeEnum cursorType, LockTypeEnumAdo lockType, LONG options) {
  if (source) m_source = source;
  if (dataSource) m_dataSource = dataSource;
  try {
    _RecordsetPtr fresh = createRecordset();
    // The path is quoted as a connection-string value: a ';' or '=' in it cannot add keywords.
    CString text;
    text.Format(RVBS_ADO_PROVIDER u"Data Source=%s;",
                static_cast<const OLECHAR*>(adoQuoteConnectionValue(m_dataSource.GetString())));
    fresh->PutCursorLocation(cursorLocation);
    return openWith(fresh, _variant_t(m_source.GetString()), _variant_t(text.GetString()), cursorType, lockType,
                    options);
  } catch (const _com_error&) { return 0; }
}

void RvBsADORecordset::close() {
  if (!isOpen()) return;
  try {
    m_recordset->Close();
  } catch (const _com_error&) { return; }
  m_open->open = 0;
  m_open.reset();
  m_recordset = nullptr;
}

void RvBsADORecordset::releaseShared() {
  if (m_open && m_open.use_count() == 1) close();
  m_open.reset();
  m_recordset = nullptr;
}

LONG RvBsADORecordset::recordCount() const { return m_recordset->GetRecordCount(); }

int RvBsADORecordset::setCurrentIndex(const OLECHAR* indexName) {
  try {
    if (!m_recordset->Supports(adIndex) || !m_recordset->Supports(adSeek)) return 0;
    m_recordset->PutIndex(_bstr_t(indexName));
    return 1;
  } catch (const _com_error&) { return 0; }
}

int RvBsADORecordset::seek(const _variant_t& keyValues, SeekEnum seekOption) {
  try {
    m_recordset->Seek(keyValues, seekOption);
    return m_recordset->GetEndOfFile() ? 0 : 1;
  } catch (const _com_error&) { return 0; }
}

FieldPtr RvBsADORecordset::fieldByIndex(LONG index) {
  FieldsPtr all = m_recordset->GetFields();
  const _bstr_t name = all->GetItem(_variant_t(index))->GetName();
  return all->GetItem(_variant_t(name));
}

_variant_t RvBsADORecordset::fieldValue(const OLECHAR* name) {
  return m_recordset->GetFields()->GetItem(_variant_t(name))->GetValue();
}

_variant_t RvBsADORecordset::fieldValue(LONG index) { return fieldByIndex(index)->GetValue(); }

CString RvBsADORecordset::fieldName(LONG index) {
  const _bstr_t name = m_recordset->GetFields()->GetItem(_variant_t(index))->GetName();
  const std::u16string_view text(static_cast<const OLECHAR*>(name), name.length());
  return CString(rv::fromCp1251(rv::toCp1251(text)));
}

void RvBsADORecordset::getFieldValue(LONG index, _variant_t& value) { value = fieldValue(index); }

void RvBsADORecordset::getFieldValue(LONG index, COleVariant& value) {
  value = static_cast<const VARIANT&>(fieldValue(index));
}

void RvBsADORecordset::setFieldValue(const OLECHAR* name, const _variant_t& value) {
  m_recordset->GetFields()->GetItem(_variant_t(name))->PutValue(value);
}

void RvBsADORecordset::setFieldValue(int index, const _variant_t& value) { fieldByIndex(index)->PutValue(value); }

void RvBsADORecordset::setFieldValue(const OLECHAR* name, const COleVariant& value) {
  setFieldValue(name, _variant_t(static_cast<const VARIANT&>(value)));
}

void RvBsADORecordset::setFieldValue(int index, const COleVariant& value) {
  setFieldValue(index, _variant_t(static_cast<const VARIANT&>(value)));
}

void RvBsADORecordset::addNew() { check(m_recordset->AddNew(vtMissing, vtMissing)); }

void RvBsADORecordset::update() { check(m_recordset->Update(vtMissing, vtMissing)); }

void RvBsADORecordset::updateAll() { check(m_recordset->UpdateBatch(adAffectAll)); }

int RvBsADORecordset::deleteRecord(AffectEnum affect) {
  try {
    check(m_recordset->Delete(affect));
    return 1;
  } catch (const _com_error&) { return 0; }
}

int RvBsADORecordset::applyFilter(const OLECHAR* filter) {
  if (filter) m_filter = filter;
  try {
    m_recordset->PutFilter(_variant_t(textOf(m_filter)));
    return 1;
  } catch (const _com_error&) { return 0; }
}

int RvBsADORecordset::applySort(const OLECHAR* sort) {
  if (sort) m_sort = sort;
  try {
    m_recordset->PutSort(textOf(m_sort));
    return 1;
  } catch (const _com_error&) { return 0; }
}

void RvBsADORecordset::moveFirst() { check(m_recordset->MoveFirst()); }
void RvBsADORecordset::moveLast() { check(m_recordset->MoveLast()); }
void RvBsADORecordset::moveNext() { check(m_recordset->MoveNext()); }
void RvBsADORecordset::movePrevious() { check(m_recordset->MovePrevious()); }
void RvBsADORecordset::move(LONG numRecords) { check(m_recordset->Move(numRecords, vtMissing)); }

int RvBsADORecordset::isEOF() { return m_recordset->GetEndOfFile() ? 1 : 0; }

LONG RvBsADORecordset::fieldCount() { return m_recordset->GetFields()->GetCount(); }

FieldsPtr RvBsADORecordset::fields() { return m_recordset->GetFields(); }

int RvBsADORecordset::find(const CString& criteria, LONG skipRecords, SearchDirectionEnum direction) {
  try {
    check(m_recordset->Find(textOf(criteria), skipRecords, direction, vtMissing));
    // A backward search that found nothing stands before the first record, not at the end.
    return m_recordset->GetEndOfFile() || m_recordset->GetBOF() ? 0 : 1;
  } catch (const _com_error&) { return 0; }
}

void RvBsADORecordset::setFieldBLOB(const OLECHAR* name, const COleVariant& data) {
  check(
      m_recordset->GetFields()->GetItem(_variant_t(name))->AppendChunk(_variant_t(static_cast<const VARIANT&>(data))));
}

void RvBsADORecordset::setFieldBLOB(int index, const COleVariant& data) {
  check(fieldByIndex(index)->AppendChunk(_variant_t(static_cast<const VARIANT&>(data))));
}

namespace {

int readChunk(Field& field, COleVariant& data) {
  const LONG size = field.GetActualSize();
  if (size < 1) return 0;
  // Chunks continue where the previous read of this field and record stopped, so a second read of the
  // same value would give Null; the whole value is then taken as it stands.
  _variant_t chunk = field.GetChunk(size);
  if (chunk.vt == VT_NULL) chunk = field.GetValue();
  data = static_cast<const VARIANT&>(chunk);
  return 1;
}

}  // namespace

int RvBsADORecordset::getFieldBLOB(const OLECHAR* name, COleVariant& data) {
  return readChunk(*m_recordset->GetFields()->GetItem(_variant_t(name)), data);
}

int RvBsADORecordset::getFieldBLOB(int index, COleVariant& data) { return readChunk(*fieldByIndex(index), data); }

void RvBsADORecordset::setAbsolutePosition(LONG position) {
  try {
    m_recordset->PutAbsolutePosition(position);
  } catch (const _com_error&) {}
}

LONG RvBsADORecordset::getAbsolutePosition() { return m_recordset->GetAbsolutePosition(); }
