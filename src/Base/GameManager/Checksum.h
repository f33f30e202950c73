#pragma once

#include <string_view>

#include "src/Base/GameManager/XMLDocument.h"

/// Of the element's text without an indent; -1 for none. Files that exist depend on the exact arithmetic.
int ComputeElementChecksum(const XMLDocument::XMLElement* element);

/// True when the root's last child of that name is damaged, or the file was not well-formed.
bool CheckElementChecksum(const XMLDocument& document, std::string_view elementName);

bool HasChecksum(const XMLDocument& document);

/// Appends the checksum of one of the root's children to the root.
void AppendChecksum(XMLDocument& document, const XMLDocument::XMLElement& element);
