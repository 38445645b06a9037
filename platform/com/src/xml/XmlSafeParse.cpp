#include "XmlSafeParse.h"

#include <libxml/parser.h>

#include <climits>

namespace rvcom {

namespace {

// Every option that would fetch or expand (NOENT, DTDLOAD, DTDVALID, XINCLUDE, HUGE) is left out on
// purpose.
constexpr int kParseOptions = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING | XML_PARSE_NODICT;

xmlParserInputPtr refuseEntity(const char*, const char*, xmlParserCtxtPtr) { return nullptr; }

// The loader is process-wide in libxml2; every parse in this library wants it refused.
void installRefusingLoader() {
  static const bool installed = [] {
    xmlInitParser();
    xmlSetExternalEntityLoader(refuseEntity);
    return true;
  }();
  (void)installed;
}

}  // namespace

XmlDocOwner parseXmlSafely(const char* bytes, size_t size) {
  installRefusingLoader();
  if (size > static_cast<size_t>(INT_MAX)) return nullptr;
  XmlDocOwner doc(xmlReadMemory(bytes, static_cast<int>(size), nullptr, nullptr, kParseOptions));
  if (!doc || !xmlDocGetRootElement(doc.get())) return nullptr;
  return doc;
}

}  // namespace rvcom
