/*
 * Runs the real atlas tool on small SVG files in a temporary folder and checks its complaints and
 * the index and pages that it writes. Bake returns an empty string on success and the tool's log
 * otherwise, so a test can expect either.
 */
#include <fstream>
#include <map>
#include <sstream>

#include "platform/render/atlas_format.h"
#include "tests/harness/app_test.h"

namespace {

namespace fs = std::filesystem;

class ArtBuildTest : public testing::Test {
protected:
    /// Bakes one file. Gives the tool's complaint, or nothing if it succeeds.
    std::string Bake(const std::string& svg) {
        fs::create_directories(root / "art/forest");
        std::ofstream(root / "art/forest/tree.svg") << svg;
        // The tool is looked for beside the running test, so both must be built into the same
        // folder.
        const fs::path tool = fs::read_symlink("/proc/self/exe").replace_filename("tumo-atlas");
        const std::string command =
            fmt::format("cd '{}' && '{}' bake art out cache 2>log", root.string(), tool.string());
        if (std::system(command.c_str()) == 0) return {};
        std::ostringstream log;
        log << std::ifstream(root / "log").rdbuf();
        return "failed: " + log.str();
    }

    // Must stay declared before root, which is initialised from it.
    TemporaryFolder folder;
    const fs::path root = folder.path();
};

TEST_F(ArtBuildTest, AFaultyFileFailsWithItsName) {
    const std::pair<std::string, std::string> cases[] = {
        {"<svg viewBox='0 0 9 9'>\n<g></svg>", "tree.svg:2"},
        {"<svg/>", "viewBox"},
        {"<svg viewBox='0 0 9 9' data-pivot='1'/>", "data-pivot"},
        {"<svg viewBox='0 0 9 9' fill='var(--moss)'/>", "--moss"},
        {"<svg viewBox='0 0 9 9'><use href='#leaf'/></svg>", "leaf"},
        {"<svg viewBox='0 0 9 9'><svg id='a'/><svg id='a'/></svg>", "two sprites"},
    };
    for (const auto& [svg, complaint] : cases) {
        EXPECT_THAT(Bake(svg), testing::AllOf(testing::HasSubstr("forest/tree.svg"),
                                              testing::HasSubstr(complaint)));
    }
}

TEST_F(ArtBuildTest, SpritesSpillOntoFurtherPagesAndLeaveNothingStale) {
    ASSERT_EQ(Bake("<svg viewBox='0 0 9 9'/>"), "");
    // Replaces the same file and bakes into the same folders, so nothing of the first picture may
    // remain.
    ASSERT_EQ(Bake("<svg viewBox='0 0 800 800'><svg id='a'/><svg id='b'/></svg>"), "");
    std::ifstream index(root / "out/forest.atlas");
    AtlasEntry a, b;
    ASSERT_TRUE(index >> a >> b);
    EXPECT_EQ(a.path, "forest/tree/a");
    EXPECT_NE(a.page, b.page);
    // The index and two pages: a file left over from the first bake would raise the count.
    EXPECT_EQ(std::distance(fs::directory_iterator(root / "out"), {}), 3);
}

TEST_F(ArtBuildTest, ArtThatNamesAPageSharesPagesOnlyWithArtThatNamesTheSame) {
    // The two kinds alternate, so putting neighbours together would not pass.
    ASSERT_EQ(Bake("<svg viewBox='0 0 9 9'><svg id='a'/><svg id='b' data-page='shop'/>"
                   "<svg id='c'/><svg id='d' data-page='shop'/></svg>"),
              "");
    std::ifstream index(root / "out/forest.atlas");
    std::map<std::string, int> pages;
    for (AtlasEntry entry; index >> entry;) pages[entry.path] = entry.page;
    EXPECT_EQ(pages["forest/tree/a"], pages["forest/tree/c"]);
    EXPECT_EQ(pages["forest/tree/b"], pages["forest/tree/d"]);
    EXPECT_NE(pages["forest/tree/a"], pages["forest/tree/b"]);
}

}  // namespace
