#pragma once

#include <map>
#include <string>

#include <pugixml.hpp>

/// Every sprite's <svg> element, by the sprite's path.
using SpriteElements = std::map<std::string, pugi::xml_node>;

/// Lets one drawing show another: turns each `<use href="forest/plants/tree">` below `svg` into a
/// reference to a copy of that sprite, which it adds to `defs`. A path that names no sprite is left
/// as a reference to nothing.
void BorrowSprites(pugi::xml_node svg, pugi::xml_node defs, const SpriteElements& sprites);
