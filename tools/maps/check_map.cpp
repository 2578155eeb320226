// check-map FILE: says where a Tiled map is faulty, as the game would when loading it.

#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/core/error.h"
#include "platform/scene/tiled_map.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: check-map FILE\n";
        return 2;
    }
    try {
        const std::ifstream file(argv[1], std::ios::binary);
        if (!file) throw Error(std::string(argv[1]) + ": cannot be read");
        std::ostringstream text;
        text << file.rdbuf();
        TiledMap::Parse(text.str(), argv[1]);
    } catch (const Error& error) {
        std::cerr << "error: " << error.message() << '\n';
        return 1;
    }
    return 0;
}
