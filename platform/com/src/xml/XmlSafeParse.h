#pragma once
// Parsing of outside XML for the COM stand-ins: no network, no entity substitution, no external subset,
// no error printing, and an entity loader that refuses every outside resource, so that a document is
// read from its own bytes only.
#include <libxml/tree.h>

#include <cstddef>
#include <memory>

namespace rvcom {

struct XmlDocFree {
  void operator()(xmlDocPtr doc) const { xmlFreeDoc(doc); }
};
using XmlDocOwner = std::unique_ptr<xmlDoc, XmlDocFree>;

// The parsed document, or null when the bytes are not well-formed XML with a root element.
XmlDocOwner parseXmlSafely(const char* bytes, size_t size);

}  // namespace rvcom
