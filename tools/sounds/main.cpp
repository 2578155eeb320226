/*
 * Renders every recipe in a folder in parallel, writes the clips as FLAC files, then deletes the
 * FLAC files that no recipe accounts for. A faulty recipe ends the run before that cleaning.
 */
#include <iostream>
#include <set>

#include "tools/pipeline/build_files.h"
#include "tools/pipeline/parallel.h"
#include "tools/sounds/render.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) try {
    if (argc != 4) {
        std::cerr << "tumo-sounds RECIPES OUTPUT CACHE\n";
        return 2;
    }
    const fs::path output = argv[2];
    // Any change to this program may change what a recipe sounds like.
    const Pipeline::Cache cache(argv[3], Pipeline::Digest(Pipeline::ReadFile("/proc/self/exe")));

    const auto recipes = Recipe::ReadAll(argv[1]);
    // A name may contain slashes, which become folders below the output.
    const auto fileOf = [&](const Recipe& recipe) { return output / (recipe.name + ".flac"); };
    Pipeline::ParallelFor(recipes.size(), [&](std::size_t index) {
        const Recipe& recipe = *recipes[index];
        const std::string clip = Render(recipe, cache);
        if (recipe.isClip) Pipeline::WriteFile(fileOf(recipe), clip);
    });

    // The iterator below throws if the folder is not there, as when there are no clips.
    fs::create_directories(output);
    // Paths are matched as written, so both sides must start from the same `output`.
    std::set<fs::path> leftovers(fs::recursive_directory_iterator(output), {});
    for (const auto& recipe : recipes) {
        if (recipe->isClip) leftovers.erase(fileOf(*recipe));
    }
    for (const fs::path& file : leftovers) {
        if (file.extension() == ".flac") fs::remove(file);
    }
    return 0;
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
