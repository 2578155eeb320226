/*
 * Rewrites references to other sprites until none are left, copying a borrowed sprite once,
 * together with the siblings and attributes it leans on.
 */
#include "tools/atlas/borrowing.h"

#include <algorithm>
#include <set>

namespace {

/// Gives the ids within a copy a prefix, so that they cannot clash with those of its new home.
void PrefixIds(pugi::xml_node copy, const std::string& prefix) {
    std::set<std::string> ids;
    for (const pugi::xpath_node& id : copy.select_nodes(".//@id"))
        ids.insert(id.attribute().value());

    for (const pugi::xpath_node& found : copy.select_nodes(".//@*")) {
        pugi::xml_attribute attribute = found.attribute();
        std::string value = attribute.value();
        const bool isId = attribute.name() == std::string("id");
        const std::size_t start = isId ? 0 : value.find('#') + 1;
        const bool isReference =
            value.starts_with("url(#") || std::string(attribute.name()).ends_with("href");
        // In url(#leaf) the name starts at 5 and ends before the bracket at 9; a plain href has no
        // bracket, so the name runs to the end. References to ids outside the copy are left alone.
        if ((isId || isReference) && ids.contains(value.substr(start, value.find(')') - start))) {
            attribute = value.insert(start, prefix).c_str();
        }
    }
}

void AddCopy(pugi::xml_node sprite, const std::string& id, pugi::xml_node defs) {
    pugi::xml_node copy = defs.append_child("g");
    // The sprite comes first, so its own attributes win over those of its parent.
    for (const pugi::xml_node element : {sprite, sprite.parent()}) {
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string name = attribute.name();
            if (name != "id" && !copy.attribute(name.c_str())) copy.append_copy(attribute);
        }
    }
    for (const pugi::xml_node node : sprite) copy.append_copy(node);

    // A sprite inside a file may refer to its siblings, so they come along as undrawn definitions.
    // A file's root has the document as its parent and skips this.
    if (sprite.parent().type() == pugi::node_element) {
        pugi::xml_node rest = copy.append_child("defs");
        for (const pugi::xml_node node : sprite.parent()) {
            if (node != sprite) rest.append_copy(node);
        }
    }
    // Done before the copy gets its own id, which would otherwise be prefixed too and no longer
    // match the reference.
    PrefixIds(copy, id + '.');
    copy.append_attribute("id") = id.c_str();
}

}  // namespace

void BorrowSprites(pugi::xml_node svg, pugi::xml_node defs, const SpriteElements& sprites) {
    std::set<std::string> copied;
    // A copy may borrow in its turn.
    for (pugi::xpath_node_set open;
         !(open = svg.select_nodes(".//use/@href[not(starts-with(., '#'))]")).empty();) {
        for (const pugi::xpath_node& found : open) {
            const std::string path = found.attribute().value();
            std::string id = path;
            std::ranges::replace(id, '/', '.');
            // Rewritten even for an unknown path, or the search would find it for ever. A path is
            // copied once, so sprites that borrow from each other also come to an end.
            found.attribute() = ('#' + id).c_str();
            if (sprites.contains(path) && copied.insert(path).second)
                AddCopy(sprites.at(path), id, defs);
        }
    }
}
