/*
 * Parses small maps written in the tests and checks the objects, their properties and the errors
 * that come out. MapOf wraps the given objects in a fixed map, so the line numbers in the expected
 * errors count from its opening line, and text added before the objects would shift them all.
 */
#include "platform/scene/tiled_map.h"

#include <gmock/gmock.h>

#include "platform/core/error.h"

namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

/// The objects begin in line 3.
TiledMap MapOf(const std::string& objects) {
    // A tile of 100 pixels makes one world unit. The offsets of the group and the layer add up,
    // moving every object by 100 pixels to the right and 50 down.
    return TiledMap::Parse(R"(<map width="40" height="10" tilewidth="100" tileheight="100">
        <group name="Land" offsetx="100"><objectgroup name="Near" offsety="50">
        )" + objects + "</objectgroup></group></map>",
                           "brook.tmx");
}

TEST(TiledMapTest, ShapesComeOutInWorldUnitsWithYUp) {
    const TiledMap map = MapOf(R"(
        <object id="1" name="Plank" class="Bridge" x="100" y="150" width="400" height="100" rotation="90"/>
        <object id="2" type="Start" x="50" y="50" visible="0"><point/></object>
        <object id="3" x="0" y="50" rotation="90"><polygon points="0,0 200,0 0,-100"/></object>
        <object id="4"><text>A note</text></object>)");

    EXPECT_EQ(map.bounds, (Rect{{0, -10}, {40, 0}}));
    // The text object is left out, so three of the four remain.
    ASSERT_EQ(map.objects.size(), 3u);
    const TiledObject& plank = map.objects[0];
    EXPECT_EQ(plank.type, "Bridge");
    EXPECT_EQ(plank.layer, "Land/Near");
    EXPECT_EQ(plank.size, Vec2(4, 1));
    EXPECT_EQ(plank.angle, -90);
    // The corner lies at (200, 200) pixels with the offsets, which is (2, -2) in the world. From
    // there the centre is (2, -0.5) away, which a turn of -90 degrees makes (-0.5, -2), and that
    // gives (1.5, -4).
    EXPECT_LT(glm::distance(plank.position, Vec2(1.5f, -4)), 1e-5);
    EXPECT_EQ(map.Find(2)->type, "Start");
    EXPECT_EQ(map.Find(2)->position, Vec2(1.5f, -1));
    EXPECT_FALSE(map.Find(2)->visible);
    EXPECT_LT(glm::distance(map.Find(3)->WorldPoints()[1], Vec2(1, -3)), 1e-5);
}

TEST(TiledMapTest, PropertiesAreTypedAndAMisspeltOneIsRefused) {
    const TiledMap map = MapOf(R"(<object id="1"><properties>
        <property name="force" type="int" value="3"/>
        <property name="tint" type="color" value="#80ff0000"/>
        <property name="partner" type="object" value="1"/>
        <property name="lokced" type="bool" value="true"/>
        </properties></object>)");
    const TiledProperties& properties = map.objects[0].properties;

    EXPECT_EQ(properties.Float("force"), 3);
    // The first two digits are the alpha: 0x80 is 128 of 255.
    EXPECT_EQ(properties.Colour("tint"), Color::Rgb(0xff0000, 128 / 255.f));
    EXPECT_EQ(properties.ObjectId("partner"), 1);
    // The misspelt name leaves "locked" unset, so the default comes back without an error;
    // RefuseUnread is what catches it.
    EXPECT_FALSE(properties.Bool("locked", false));
    EXPECT_THAT([&] { properties.String("force", ""); },
                ThrowsMessage<FormatError>(StartsWith("brook.tmx:4: ")));
    // A missing property has no line of its own, so the error names the line of the object.
    EXPECT_THAT([&] { properties.Int("count"); },
                ThrowsMessage<FormatError>(StartsWith("brook.tmx:3: ")));
    // Has to come after the reads above, since it refuses what nobody has asked for.
    EXPECT_THAT([&] { properties.RefuseUnread(); },
                ThrowsMessage<FormatError>("brook.tmx:7: unknown property \"lokced\""));
}

TEST(TiledMapTest, AFaultNamesItsFileAndLine) {
    const auto withProperty = [](const std::string& attributes) {
        return R"(<object id="2"><properties><property name="p" )" + attributes +
               "/></properties></object>";
    };
    for (const std::string& fault : std::vector<std::string>{
             R"(<object id="2" x=3/>)",
             R"(<object id="1"/>)",
             R"(<object/>)",
             R"(<objekt id="2"/>)",
             R"(<object id="2" x="1,5"/>)",
             R"(<object id="2" y="nan"/>)",
             R"(<object id="2" gid="7"/>)",
             R"(<object id="2"><polygon points="0,0 1,1"/></object>)",
             R"(<object id="2"><polyline points="0,0 1"/></object>)",
             withProperty(R"(type="object" value="9")"),
             withProperty(R"(type="int" value="1.5")"),
             withProperty(R"(type="bool" value="yes")"),
             withProperty(R"(type="color" value="red")"),
         }) {
        EXPECT_THAT([&] { MapOf("<object id=\"1\"/>\n" + fault); },
                    ThrowsMessage<FormatError>(StartsWith("brook.tmx:4: ")))
            << fault;
    }
}

}  // namespace
