#pragma once
// Composition of a content template (a label text, a table cell, a band row) into the text that is
// drawn: each field "<[" name "(" tokens ")" "]>" is replaced by the named value of the feature, written
// by the feature's value object of that name with the tokens of the field.
#include <functional>

#include "afxcoll.h"
#include "afxdisp.h"
#include "afxstr.h"

class RvStValue;

// What a feature offers to the composition: the value object registered under a name and the named
// values themselves.
class RvStValueProvider {
public:
  virtual ~RvStValueProvider() = default;
  // The value object of the name (exact, case-sensitive), owned by the provider; null when none.
  virtual const RvStValue* valueAt(const CString& name) const = 0;
  // Fills `value` with the named value; true when the feature has it. `format` is the value object for
  // station values and null otherwise.
  virtual bool getValue(const CString& name, COleVariant& value, const RvStValue* format) const = 0;
};

// The template with every field whose name the provider knows replaced (by the empty text when the
// feature has no value of that name), and every "$" of the template's own text shown as "Ø"; inserted
// values are left as they are. Without a provider the template comes back unchanged.
CString rvstContentToDisplay(const CString& content, const RvStValueProvider* provider);

// What becomes of one field of a template: replaced by the text, left as it is, or the whole
// composition answers the text at once.
enum class RvStFieldAction { kReplace, kKeep, kAnswer };
// Decides a field from its value name and its whole field text; fills `text` for kReplace and kAnswer.
using RvStFieldResolver = std::function<RvStFieldAction(const CString& name, const CString& field, CString& text)>;
// Composes a template field by field in order; every "$" of the template's own text is shown as "Ø",
// inserted texts are left as they are.
CString rvstComposeContent(const CString& content, const RvStFieldResolver& resolver);

// The value name and the whole text of each well-formed field of a template, in order of appearance.
void rvstContentFieldList(const CString& content, CStringArray& names, CStringArray& fields);
