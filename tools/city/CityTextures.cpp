#include "tools/city/CityTextures.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace City {

namespace {

// A pane of glass: sky reflected at the top fading to the room behind, some with blinds half down.
void PaintPane(Canvas& c, int x0, int y0, int x1, int y1, Rgb sky, Rgb room, uint32_t seed) {
    const float tint = 0.85f + 0.3f * Hash(x0, y0, seed);
    const bool blinds = Hash(x0, y0, seed + 1) < 0.3f;
    const int blindRows =
        static_cast<int>(static_cast<float>(y1 - y0) * (0.2f + 0.6f * Hash(x0, y0, seed + 2)));
    for (int y = y0; y < y1; ++y) {
        const float t = static_cast<float>(y - y0) / static_cast<float>(std::max(1, y1 - y0 - 1));
        Rgb glass = Rgb::Mix(sky, room, std::pow(t, 0.7f)) * tint;
        if (blinds && y < y0 + blindRows) glass = Rgb::Mix(glass, Rgb{0.78f, 0.76f, 0.7f}, 0.7f);
        c.Fill(x0, y, x1, y + 1, glass);
    }
}

void Frame(Canvas& c, int x0, int y0, int x1, int y1, int width, Rgb colour) {
    c.Fill(x0, y0, x1, y0 + width, colour);
    c.Fill(x0, y1 - width, x1, y1, colour);
    c.Fill(x0, y0, x0 + width, y1, colour);
    c.Fill(x1 - width, y0, x1, y1, colour);
}

// Rows of bricks with staggered joints and a little colour from brick to brick.
void PaintBricks(Canvas& c, int y0, int y1, Rgb brick, Rgb mortar, uint32_t seed) {
    constexpr int course = 6, length = 16;
    for (int y = y0; y < y1; ++y) {
        const int row = (y - y0) / course;
        for (int x = 0; x < c.width(); ++x) {
            const int shifted = x + (row % 2) * (length / 2);
            const bool joint = (y - y0) % course == course - 1 || shifted % length == 0;
            const float jitter = 0.88f + 0.24f * Hash(shifted / length, row, seed);
            c.Set(x, y, joint ? mortar : brick * jitter);
        }
    }
}

struct Style {
    Rgb wall, trim, sky, room;
};

Style StyleOf(Facade f) {
    switch (f) {
    case Facade::Glass:
        return {{0.22f, 0.25f, 0.29f}, {0.6f, 0.63f, 0.66f}, {0.62f, 0.74f, 0.84f}, {0.2f, 0.29f, 0.37f}};
    case Facade::Brick:
        return {{0.56f, 0.29f, 0.22f}, {0.82f, 0.79f, 0.72f}, {0.42f, 0.5f, 0.58f}, {0.08f, 0.1f, 0.13f}};
    case Facade::Concrete:
        return {{0.74f, 0.71f, 0.64f}, {0.66f, 0.63f, 0.56f}, {0.48f, 0.6f, 0.66f}, {0.12f, 0.18f, 0.22f}};
    case Facade::Plaster:
        return {{0.87f, 0.78f, 0.6f}, {0.94f, 0.9f, 0.8f}, {0.45f, 0.52f, 0.6f}, {0.1f, 0.11f, 0.13f}};
    }
    return {};
}

// One bay of one upper storey, (x0, y0) its top-left corner.
void PaintUpperCell(Canvas& c, Facade f, const Style& s, int x0, int y0, uint32_t seed) {
    const int b = kBayPixels;
    switch (f) {
    case Facade::Glass: {
        // Curtain wall: two panes per bay over a dark spandrel, aluminium mullions between.
        const Rgb mullion{0.62f, 0.65f, 0.68f};
        PaintPane(c, x0, y0, x0 + b / 2, y0 + 100, s.sky, s.room, seed);
        PaintPane(c, x0 + b / 2, y0, x0 + b, y0 + 100, s.sky, s.room, seed);
        c.Fill(x0, y0 + 100, x0 + b, y0 + b, s.wall);
        c.Fill(x0, y0 + 100, x0 + b, y0 + 103, mullion);
        c.Fill(x0, y0, x0 + 2, y0 + b, mullion);
        c.Fill(x0 + b - 2, y0, x0 + b, y0 + b, mullion);
        c.Fill(x0 + b / 2 - 1, y0, x0 + b / 2 + 1, y0 + 100, mullion);
        break;
    }
    case Facade::Brick: {
        // A sash window with a stone lintel and sill, curtains in some.
        const Rgb frame{0.9f, 0.89f, 0.84f};
        c.Fill(x0 + 30, y0 + 14, x0 + 98, y0 + 22, s.trim);
        PaintPane(c, x0 + 34, y0 + 22, x0 + 94, y0 + 100, s.sky, s.room, seed);
        if (Hash(x0, y0, seed + 7) < 0.35f) {
            const Rgb curtain =
                Rgb::Mix(Rgb{0.75f, 0.35f, 0.3f}, Rgb{0.85f, 0.8f, 0.6f}, Hash(x0, y0, seed + 8));
            c.Blend(x0 + 38, y0 + 26, x0 + 48, y0 + 96, curtain, 0.8f);
            c.Blend(x0 + 80, y0 + 26, x0 + 90, y0 + 96, curtain, 0.8f);
        }
        Frame(c, x0 + 34, y0 + 22, x0 + 94, y0 + 100, 5, frame);
        c.Fill(x0 + 62, y0 + 22, x0 + 66, y0 + 100, frame);
        c.Fill(x0 + 34, y0 + 54, x0 + 94, y0 + 58, frame);
        c.Fill(x0 + 28, y0 + 100, x0 + 100, y0 + 107, s.trim);
        c.Blend(x0 + 28, y0 + 107, x0 + 100, y0 + 110, Rgb{}, 0.35f); // the sill's shadow
        break;
    }
    case Facade::Concrete: {
        // Ribbon windows running from bay to bay, a darker floor band under each.
        const Rgb mullion{0.33f, 0.35f, 0.37f};
        for (int k = 0; k < 3; ++k) {
            const int px0 = x0 + k * b / 3, px1 = x0 + (k + 1) * b / 3;
            PaintPane(c, px0, y0 + 34, px1, y0 + 96, s.sky, s.room, seed);
            c.Fill(px0, y0 + 34, px0 + 3, y0 + 96, mullion);
        }
        c.Fill(x0, y0 + 30, x0 + b, y0 + 34, mullion);
        c.Fill(x0, y0 + 96, x0 + b, y0 + 100, Rgb{0.55f, 0.53f, 0.48f});
        c.Fill(x0, y0 + 122, x0 + b, y0 + b, Rgb{0.62f, 0.6f, 0.54f});
        break;
    }
    case Facade::Plaster: {
        // A tall window between green shutters, closed on some, a balcony rail on others.
        const Rgb shutter{0.26f, 0.44f, 0.32f}, frame{0.95f, 0.94f, 0.9f};
        const bool closed = Hash(x0, y0, seed + 3) < 0.2f;
        PaintPane(c, x0 + 42, y0 + 24, x0 + 86, y0 + 100, s.sky, s.room, seed);
        Frame(c, x0 + 42, y0 + 24, x0 + 86, y0 + 100, 4, frame);
        c.Fill(x0 + 62, y0 + 24, x0 + 66, y0 + 100, frame);
        auto shutters = [&](int sx0, int sx1) {
            c.Fill(sx0, y0 + 24, sx1, y0 + 100, shutter);
            for (int y = y0 + 28; y < y0 + 98; y += 5)
                c.Fill(sx0 + 2, y, sx1 - 2, y + 1, shutter * 0.7f);
        };
        if (closed) {
            shutters(x0 + 42, x0 + 64);
            shutters(x0 + 64, x0 + 86);
        } else {
            shutters(x0 + 24, x0 + 42);
            shutters(x0 + 86, x0 + 104);
        }
        if (Hash(x0, y0, seed + 4) < 0.4f) {
            const Rgb iron{0.15f, 0.15f, 0.16f};
            c.Fill(x0 + 36, y0 + 78, x0 + 92, y0 + 81, iron);
            for (int x = x0 + 36; x < x0 + 92; x += 6)
                c.Fill(x, y0 + 78, x + 2, y0 + 100, iron);
            c.Fill(x0 + 34, y0 + 100, x0 + 94, y0 + 105, s.trim);
        }
        c.Fill(x0, y0 + 120, x0 + b, y0 + b, s.trim);
        c.Blend(x0, y0 + 118, x0 + b, y0 + 120, Rgb{}, 0.25f);
        break;
    }
    }
}

// One bay of the street storey: a lobby for glass towers, shops with signs for the rest.
void PaintStreetCell(Canvas& c, Facade f, const Style& s, int x0, int y0, int bay, uint32_t seed) {
    const int b = kBayPixels, h = kStreetFloor.bottom - kStreetFloor.top;
    const Rgb frame{0.16f, 0.17f, 0.18f};
    if (f == Facade::Glass) {
        c.Fill(x0, y0, x0 + b, y0 + 34, s.wall * 0.8f);
        PaintPane(c, x0, y0 + 34, x0 + b, y0 + h - 8, Rgb{0.45f, 0.55f, 0.62f}, Rgb{0.16f, 0.2f, 0.24f},
                  seed);
        for (int x : {x0, x0 + b / 3, x0 + 2 * b / 3})
            c.Fill(x, y0 + 34, x + 3, y0 + h, frame);
        if (bay == 1) Frame(c, x0 + 40, y0 + 80, x0 + 88, y0 + h, 4, frame);
        c.Fill(x0, y0 + h - 8, x0 + b, y0 + h, frame);
        return;
    }
    static constexpr std::array<Rgb, 7> kSigns{{{0.7f, 0.12f, 0.1f},
                                                {0.12f, 0.42f, 0.22f},
                                                {0.12f, 0.25f, 0.55f},
                                                {0.85f, 0.65f, 0.12f},
                                                {0.85f, 0.4f, 0.1f},
                                                {0.1f, 0.45f, 0.48f},
                                                {0.42f, 0.16f, 0.4f}}};
    const Rgb sign = kSigns[static_cast<size_t>(Hash(bay, 0, seed) * static_cast<float>(kSigns.size()))];
    // Between the shops the building's own wall comes down as piers: the background is left there.
    c.Fill(x0 + 8, y0, x0 + b - 8, y0 + 40, sign);
    // Letters on the fascia.
    int x = x0 + 18 + static_cast<int>(Hash(bay, 1, seed) * 14);
    for (int k = 0; x < x0 + b - 24 && k < 8; ++k) {
        const int w = 5 + static_cast<int>(Hash(bay, k + 2, seed) * 7);
        c.Fill(x, y0 + 15, x + w, y0 + 26, Rgb{0.95f, 0.93f, 0.85f});
        x += w + 3;
    }
    const bool awning = Hash(bay, 20, seed) < 0.5f;
    PaintPane(c, x0 + 8, y0 + 40, x0 + b - 8, y0 + h - 14, Rgb{0.5f, 0.58f, 0.64f}, Rgb{0.14f, 0.16f, 0.18f},
              seed + static_cast<uint32_t>(bay));
    // Goods in the window.
    for (int k = 0; k < 5; ++k) {
        const int gx = x0 + 14 + k * 20, gh = 10 + static_cast<int>(Hash(bay, k + 30, seed) * 30);
        const Rgb goods = Rgb::Mix(sign, Rgb{0.9f, 0.88f, 0.8f}, Hash(bay, k + 40, seed));
        c.Fill(gx, y0 + h - 14 - gh, gx + 14, y0 + h - 14, goods * 0.8f);
    }
    if (Hash(bay, 21, seed) < 0.45f) { // a door
        c.Fill(x0 + 70, y0 + 70, x0 + 106, y0 + h - 4, Rgb{0.12f, 0.13f, 0.14f});
        c.Fill(x0 + 74, y0 + 74, x0 + 102, y0 + h - 8, Rgb{0.3f, 0.36f, 0.4f});
    }
    Frame(c, x0 + 8, y0 + 40, x0 + b - 8, y0 + h - 10, 4, frame);
    c.Fill(x0 + 8, y0 + h - 10, x0 + b - 8, y0 + h, s.wall * 0.6f);
    if (awning)
        for (int y = y0 + 40; y < y0 + 58; ++y)
            for (int ax = x0 + 8; ax < x0 + b - 8; ++ax)
                c.Set(ax, y, ((ax - x0) / 10) % 2 ? sign : Rgb{0.92f, 0.9f, 0.86f});
}

void PaintCornice(Canvas& c, Facade f, const Style& s) {
    const int y0 = kCornice.top, y1 = kCornice.bottom;
    c.Fill(0, y0, c.width(), y1, s.trim);
    c.Blend(0, y0, c.width(), y0 + 8, Rgb{1, 1, 1}, 0.25f);
    c.Blend(0, y1 - 14, c.width(), y1, Rgb{}, 0.3f);
    if (f == Facade::Brick || f == Facade::Plaster) // dentils under the moulding
        for (int x = 0; x < c.width(); x += 16)
            c.Blend(x, y0 + 30, x + 8, y0 + 42, Rgb{}, 0.25f);
}

void PaintRoof(Canvas& c, uint32_t seed) {
    c.Fill(0, kRoof.top, c.width(), kRoof.bottom, Rgb{0.43f, 0.43f, 0.41f});
    for (int y = kRoof.top; y < kRoof.bottom; ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float n =
                0.85f + 0.3f * Hash(x, y, seed) + 0.2f * (TiledNoise(x / 32.f, y / 32.f, 16, seed) - 0.5f);
            c.Set(x, y, c.Get(x, y) * n);
        }
}

} // namespace

const char* FacadeName(Facade facade) {
    switch (facade) {
    case Facade::Glass:
        return "glass";
    case Facade::Brick:
        return "brick";
    case Facade::Concrete:
        return "concrete";
    case Facade::Plaster:
        return "plaster";
    }
    return "";
}

Canvas PaintFacade(Facade facade) {
    const Style s = StyleOf(facade);
    const uint32_t seed = 11u + static_cast<uint32_t>(facade) * 101u;
    Canvas c(kAtlasWidth, kAtlasHeight, s.wall);
    if (facade == Facade::Brick)
        PaintBricks(c, kUpperFloors.top, kStreetFloor.bottom, s.wall, Rgb{0.66f, 0.61f, 0.55f}, seed);
    else
        c.Grain(16, facade == Facade::Plaster ? 0.12f : 0.06f, seed);
    for (int floor = 0; floor < kTileFloors; ++floor)
        for (int bay = 0; bay < kTileBays; ++bay)
            PaintUpperCell(c, facade, s, bay * kBayPixels, kUpperFloors.top + floor * kBayPixels,
                           seed + static_cast<uint32_t>(floor * kTileBays + bay) * 7u);
    for (int bay = 0; bay < kTileBays; ++bay)
        PaintStreetCell(c, facade, s, bay * kBayPixels, kStreetFloor.top, bay, seed);
    PaintCornice(c, facade, s);
    PaintRoof(c, seed);
    // Gutters: each strip's edge rows carried outwards half-way to the next strip.
    const AtlasStrip strips[] = {kUpperFloors, kStreetFloor, kCornice, kRoof};
    int above = 0;
    for (const AtlasStrip& strip : strips) {
        const int split = above == 0 ? 0 : (above + strip.top) / 2;
        if (above > 0) c.CopyRow(above - 1, above, split);
        c.CopyRow(strip.top, split, strip.top);
        above = strip.bottom;
    }
    c.CopyRow(kRoof.bottom - 1, kRoof.bottom, kAtlasHeight);
    return c;
}

Canvas PaintAsphalt() {
    Canvas c(256, 256, Rgb{0.25f, 0.25f, 0.26f});
    c.Grain(8, 0.18f, 3);
    c.Grain(64, 0.22f, 4);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (Hash(x, y, 5) > 0.97f) c.Set(x, y, c.Get(x, y) * 1.35f); // stones in the tar
    return c;
}

Canvas PaintPaving() {
    // Half-metre slabs, four by four, each a shade of its own, with darker joints.
    Canvas c(256, 256);
    constexpr int slab = 64;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const float k = 0.9f + 0.16f * Hash(sx, sy, 21);
            c.Fill(sx * slab, sy * slab, (sx + 1) * slab, (sy + 1) * slab, Rgb{0.66f, 0.65f, 0.62f} * k);
            c.Fill(sx * slab, sy * slab, (sx + 1) * slab, sy * slab + 2, Rgb{0.45f, 0.44f, 0.42f});
            c.Fill(sx * slab, sy * slab, sx * slab + 2, (sy + 1) * slab, Rgb{0.45f, 0.44f, 0.42f});
        }
    c.Grain(32, 0.12f, 22);
    return c;
}

Canvas PaintPromenade() {
    // Warm stone in staggered courses, a darker slab here and there.
    Canvas c(256, 256);
    constexpr int course = 64, length = 128;
    for (int row = 0; row < 4; ++row)
        for (int k = -1; k < 3; ++k) {
            const int x0 = k * length + (row % 2) * length / 2;
            const float h = Hash(k + 4, row, 31);
            const Rgb stone =
                h < 0.2f ? Rgb{0.55f, 0.5f, 0.44f} : Rgb{0.74f, 0.68f, 0.58f} * (0.92f + 0.14f * h);
            for (int x = x0; x < x0 + length; ++x) {
                const int wx = ((x % 256) + 256) % 256;
                c.Fill(wx, row * course, wx + 1, (row + 1) * course, stone);
            }
            const int jx = ((x0 % 256) + 256) % 256;
            c.Fill(jx, row * course, jx + 2, (row + 1) * course, Rgb{0.45f, 0.42f, 0.38f});
        }
    for (int row = 0; row < 4; ++row)
        c.Fill(0, row * course, 256, row * course + 2, Rgb{0.45f, 0.42f, 0.38f});
    c.Grain(32, 0.1f, 32);
    return c;
}

Canvas PaintGrass() {
    Canvas c(256, 256, Rgb{0.27f, 0.45f, 0.19f});
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float patch = TiledNoise(x / 64.f, y / 64.f, 4, 41);
            Rgb g = Rgb::Mix(Rgb{0.24f, 0.42f, 0.17f}, Rgb{0.42f, 0.5f, 0.22f}, patch);
            g = g * (0.8f + 0.4f * Hash(x, y, 42));
            c.Set(x, y, g);
        }
    return c;
}

} // namespace City
