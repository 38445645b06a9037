#pragma once
// Named settings kept inside a drawing, so that they travel with the file. A section is a path of nested
// dictionaries below the named-object dictionary, ending in one xrecord (the key record) whose data are
// pairs of a name (group 1) and a value: integer (90), real (40), text (1), soft (330) or hard (340)
// pointer. Names are matched without regard to case by reads and writes alike. Statuses: eKeyNotFound
// (22) for a missing entry, eInvalidKey (33) for an entry of the wrong kind, other host statuses as
// they come.
#include "acadstrc.h"
#include "afxstr.h"
#include "dbid.h"

class AcDbDatabase;
struct resbuf;

class RvBsSettingsDictionary {
public:
  // Bound to `database`, or to the host's working database when null; the root is selected.
  explicit RvBsSettingsDictionary(AcDbDatabase* database = nullptr);
  RvBsSettingsDictionary(const RvBsSettingsDictionary&) = default;
  RvBsSettingsDictionary& operator=(const RvBsSettingsDictionary&) = default;
  virtual ~RvBsSettingsDictionary() = default;

  // Selects a section: "\A\B\Key" (absolute) or "A/B/Key" (from the current section); a path ending in
  // a separator names dictionaries only. With `create`, missing dictionaries and the key record are
  // added, all or nothing: a call that fails adds nothing. A failed call keeps the selection.
  Acad::ErrorStatus setSection(const char16_t* path, bool create);
  // Erases the key record, or the section dictionary (then the root is selected). The root itself is
  // never erased (eNotApplicable).
  Acad::ErrorStatus eraseSection();
  // Empties the key record, or erases every entry of the section dictionary. The root's entries are
  // never erased (eNotApplicable).
  Acad::ErrorStatus clearSection();

  bool write(const CString& name, int value);
  bool write(const CString& name, double value);
  bool write(const CString& name, const CString& value);
  bool write(const CString& name, const AcDbSoftPointerId& value);
  bool write(const CString& name, const AcDbHardPointerId& value);
  // False, with the output unchanged, when the setting is missing or holds another type.
  bool read(const CString& name, int& value) const;
  bool read(const CString& name, double& value) const;
  bool read(const CString& name, CString& value) const;
  bool read(const CString& name, AcDbSoftPointerId& value) const;
  bool read(const CString& name, AcDbHardPointerId& value) const;

  const char16_t* section() const { return m_section; }
  const char16_t* key() const { return m_key; }
  AcDbObjectId sectionId() const { return m_sectionId; }
  AcDbObjectId keyId() const { return m_keyId; }

private:
  // The value item of the named setting is replaced by `value` (one item; taken over), or the pair
  // appended.
  bool writeBuf(const CString& name, resbuf* value);
  // Calls `use` with the value item of the named setting; false when there is none.
  template <class Use>
  bool readBuf(const CString& name, Use use) const;

  AcDbObjectId m_rootId;
  AcDbObjectId m_keyId;
  AcDbObjectId m_sectionId;
  CString m_section;
  CString m_key;
};
