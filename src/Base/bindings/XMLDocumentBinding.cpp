/*
 * Makes the XML document, its elements and its attributes usable from scripts, by registering each
 * class with its methods under a script name. A script starts from a document, takes its root
 * element and goes on from there to child elements and attributes. The lists it meets on the way
 * are vectors of shared pointers, so they are bound here as well.
 */
#include "src/Base/GameManager/XMLDocument.h"
#include "src/Base/bindings/Bindings.h"
#include "src/Base/bindings/ListBinding.h"

using Script::Form;

namespace {

// The items are shared pointers, so a node taken from a list by a script stays alive when the list
// is gone.
template <class Node>
void BindNodeList(Script::Module& module, const char* name) {
    using Item = std::shared_ptr<Node>;
    BindList<Item>(module, name).Method("empty", [](const std::vector<Item>& list) { return list.empty(); });
}

}  // namespace

void BindXMLDocument(Script::Module& module) {
    using Attribute = XMLDocument::XMLAttribute;
    using Element = XMLDocument::XMLElement;

    module.Class<XMLDocument>("XMLDocument")
        .Constructor<std::string>()
        .Method("GetRootElement", [](const XMLDocument& document) { return document.GetRootElement(); })
        .Method("Load", &XMLDocument::Load)
        .Method("Save", &XMLDocument::Save)
        .Method("GetErrorId", &XMLDocument::GetErrorId);

    // Form names a parameter list to pick one overload, which lets both kinds of AddAttribute,
    // with a string and with an int, share a script name.
    module.Class<Element>("XMLElement")
        .Constructor<std::string>()
        .Method("GetName", &Element::GetName)
        .Method("SetName", &Element::SetName)
        .Method("AddElement", Form<const std::shared_ptr<Element>&>(&Element::AddElement))
        .Method("AddAttribute", Form<std::string, std::string>(&Element::AddAttribute))
        .Method("AddAttribute", Form<std::string, int>(&Element::AddAttribute))
        .Method("GetAttributes", &Element::GetAttributes)
        .Method("GetAttribute", &Element::GetAttribute)
        .Method("HasAttribute", &Element::HasAttribute)
        .Method("GetElements", Form<>(&Element::GetElements))
        .Method("GetString", &Element::GetString);

    module.Class<Attribute>("XMLAttribute")
        .Constructor([](const std::string& name, const std::string& value) {
            // Braces fill the fields in order, so a script passes the name first.
            return Attribute{name, value};
        })
        .Method("GetString", &Attribute::GetString)
        .Property("name", &Attribute::name)
        .Property("value", &Attribute::value);

    BindNodeList<Element>(module, "vector_XMLElement");
    BindNodeList<Attribute>(module, "vector_XMLAttribute");
}
