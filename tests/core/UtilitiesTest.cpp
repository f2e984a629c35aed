/*
 * Checks four independent helpers: MD5 digests, the compressed block format, the completeness
 * tracking of Series, and collision shapes. Most of it is tables of input and expected result,
 * chosen at the borders where shapes just touch or a set just becomes complete. The last test uses
 * the EngineTest fixture, since it collides real nodes.
 */
#include <random>

#include "CoreTest.h"
#include "core/CollisionTheory.h"
#include "core/MD5Utils.h"
#include "core/Series.h"

namespace {

TEST(Md5, DigestsParseAndCombine) {
    const char* abc = "900150983cd24fb0d6963f7d28e17f72";
    EXPECT_EQ(MD5Utils::getMD5("abc"), abc);
    EXPECT_EQ(MD5Utils::getMD5("", true), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(MD5Utils(abc).toString(), abc);
    // The same digest as four words with the lowest byte first: 0x98500190 stands for the bytes 90
    // 01 50 98.
    const unsigned long words[] = {0x98500190, 0xb04fd23c, 0x7d3f96d6, 0x727fe128};
    EXPECT_EQ(MD5Utils(words), MD5Utils(abc));
    // A digest added to itself equals a default one, so + is not an ordinary sum. Text of the
    // wrong length also gives the default digest.
    EXPECT_EQ(MD5Utils(abc) + MD5Utils(abc), MD5Utils());
    EXPECT_EQ(MD5Utils("9001"), MD5Utils());
    EXPECT_EQ(MD5Utils::_httoi("0Xff"), 255);
    // Without the 0x prefix nothing is read.
    EXPECT_EQ(MD5Utils::_httoi("FF"), 0);
}

std::string compressed(const std::string& bytes) {
    DataIO out;
    const unsigned size = DataCoder::compressData(bytes.data(), bytes.size(), out);
    EXPECT_EQ(size, out.getSize());
    return std::string(out.getChars());
}

// A refused block gives an empty string, just as a block made from no bytes does.
std::string decompressed(const std::string& block) {
    DataIO out;
    const unsigned size = DataCoder::decompressData(block.data(), block.size(), out);
    EXPECT_EQ(size, out.getSize());
    return std::string(out.getChars());
}

TEST(Compression, RoundTripsAndHardlyEverGrows) {
    std::string noise(200'000, '\0');
    // The fixed seed gives the same noise on each run, which makes a failure repeatable.
    std::ranges::generate(noise, std::mt19937(1));
    const std::string zeros(1'000'000, '\0');
    for (const std::string& bytes : {std::string(), std::string("x"), noise, zeros}) {
        // A plain comparison keeps a failure from printing up to a million bytes.
        EXPECT_TRUE(decompressed(compressed(bytes)) == bytes) << bytes.size();
        EXPECT_LE(compressed(bytes).size(), bytes.size() + 400);
    }
    EXPECT_LT(compressed(zeros).size(), 5000u);
}

TEST(Compression, RefusesCutBlocksAndFalseSizes) {
    for (const std::string& block : {compressed(std::string(500, 'a')), compressed("stored")}) {
        // Every shorter length is tried, including none at all.
        for (size_t length = 0; length < block.size(); ++length) EXPECT_EQ(decompressed(block.substr(0, length)), "");
        for (size_t i = 0; i < 8; ++i) {
            std::string lying = block;
            // Flips one bit in each of the first eight bytes in turn; any such change must be
            // noticed.
            lying[i] ^= 0x40;
            EXPECT_EQ(decompressed(lying), "") << i;
        }
    }
}

TEST(Series, ReportsWhenTheSetBecomesCompleteOrStopsBeingSo) {
    Series series;
    // The result says whether completeness changed, not whether it holds. Clearing 2 breaks the
    // set, clearing 0 changes nothing further, setting 2 is not enough while 0 is missing, and
    // setting 0 completes it again.
    const std::pair<SeriesSet, bool> steps[] = {
        {{4, true}, true},   {{4, true}, false}, {{9, false}, false}, {{2, false}, true},
        {{0, false}, false}, {{2, true}, false}, {{0, true}, true},   {{4, false}, true},
    };
    for (const auto& step : steps) EXPECT_EQ(series.set(step.first), step.second) << &step - steps;
}

TEST(Collisions, CirclesAgainstCirclesAndBoxes) {
    // The centres are 5 apart and the radii add up to 5, so touching counts.
    EXPECT_TRUE(CollisionTheory::circleCollision({0, 0, 2}, {3, 4, 3}));
    EXPECT_FALSE(CollisionTheory::circleCollision({0, 0, 2}, {3, 4, 2.9f}));

    const CollisionTheory::Rectangle box{.left = 0, .right = 10, .top = 10, .bottom = 0};
    const CollisionTheory::Polygon ring{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // The circle at (12, 5) just touches a side, which counts for the polygon but not for the box.
    // The one at (13, 14) is 3 and 4 away from a corner, exactly its radius, and counts for both.
    // The first lies wholly inside and crosses no edge.
    const struct {
        CollisionTheory::Circle circle;
        bool hitsBox, hitsRing;
    } cases[] = {
        {{5, 5, 1}, true, true},   {{5, -1, 2}, true, true},    {{12, 5, 2}, false, true},
        {{13, 14, 5}, true, true}, {{-4, 14, 5}, false, false}, {{5, 13, 2}, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CollisionTheory::rectangleCircleCollision(box, c.circle), c.hitsBox) << &c - cases;
        EXPECT_EQ(CollisionTheory::polygonCircleCollision(ring, c.circle), c.hitsRing) << &c - cases;
    }
}

TEST(Collisions, PolygonCornersTurnClockwiseAboutTheAnchor) {
    // The turn is about (12, 10), the middle of the lower side. The corners come as lower left,
    // lower right, upper left, upper right, which is not the order round the edge.
    const std::vector<Vec2> corners = CollisionTheory::getPolygon(Rect(10, 10, 4, 2), Vec2(0.5f, 0), 90);
    const Vec2 expected[] = {{12, 12}, {12, 8}, {14, 12}, {14, 8}};
    for (int i = 0; i < 4; ++i) EXPECT_LT((corners.at(i) - expected[i]).length(), 1e-4f) << i;
}

using NodeCollisions = EngineTest;

TEST_F(NodeCollisions, TurnedNodesCollideByShapeNotByBox) {
    const auto square = [](Vec2 centre, float rotation) {
        Node* node = Node::create();
        node->setContentSize(Size(100, 100));
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        node->setPosition(centre);
        node->setRotation(rotation);
        return node;
    };
    EXPECT_TRUE(CollisionTheory::nodeCollision(square({0, 0}, 0), square({90, 90}, 0)));
    // The centres are about 127 apart and the facing sides 50 from each centre, leaving a gap
    // although the bounding boxes overlap.
    EXPECT_FALSE(CollisionTheory::nodeCollision(square({0, 0}, 45), square({90, 90}, 45)));
    EXPECT_FALSE(CollisionTheory::nodeCollision(square({0, 0}, 0), square({90, 90}, 45)));
    // Corners reach 70.7 from each centre, together more than 130.
    EXPECT_TRUE(CollisionTheory::nodeCollision(square({0, 0}, 45), square({130, 0}, 45)));
    EXPECT_TRUE(CollisionTheory::nodeContainsPoint(square({0, 0}, 45), {65, 0}));
    // (45, 45) is 63.6 from the centre, beyond the turned side at 50.
    EXPECT_FALSE(CollisionTheory::nodeContainsPoint(square({0, 0}, 45), {45, 45}));
}

}  // namespace
