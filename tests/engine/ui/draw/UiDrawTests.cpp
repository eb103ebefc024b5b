/*
 * Builds meshes through AddImage, AddVeil and AddText and judges the triangles that come out, not
 * pixels: by covered area, centre of mass, bounding box, texture coordinates or batch list. Every
 * shape test draws into the same 200 x 200 square, where y grows upwards. The text tests share one
 * font atlas, built before the first of them and deleted after the last, and compare the boxes
 * around the glyphs. Two short tests cover UTF-8 decoding and files that are not fonts.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/FontAtlas.h"
#include "engine/ui/draw/ImageGeometry.h"
#include "engine/ui/draw/TextLayout.h"
#include "engine/ui/draw/UiMesh.h"

#include <glm/common.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace engine {
namespace {

// The text tests need this font installed at this path: FontAtlas throws FontError for a missing
// file, as the last test expects.
const char* const kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Covered area and its centre of mass, from the mesh's triangles.
struct Coverage {
    float area = 0;
    glm::vec2 centroid{0.0f};
};

// Overlapping triangles are counted twice, so an area that matches the expected one also speaks
// against overlaps. A degenerate triangle adds nothing.
Coverage Measure(const UiMesh& mesh) {
    Coverage coverage;
    glm::vec2 weighted{0.0f};
    const auto& v = mesh.Vertices();
    // Written as i + 2 < size so that an empty mesh skips the loop; size() - 2 would wrap around,
    // being unsigned.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const glm::vec2 a = v[i].position, b = v[i + 1].position, c = v[i + 2].position;
        // Half the cross product of two edges; abs makes the winding irrelevant. For (0,0),
        // (200,0), (200,200) it is |200 * 200 - 200 * 0| / 2 = 20000.
        const float area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
        coverage.area += area;
        // A triangle's own centre is the mean of its corners. Weighting it by area keeps the
        // result independent of how the shape is split into triangles.
        weighted += area * (a + b + c) / 3.0f;
    }
    // A mesh with no area keeps the centroid at zero instead of dividing 0 by 0 into NaN.
    if (coverage.area > 0) {
        coverage.centroid = weighted / coverage.area;
    }
    return coverage;
}

// The tests dereference the returned pointer right in the AddImage call; the temporary lives until
// that statement ends.
std::unique_ptr<Image> FilledImage(FillMethod method, FillOrigin origin, float amount, bool clockwise = true) {
    auto image = std::make_unique<Image>();
    image->SetType(ImageType::Filled);
    image->SetFillMethod(method);
    image->SetFillOrigin(origin);
    image->SetFillAmount(amount);
    image->SetFillClockwise(clockwise);
    return image;
}

// A 200 x 200 square centred on (100, 100): from a side's middle, every eighth of a turn sweeps
// an eighth of the square, which makes the expected areas exact.
constexpr UiRect kSquare{{0, 0}, {200, 200}};

TEST(RadialFill, CoversTheSweptShareOfTheRectAtAnyAmount) {
    for (const float amount : {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.875f, 0.99f, 1.0f}) {
        UiMesh mesh;
        AddImage(mesh, kSquare, *FilledImage(FillMethod::Radial360, FillOrigin::Top, amount));
        // 0.125 must cover 5000 of 40000. 0.99 is no multiple of an eighth: the 3.6 degrees left
        // open beside the top's middle cut off a triangle of about 100 * 100 * tan(3.6°) / 2 = 315
        // rather than 400, hence the wider tolerance.
        EXPECT_NEAR(Measure(mesh).area, amount * 40000.0f, amount == 0.99f ? 400.0f : 1.0f) << "amount " << amount;
    }
}

TEST(RadialFill, StartsAtItsOriginAndTurnsItsWay) {
    struct Case {
        FillOrigin origin;
        bool clockwise;
        glm::vec2 quadrant; // sign of the filled quarter's centre relative to the rect's centre
    };
    const Case cases[] = {
        {FillOrigin::Top, true, {1, 1}},     // from twelve o'clock towards three
        {FillOrigin::Top, false, {-1, 1}},   // towards nine
        {FillOrigin::Bottom, true, {-1, -1}}, // from six towards nine
        {FillOrigin::Right, true, {1, -1}},  // from three towards six
        {FillOrigin::Left, false, {-1, -1}}, // from nine towards six
    };
    for (const Case& c : cases) {
        UiMesh mesh;
        AddImage(mesh, kSquare, *FilledImage(FillMethod::Radial360, c.origin, 0.25f, c.clockwise));
        const glm::vec2 offset = Measure(mesh).centroid - kSquare.Center();
        // A clockwise quarter from the top is the upper right 100 x 100 square, centred on (150,
        // 150), so the offset is (50, 50). Multiplying by the expected sign makes a correct
        // direction positive on both axes: counterclockwise gives -50 * -1 = 50 for x.
        EXPECT_GT(offset.x * c.quadrant.x, 10.0f) << "origin " << int(c.origin) << " clockwise " << c.clockwise;
        EXPECT_GT(offset.y * c.quadrant.y, 10.0f) << "origin " << int(c.origin) << " clockwise " << c.clockwise;
    }
}

TEST(LinearFill, ShowsThePartNearItsOriginWithTheMatchingPartOfTheSprite) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        UiRect shown;
        UiRect uv;
    };
    // The uv window is the same fraction of the sprite as the shown part is of the square: from
    // the right, 150 / 200 = 0.75 up to 1. The sprite is cut, not squeezed into the smaller rect.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {{0, 0}, {50, 200}}, {{0, 0}, {0.25f, 1}}},
        {FillMethod::Horizontal, FillOrigin::Right, {{150, 0}, {200, 200}}, {{0.75f, 0}, {1, 1}}},
        {FillMethod::Vertical, FillOrigin::Bottom, {{0, 0}, {200, 50}}, {{0, 0}, {1, 0.25f}}},
        {FillMethod::Vertical, FillOrigin::Top, {{0, 150}, {200, 200}}, {{0, 0.75f}, {1, 1}}},
    };
    for (const Case& c : cases) {
        UiMesh mesh;
        AddImage(mesh, kSquare, *FilledImage(c.method, c.origin, 0.25f));
        // One quad of two triangles. The assertion also stops the test before an empty mesh could
        // leave the bounds below at their starting values.
        ASSERT_EQ(mesh.Vertices().size(), 6u);
        // Starts with the extremes swapped so that the first vertex replaces both. lowest() is
        // needed because min() of a float is the smallest positive value.
        glm::vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
        glm::vec2 uvLow = low, uvHigh = high;
        for (const UiVertex& vertex : mesh.Vertices()) {
            low = glm::min(low, vertex.position);
            high = glm::max(high, vertex.position);
            uvLow = glm::min(uvLow, vertex.uv);
            uvHigh = glm::max(uvHigh, vertex.uv);
        }
        // Exact comparison works here because 0.25, 0.75 and their products with 200 have exact
        // float values.
        EXPECT_EQ(low, c.shown.min) << "origin " << int(c.origin);
        EXPECT_EQ(high, c.shown.max) << "origin " << int(c.origin);
        EXPECT_EQ(uvLow, c.uv.min) << "origin " << int(c.origin);
        EXPECT_EQ(uvHigh, c.uv.max) << "origin " << int(c.origin);
    }
}

TEST(UiMesh, StartsABatchOnlyWhereTheTextureChanges) {
    UiMesh mesh;
    Image plain;
    Image icon;
    icon.SetSprite("icon");
    for (const Image* image : {&plain, &plain, &icon, &plain}) {
        AddImage(mesh, kSquare, *image);
    }
    // Six vertices per image: the two plain ones share a batch of 12, the icon takes 12 to 17, and
    // the last plain one starts at 18. It may not join the first batch, since that would change
    // the drawing order.
    ASSERT_EQ(mesh.Batches().size(), 3u);
    EXPECT_EQ(mesh.Batches()[0].vertexCount, 12u);
    EXPECT_EQ(mesh.Batches()[1].texture, "icon");
    EXPECT_EQ(mesh.Batches()[2].firstVertex, 18u);
}

// The veil covers exactly what lies outside its hole in plain colour, and only the part of the
// hole inside the veil gets the hole's sprite turned inside out, with the matching window of it.
TEST(Veil, CoversAllButTheHoleAndCutsTheHoleSpriteToTheVeil) {
    struct Case {
        UiRect hole;
        float plainArea;
        UiRect holeUv;
        const char* why;
    };
    // Over the corner, only 50 x 50 of the 100 x 100 hole lies on the veil: its left half (u 0 to
    // 0.5) and upper half (v 0.5 to 1). In the last case the veil spans 400 to 600 of a hole 1000
    // wide, so u and v run from 0.4 to 0.6.
    const Case cases[] = {
        {{{50, 50}, {150, 100}}, 200 * 200 - 100 * 50, {{0, 0}, {1, 1}}, "inside the veil"},
        {{{150, -50}, {250, 50}}, 200 * 200 - 50 * 50, {{0, 0.5f}, {0.5f, 1}}, "over the corner"},
        {{{-400, -400}, {600, 600}}, 0, {{0.4f, 0.4f}, {0.6f, 0.6f}}, "opened past every edge"},
    };
    Image veil;
    veil.SetColor({0, 0.01f, 0.4f, 0.8f});
    for (const Case& c : cases) {
        UiMesh mesh;
        AddVeil(mesh, kSquare, c.hole, "cutout", veil);
        UiMesh plain;
        UiMesh hole;
        // Sorts the triangles by their batch's cutOut flag into two meshes, so that each part can
        // be measured alone.
        for (const UiBatch& batch : mesh.Batches()) {
            UiMesh& into = batch.cutOut ? hole : plain;
            EXPECT_EQ(batch.texture, batch.cutOut ? "cutout" : "") << c.why;
            for (std::size_t i = batch.firstVertex; i < batch.firstVertex + batch.vertexCount; i += 3) {
                const auto& v = mesh.Vertices();
                into.AddTriangle(batch.texture, v[i], v[i + 1], v[i + 2], batch.cutOut);
                EXPECT_EQ(v[i].color, veil.Color()) << c.why;
            }
        }
        EXPECT_FLOAT_EQ(Measure(plain).area, c.plainArea) << c.why;
        // With the plain area already checked, this total fixes the cut-out area too: the two
        // parts fill the veil with neither gap nor overlap.
        EXPECT_FLOAT_EQ(Measure(plain).area + Measure(hole).area, 200 * 200) << c.why;
        glm::vec2 uvMin(1.0f), uvMax(0.0f);
        for (const UiVertex& vertex : hole.Vertices()) {
            uvMin = glm::min(uvMin, vertex.uv);
            uvMax = glm::max(uvMax, vertex.uv);
        }
        // Needs a tolerance, unlike the linear fill: 0.4 and 0.6 have no exact float value.
        EXPECT_NEAR(uvMin.x, c.holeUv.min.x, 1e-5f) << c.why;
        EXPECT_NEAR(uvMin.y, c.holeUv.min.y, 1e-5f) << c.why;
        EXPECT_NEAR(uvMax.x, c.holeUv.max.x, 1e-5f) << c.why;
        EXPECT_NEAR(uvMax.y, c.holeUv.max.y, 1e-5f) << c.why;
    }

    UiMesh away;
    // The hole begins at 300, past the veil's edge at 200, so not even an empty cut-out batch may
    // appear.
    AddVeil(away, kSquare, {{300, 300}, {400, 400}}, "cutout", veil);
    ASSERT_EQ(away.Batches().size(), 1u) << "a hole off the veil leaves it whole";
    EXPECT_FALSE(away.Batches()[0].cutOut);
    EXPECT_FLOAT_EQ(Measure(away).area, 200 * 200);
}

TEST(Utf8, DecodesWhatIsValidAndMarksWhatIsNot) {
    EXPECT_EQ(DecodeUtf8("Gold 5"), U"Gold 5");
    // The literals are split because a hex escape swallows every hex digit after it: "\x972" would
    // be one escape. C3 97 decodes to (3 << 6) | 0x17 = 0xD7.
    EXPECT_EQ(DecodeUtf8("\xC3\x97" "2 \xE2\x82\xAC"), U"\u00D7" U"2 \u20AC");
    EXPECT_EQ(DecodeUtf8("a\xFF" "b"), U"a\uFFFD" U"b");
    // One replacement character for each stray byte, so two here, not one for the whole sequence.
    EXPECT_EQ(DecodeUtf8("\xE2\x82"), U"\uFFFD\uFFFD") << "a sequence cut short";
}

class TextLayoutTest : public ::testing::Test {
protected:
    // Runs once for the suite, not once per test, so the font file is loaded a single time and the
    // tests must not depend on each other's use of the atlas.
    static void SetUpTestSuite() { s_font = new FontAtlas(kFontFile); }
    static void TearDownTestSuite() {
        delete s_font;
        s_font = nullptr;
    }

    // The box around every glyph of the label.
    static UiRect Lay(const std::string& string, TextAlignment alignment, const UiRect& rect, float pixelSize = 40) {
        Text text;
        text.SetText(string);
        text.SetAlignment(alignment);
        UiMesh mesh;
        AddText(mesh, *s_font, "font", rect, text, pixelSize);
        // Starts inside out so that the first vertex sets both corners. A string that yields no
        // vertices would return it that way, so callers pass visible text.
        UiRect box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
        for (const UiVertex& vertex : mesh.Vertices()) {
            box.min = glm::min(box.min, vertex.position);
            box.max = glm::max(box.max, vertex.position);
        }
        return box;
    }

    static inline FontAtlas* s_font = nullptr;
};

TEST_F(TextLayoutTest, PlacesTheTextByItsAlignment) {
    const UiRect rect{{100, 100}, {700, 400}};
    const UiRect upperLeft = Lay("Wave 12", TextAlignment::UpperLeft, rect);
    const UiRect centre = Lay("Wave 12", TextAlignment::MiddleCenter, rect);
    const UiRect lowerRight = Lay("Wave 12", TextAlignment::LowerRight, rect);

    // The tolerances leave room for the space a font keeps around its glyphs. It is larger
    // vertically, where the line's height exceeds that of the letters.
    EXPECT_NEAR(upperLeft.min.x, rect.min.x, 6.0f);
    EXPECT_NEAR(upperLeft.max.y, rect.max.y, 12.0f);
    EXPECT_NEAR(centre.Center().x, rect.Center().x, 3.0f);
    EXPECT_NEAR(centre.Center().y, rect.Center().y, 10.0f);
    EXPECT_NEAR(lowerRight.max.x, rect.max.x, 6.0f);
    EXPECT_NEAR(lowerRight.min.y, rect.min.y, 12.0f);
    EXPECT_NEAR(upperLeft.Size().x, centre.Size().x, 0.01f) << "alignment moves the text, it does not reshape it";
}

TEST_F(TextLayoutTest, BreaksLinesAtNewlinesAndAtTheRightSide) {
    const UiRect wide{{0, 0}, {2000, 400}};
    const float oneLine = Lay("merge two towers", TextAlignment::UpperLeft, wide).Size().y;
    const float twoLines = Lay("merge two\ntowers", TextAlignment::UpperLeft, wide).Size().y;
    // Less than twice the height is asked for because the box follows the glyphs: "towers" has no
    // letter below the baseline, while "merge" has its g.
    EXPECT_GT(twoLines, oneLine * 1.6f);

    const UiRect narrow{{0, 0}, {260, 400}};
    // The string holds no newline, so each break comes from the width of 260.
    const UiRect wrapped = Lay("merge two towers of one level", TextAlignment::UpperLeft, narrow);
    EXPECT_LE(wrapped.max.x, narrow.max.x + 1.0f);
    EXPECT_GT(wrapped.Size().y, oneLine * 2.5f);
}

TEST_F(TextLayoutTest, ScalesWithThePixelSize) {
    const UiRect rect{{0, 0}, {2000, 400}};
    const UiRect small = Lay("150", TextAlignment::UpperLeft, rect, 30);
    const UiRect large = Lay("150", TextAlignment::UpperLeft, rect, 60);
    EXPECT_NEAR(large.Size().x / small.Size().x, 2.0f, 0.05f);
}

TEST_F(TextLayoutTest, SizeTagsScaleWhatTheyEncloseAndNoTagIsDrawn) {
    const UiRect rect{{0, 0}, {2000, 400}};
    const float plain = Lay("DMG:12/s", TextAlignment::UpperLeft, rect).Size().x;
    const float tagged = Lay("<size=50%>DMG:</size>12/s", TextAlignment::UpperLeft, rect).Size().x;
    const float digitsOnly = Lay("12/s", TextAlignment::UpperLeft, rect).Size().x;
    // Tags drawn as text would make the label wider than the plain one, so this also catches them.
    EXPECT_LT(tagged, plain) << "the label's first part is drawn at half size";
    // A parser that dropped the enclosed text along with its tags would make the two widths equal.
    EXPECT_GT(tagged, digitsOnly) << "and the tags themselves are not drawn";
    // The bold tag is taken out of the text and leaves the width as it was.
    EXPECT_NEAR(Lay("<b>150</b>", TextAlignment::UpperLeft, rect).Size().x,
                Lay("150", TextAlignment::UpperLeft, rect).Size().x, 0.01f);
    EXPECT_GT(Lay("a<b", TextAlignment::UpperLeft, rect).Size().x, Lay("ab", TextAlignment::UpperLeft, rect).Size().x)
        << "an angle bracket that opens no known tag is text";
}

TEST(FontAtlas, RefusesWhatIsNotAFont) {
    EXPECT_THROW(FontAtlas("/nonexistent/font.ttf"), FontError);
    // This path exists on the usual Unix system but holds plain text, so a failure to parse has to
    // raise the same error as a failure to open.
    EXPECT_THROW(FontAtlas("/etc/passwd"), FontError);
}

} // namespace
} // namespace engine
