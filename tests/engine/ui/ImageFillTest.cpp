/*
 * Builds the meshes of filled and sliced images and measures them. The tests set the image's
 * fields, call UpdateLayout, then let Populate write triangles into a new UiMesh whose area is
 * compared with the expected one. Area alone would accept a fill that starts from the wrong side,
 * so the table of fill cases also probes single points through Covers.
 */
#include "tests/engine/ui/UiFixture.h"

namespace Engine::Testing {
namespace {

using ImageFillTest = UiFixture;

// One row of the fill table. Points are fractions of the rectangle with (0, 0) at the lower left.
// A negative x switches that probe off, for fills that cover nothing or everything.
struct FillCase {
    FillMethod method;
    int origin;
    float amount;
    float coverage;  // fraction of the rectangle's area
    Vector2 inside;  // a point (fraction of the rectangle) that must be covered, or (-1,-1)
    Vector2 outside; // a point that must not be, or (-1,-1)
};

// Tests p against each triangle by the sign of the cross product along its three edges. Mixed
// signs mean p is outside. Zero goes with either sign, so a point on an edge counts as covered,
// and both winding directions work.
bool Covers(const UiMesh& m, Vector2 p) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                c = m.vertices[m.indices[i + 2]].position;
        auto side = [](Vector2 u, Vector2 v, Vector2 q) {
            return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x);
        };
        float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
        bool neg = d1 < 0 || d2 < 0 || d3<0, pos = d1> 0 || d2 > 0 || d3 > 0;
        if (!(neg && pos)) return true;
    }
    return false;
}

TEST_F(ImageFillTest, FilledImagesCoverTheFilledFraction) {
    // 200 x 100 with its lower-left corner at (300, 250).
    Image* img = ImageBox("Fill", {0, 0}, {200, 100});
    img->type = ImageType::Filled;
    const Vector2 none{-1, -1};
    const FillCase cases[] = {
        {FillMethod::Horizontal, 0, 0.f, 0.f, none, {0.1f, 0.5f}},
        {FillMethod::Horizontal, 0, 0.25f, 0.25f, {0.2f, 0.5f}, {0.3f, 0.5f}},
        {FillMethod::Horizontal, 1, 0.25f, 0.25f, {0.8f, 0.5f}, {0.7f, 0.5f}},
        {FillMethod::Horizontal, 0, 1.f, 1.f, {0.99f, 0.5f}, none},
        {FillMethod::Vertical, 0, 0.5f, 0.5f, {0.5f, 0.4f}, {0.5f, 0.6f}},
        {FillMethod::Vertical, 1, 0.5f, 0.5f, {0.5f, 0.6f}, {0.5f, 0.4f}},
        {FillMethod::Radial360, 0, 0.f, 0.f, none, {0.5f, 0.1f}},
        // From the bottom, clockwise: the first quarter is the lower-left quadrant.
        {FillMethod::Radial360, 0, 0.25f, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
        {FillMethod::Radial360, 0, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.5f}},
        {FillMethod::Radial360, 2, 0.5f, 0.5f, {0.8f, 0.5f}, {0.2f, 0.5f}},
        {FillMethod::Radial360, 0, 1.f, 1.f, {0.9f, 0.1f}, none},
    };
    for (const FillCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << static_cast<int>(c.method) << " origin " << c.origin
                                        << " amount " << c.amount);
        img->fillMethod = c.method;
        img->fillOrigin = c.origin;
        img->fillAmount = c.amount;
        ui().UpdateLayout();
        UiMesh mesh;
        img->Populate(mesh, *img->rectTransform(), 1.f);
        // Horizontal from origin 0 at 0.25 must cover 0.25 * 200 * 100 = 5000 square pixels, x 300
        // to 350. The probe at 0.2 maps to x 340 and is covered; the one at 0.3 maps to 360 and is
        // not.
        EXPECT_NEAR(mesh.Area(), c.coverage * 200 * 100, 1.f);
        auto at = [](Vector2 f) { return Vector2(300 + f.x * 200, 250 + f.y * 100); };
        if (c.inside.x >= 0) {
            EXPECT_TRUE(Covers(mesh, at(c.inside)));
        }
        if (c.outside.x >= 0) {
            EXPECT_FALSE(Covers(mesh, at(c.outside)));
        }
    }
}

TEST_F(ImageFillTest, RadialFillGrowsWithAmount) {
    Image* img = ImageBox("Ring", {0, 0}, {100, 100});
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Radial360;
    ui().UpdateLayout();
    float previous = -1;
    // The four amounts end in four different quarters of the turn, so growth is checked across
    // every quadrant border.
    for (float amount : {0.1f, 0.3f, 0.6f, 0.9f}) {
        img->fillAmount = amount;
        UiMesh mesh;
        img->Populate(mesh, *img->rectTransform(), 1.f);
        EXPECT_GT(mesh.Area(), previous);
        previous = mesh.Area();
    }
}

TEST_F(ImageFillTest, SlicedSpriteKeepsBordersAndFillsTheRectangle) {
    auto tex = std::make_shared<Texture2D>(30, 30, 4);
    auto sprite = Sprite::FromTexture(tex);
    sprite->border = {10, 10, 10, 10};
    Image* img = ImageBox("Panel", {0, 0}, {200, 100});
    img->SetSprite(sprite);
    img->type = ImageType::Sliced;
    ui().UpdateLayout();
    UiMesh mesh;
    img->Populate(mesh, *img->rectTransform(), 1.f);
    // Three by three pieces, each of two triangles and so six indices.
    EXPECT_EQ(mesh.indices.size(), 9u * 6u);
    EXPECT_NEAR(mesh.Area(), 200 * 100, 1e-2f);
    // The lower-left corner piece stays 10 x 10 pixels and maps to the sprite's corner.
    EXPECT_NEAR(mesh.vertices[2].position.x - mesh.vertices[0].position.x, 10, 1e-3f);
    // The border is 10 of the texture's 30 pixels, hence 10 / 30. The check relies on vertices 0
    // and 2 lying on the left and right sides of the first piece.
    EXPECT_NEAR(mesh.vertices[2].uv.x, 1.f / 3.f, 1e-4f);
}

} // namespace
} // namespace Engine::Testing
