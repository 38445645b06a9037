// Composition of content templates.
#include "rvstContent.h"

#include <memory>

#include "RvStValue.h"
#include "acarray.h"

namespace {

const char16_t* const kContentFieldOpen = u"<[";
const char16_t* const kContentFieldClose = u"]>";
// A "$" typed in the template is shown as the diameter sign; a "$" that arrives inside a value
// stays as it is.
const char16_t kDiameterMark = u'$';
const char16_t kDiameterSign = u'\u00D8';

// A field of the template: its name and its whole text.
struct RvStContentField {
  CString name;
  CString text;
};

// Scans left to right. A field's text keeps its delimiters so that it can later be found in the
// content, and a repeated field is listed once per occurrence. A field without a readable name is
// skipped, and an opening mark that is never closed ends the scan; both stay as plain text.
AcArray<RvStContentField> rvstCollectFields(const CString& content) {
  AcArray<RvStContentField> fields;
  const int closeLength = CString(kContentFieldClose).GetLength();
  for (int open = content.Find(kContentFieldOpen); open >= 0;) {
    const int close = content.Find(kContentFieldClose, open);
    if (close < 0) break;
    RvStContentField field;
    field.text = content.Mid(open, close + closeLength - open);
    if (RvStValue::getNameValue(field.text, field.name)) fields.append(field);
    open = content.Find(kContentFieldOpen, close);
  }
  return fields;
}

// The text a field is replaced by, or false when the provider does not know the name.
bool rvstFieldText(const RvStValueProvider& provider, const RvStContentField& field, CString& text) {
  const RvStValue* registered = provider.valueAt(field.name);
  if (!registered) return false;
  // The field's own text becomes the format, so a clone takes it and the registered value keeps
  // its format.
  const std::unique_ptr<RvStValue> value(registered->clone());
  value->setFormatString(field.text);
  COleVariant found;
  const bool isStation = value->valueType() == RvSt::kValueStation;
  if (!provider.getValue(field.name, found, isStation ? value.get() : nullptr)) {
    // A known name without a value gives an empty text and still counts as replaced, so the field
    // vanishes from the result.
    text.Empty();
    return true;
  }
  // A station value was handed to the provider, so a string answer is already formatted and
  // bypasses valueString.
  if (isStation && found.vt == VT_BSTR) {
    text = CString(found.bstrVal ? found.bstrVal : u"");
    return true;
  }
  text = value->valueString(found);
  return true;
}

// Replaces every copy of `field` in `content` by `text`, keeping the "$" of the template's own text
// apart from the "$" of inserted texts: the template's parts are marked, the inserted ones are not.
struct RvStComposedText {
  AcArray<CString> parts;
  AcArray<bool> inserted;
};

// Inserted parts are copied unsearched, so a value that looks like a field is not expanded.
// "a<[N]>b" with text "5" becomes "a", "5", "b", with only "5" marked as inserted. Both arrays
// must grow together.
void rvstReplaceField(RvStComposedText& composed, const CString& field, const CString& text) {
  RvStComposedText result;
  for (int i = 0; i < composed.parts.length(); ++i) {
    if (composed.inserted[i]) {
      result.parts.append(composed.parts[i]);
      result.inserted.append(true);
      continue;
    }
    const CString& part = composed.parts[i];
    int from = 0;
    for (int hit = part.Find(field); hit >= 0; hit = part.Find(field, from)) {
      result.parts.append(part.Mid(from, hit - from));
      result.inserted.append(false);
      result.parts.append(text);
      result.inserted.append(true);
      from = hit + field.GetLength();
    }
    result.parts.append(part.Mid(from));
    result.inserted.append(false);
  }
  composed = result;
}

}  // namespace

CString rvstComposeContent(const CString& content, const RvStFieldResolver& resolver) {
  RvStComposedText composed;
  composed.parts.append(content);
  composed.inserted.append(false);
  const AcArray<RvStContentField> fields = rvstCollectFields(content);
  for (const RvStContentField& field : fields) {
    CString text;
    switch (resolver(field.name, field.text, text)) {
      case RvStFieldAction::kReplace: rvstReplaceField(composed, field.text, text); break;
      case RvStFieldAction::kKeep: break;
      // The resolver's text becomes the whole result: earlier replacements are dropped and "$" is
      // not converted.
      case RvStFieldAction::kAnswer: return text;
    }
  }
  CString result;
  for (int i = 0; i < composed.parts.length(); ++i) {
    CString part = composed.parts[i];
    // Fields that were kept still belong to the template, so a "$" inside them is converted too.
    if (!composed.inserted[i]) part.Replace(kDiameterMark, kDiameterSign);
    result += part;
  }
  return result;
}

// Appends to both arrays without clearing them; a name and its field text are added in step,
// duplicates included.
void rvstContentFieldList(const CString& content, CStringArray& names, CStringArray& fields) {
  const AcArray<RvStContentField> found = rvstCollectFields(content);
  for (const RvStContentField& field : found) {
    names.Add(field.name);
    fields.Add(field.text);
  }
}

CString rvstContentToDisplay(const CString& content, const RvStValueProvider* provider) {
  // Without a provider even "$" stays unconverted.
  if (!provider) return content;
  return rvstComposeContent(content, [provider](const CString& name, const CString& field, CString& text) {
    const RvStContentField found{name, field};
    return rvstFieldText(*provider, found, text) ? RvStFieldAction::kReplace : RvStFieldAction::kKeep;
  });
}
