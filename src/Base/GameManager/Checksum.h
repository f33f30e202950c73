#pragma once

#include <string_view>

#include "src/Base/GameManager/XMLDocument.h"

/// Of the element's text without an indent; -1 for none. Files that exist depend on the exact arithmetic.
int ComputeElementChecksum(const XMLDocument::XMLElement* element);

/// True when the file was not well-formed, when the root has more than one child of that name (one would be checked
/// and the other loaded), or when the sum of the one it has differs from the stored one.
bool CheckElementChecksum(const XMLDocument& document, std::string_view elementName);

bool HasChecksum(const XMLDocument& document);

/// Appends the checksum of one of the root's children to the root.
void AppendChecksum(XMLDocument& document, const XMLDocument::XMLElement& element);
