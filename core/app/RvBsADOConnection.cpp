#include "RvBsADOConnection.h"

namespace {

// The provider's lock properties: wait 10 ms between attempts on a locked page, try once more.
constexpr const char16_t* kLockDelayProperty = u"Jet OLEDB:Lock Delay";
constexpr const char16_t* kLockRetryProperty = u"Jet OLEDB:Lock Retry";
constexpr int32_t kLockDelay = 10;
constexpr int32_t kLockRetry = 1;

void setProperty(_ConnectionPtr& connection, const char16_t* name, int32_t value) {
  connection->GetProperties()->GetItem(_variant_t(name))->PutValue(_variant_t(value, VT_INT));
}

}  // namespace

int RvBsADOConnection::open(const OLECHAR* dataSource, CursorLocationEnum cursorLocation, ConnectModeEnum mode) {
  if (dataSource) m_dataSource = dataSource;
  try {
    // The new connection replaces the present one only once it is open, so that a failed open leaves
    // the object as it was.
    _ConnectionPtr fresh;
    const HRESULT created = fresh.CreateInstance(u"ADODB.Connection");
    if (created < 0) _com_issue_error(created);
    // The path is quoted as a connection-string value: a ';' or '=' in it cannot add keywords.
    CString text;
    text.Format(RVBS_ADO_PROVIDER u"Data Source=%s;user id=;password=;",
                static_cast<const OLECHAR*>(adoQuoteConnectionValue(m_dataSource.GetString())));
    fresh->PutMode(mode);
    fresh->PutCursorLocation(cursorLocation);
    fresh->Open(_bstr_t(text.GetString()), _bstr_t(u""), _bstr_t(u""), adOptionUnspecified);
    setProperty(fresh, kLockDelayProperty, kLockDelay);
    setProperty(fresh, kLockRetryProperty, kLockRetry);
    releaseShared();
    m_connection = std::move(fresh);
    m_open = std::make_shared<RvBsADOOpenFlag>();
    return 1;
  } catch (const _com_error&) { return 0; }
}

void RvBsADOConnection::close() {
  if (!isOpen()) return;
  try {
    m_connection->Close();
  } catch (const _com_error&) { return; }
  m_open->open = 0;
  m_open.reset();
  m_connection = nullptr;
}

void RvBsADOConnection::releaseShared() {
  if (m_open && m_open.use_count() == 1) close();
  m_open.reset();
  m_connection = nullptr;
}
