#pragma once
// Opens a database file through ADO and reads every field of every record of the table Pipes: what the
// damage test and the fuzz target of database files do with each input.
#include <string>

#include "adodb.h"

// The number of records read, or -1 when the file or the table was refused.
inline int adoReadAllPipes(const std::string& osPath) {
  int records = 0;
  try {
    _ConnectionPtr c;
    c.CreateInstance();
    const std::u16string path(osPath.begin(), osPath.end());
    c->Open(_bstr_t((u"Data Source=" + std::u16string(adoQuoteConnectionValue(path.c_str())) + u";").c_str()),
            _bstr_t(), _bstr_t(), adOptionUnspecified);
    _RecordsetPtr rs;
    rs.CreateInstance();
    rs->Open(_variant_t(u"Pipes"), _variant_t(static_cast<IDispatch*>(c.GetInterfacePtr())), adOpenStatic,
             adLockReadOnly, adCmdTable);
    FieldsPtr fields = rs->GetFields();
    for (; !rs->GetEndOfFile(); rs->MoveNext(), ++records)
      for (LONG i = 0; i < fields->GetCount(); ++i) fields->GetItem(_variant_t(i))->GetValue();
  } catch (const _com_error&) { return -1; }
  return records;
}
