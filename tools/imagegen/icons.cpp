// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "icons.h"

#include "deterministic.h"
#include "point.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace imagegen {

namespace {

// One shape of an icon on its design grid, with its signed distance
// (negative inside, in grid units).
class Shape
{
public:
    // Corners must come as top left then bottom right. With x0 above x1, one of the two
    // differences in distance() is positive for any point, so nothing counts as inside.
    static Shape rect(double x0, double y0, double x1, double y1)
    {
        return Shape(Kind::rect, {{x0, y0}, {x1, y1}}, 0.0);
    }
    // The last vertex joins back to the first, so the start isn't repeated. Neighbouring vertices
    // must differ, because distance() divides by the squared length of each edge. Concave outlines
    // work, and either winding does.
    static Shape polygon(std::vector<Point> points)
    {
        return Shape(Kind::polygon, std::move(points), 0.0);
    }
    static Shape circle(double cx, double cy, double r)
    {
        return Shape(Kind::circle, {{cx, cy}}, r);
    }

    double distance(const Point &p) const
    {
        switch (kind_) {
        case Kind::rect: {
            const double dx = std::max(points_[0].x - p.x, p.x - points_[1].x);
            const double dy = std::max(points_[0].y - p.y, p.y - points_[1].y);
            const double ox = std::max(dx, 0.0);
            const double oy = std::max(dy, 0.0);
            // Outside, the first term is the straight distance to the nearest side or corner and
            // the second is 0. Inside, the first term is 0 and the second is minus the depth to
            // the nearest side. For rect(1, 16, 31, 31) at (1.5, 20.5), dx is -0.5 and dy is -4.5,
            // giving -0.5.
            return std::sqrt(ox * ox + oy * oy) + std::min(std::max(dx, dy), 0.0);
        }
        case Kind::circle: {
            const double dx = p.x - points_[0].x;
            const double dy = p.y - points_[0].y;
            return std::sqrt(dx * dx + dy * dy) - radius_;
        }
        case Kind::polygon:
            break;
        }
        double best = 1e30;
        bool inside = false;
        // j trails i by one and starts at the last vertex, so the closing edge is visited first.
        for (std::size_t i = 0, j = points_.size() - 1; i < points_.size(); j = i++) {
            const Point &a = points_[j];
            const Point &b = points_[i];
            const double ex = b.x - a.x;
            const double ey = b.y - a.y;
            // h is the position along the edge of the point nearest to p, held to the edge's ends
            // so that corners are measured correctly.
            const double h = clamp01(((p.x - a.x) * ex + (p.y - a.y) * ey) / (ex * ex + ey * ey));
            const double dx = p.x - a.x - ex * h;
            const double dy = p.y - a.y - ey * h;
            // Squared distances are compared here, leaving a single square root for the end.
            best = std::min(best, dx * dx + dy * dy);
            // Counts the edges crossed by a ray going right from p; an odd count means inside.
            // Treating one end of the edge as open counts a shared vertex once and skips
            // horizontal edges, so ey is never 0 in the division.
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * ex / ey) {
                inside = !inside;
            }
        }
        return inside ? -std::sqrt(best) : std::sqrt(best);
    }

private:
    enum class Kind { rect, polygon, circle };
    Shape(Kind kind, std::vector<Point> points, double radius)
        : kind_(kind)
        , points_(std::move(points))
        , radius_(radius)
    {
    }
    Kind kind_;
    // Meaning depends on kind_: two opposite corners for a rect, the centre alone for a circle,
    // the vertices in order for a polygon.
    std::vector<Point> points_;
    double radius_;
};

// Marks a fill or outline that a layer lacks. Unlike kClear, which is the result for a point no
// layer paints, it lets the search go on to the layers below.
constexpr int kNone = -1;

// A shape filled with one palette colour and, optionally, edged inside with
// a one-grid-unit outline of another. A layer with no fill draws only its
// outline.
struct Layer {
    Shape shape;
    int fill;
    int outline;
};

struct IconDesign {
    int grid; // the design grid: 16 or 32 units across
    std::vector<Layer> layers;
};

// The palette colour that the topmost layer puts at a grid point, or kClear.
int colourAt(const IconDesign &design, const Point &p)
{
    // Layers are painted in the order they were pushed, so the search starts from the last one and
    // stops at the first that gives a colour.
    for (auto layer = design.layers.rbegin(); layer != design.layers.rend(); ++layer) {
        const double d = layer->shape.distance(p);
        // A point exactly on the edge has distance 0 and counts as outside.
        if (d >= 0.0) {
            continue;
        }
        // The outline lies within the shape, so it takes the outer unit of the fill and never
        // widens the shape. A strip two units high or less has no pixel centre deep enough to show
        // its fill.
        if (layer->outline != kNone && d > -1.0) {
            return layer->outline;
        }
        if (layer->fill != kNone) {
            return layer->fill;
        }
    }
    return kClear;
}

// One sample at each pixel centre: the crisp image for a grid of the icon's
// own size.
IconImage renderCrisp(const IconDesign &design)
{
    IconImage image{design.grid, {}};
    for (int y = 0; y < design.grid; ++y) {
        for (int x = 0; x < design.grid; ++x) {
            // Designs use whole-number coordinates, so a pixel centre is never on a rect's side: a
            // 1 by 1 rect paints exactly one pixel. Rows run from the top, the order toRgba()
            // keeps.
            image.indices.push_back(colourAt(design, {x + 0.5, y + 0.5}));
        }
    }
    return image;
}

std::vector<Rgba8> toRgba(const IconImage &image, const Palette16 &palette)
{
    std::vector<Rgba8> out;
    for (const int index : image.indices) {
        if (index == kClear) {
            out.push_back({});
        } else {
            const Rgb8 &c = palette[static_cast<std::size_t>(index)];
            out.push_back({c.r, c.g, c.b, 255});
        }
    }
    return out;
}

// The design drawn at a larger size with several samples per pixel, each
// pixel the mean of its samples' colours and coverage.
std::vector<Rgba8> renderSmooth(const IconDesign &design, const Palette16 &palette, int size)
{
    const int samples = size <= 64 ? 6 : 4;
    // A 48 pixel image of a 32 unit grid has 2/3 of a unit per pixel, so unit edges fall inside
    // pixels and need the averaging.
    const double unitsPerPixel = static_cast<double>(design.grid) / size;
    std::vector<Rgba8> out;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            std::array<int, 3> sum{};
            int covered = 0;
            for (int j = 0; j < samples; ++j) {
                for (int i = 0; i < samples; ++i) {
                    const Point p{(x + (i + 0.5) / samples) * unitsPerPixel,
                                  (y + (j + 0.5) / samples) * unitsPerPixel};
                    const int index = colourAt(design, p);
                    if (index != kClear) {
                        const Rgb8 &c = palette[static_cast<std::size_t>(index)];
                        sum[0] += c.r;
                        sum[1] += c.g;
                        sum[2] += c.b;
                        ++covered;
                    }
                }
            }
            // Handled apart because the mean below divides by the number of covered samples.
            if (covered == 0) {
                out.push_back({});
            } else {
                // Colour is averaged over covered samples only, so clear ones don't darken an
                // edge; they lower the alpha instead. With 9 of 36 samples covered, all of red
                // 224, the red is (2016 + 4) / 9 = 224 and the alpha (2295 + 18) / 36 = 64. Adding
                // half the divisor rounds to nearest.
                const auto mean
                    = [&](int v) { return static_cast<std::uint8_t>((v + covered / 2) / covered); };
                out.push_back({mean(sum[0]), mean(sum[1]), mean(sum[2]),
                               static_cast<std::uint8_t>((covered * 255 + samples * samples / 2)
                                                         / (samples * samples))});
            }
        }
    }
    return out;
}

// found: a spread footing set into layered soil under a downward load.
namespace foundIcon {
// Each value is an index into the palette below, so both lists must change together. Counting
// starts at 1, leaving entry 0 unnamed; sand is 12, the first entry of the palette's last row.
enum Colour {
    outline = 1,
    concrete,
    concreteShade,
    concreteLight,
    red,
    redDark,
    redLight,
    grass,
    grassDark,
    topsoil,
    topsoilDark,
    sand,
    sandDark,
    rock,
    rockDark
};

const Palette16 palette{
    hexColour(0x000000), hexColour(0x262a33), hexColour(0xc9ced6), hexColour(0x98a0ab),
    hexColour(0xf0f3f6), hexColour(0xe03a2c), hexColour(0x8c1c14), hexColour(0xff8a6c),
    hexColour(0x6cb84c), hexColour(0x2f6d2a), hexColour(0x93603a), hexColour(0x59361c),
    hexColour(0xe4c273), hexColour(0xb08a3e), hexColour(0x8b96a8), hexColour(0x596376)};

IconDesign design32()
{
    std::vector<Layer> l;
    // Strata: topsoil, sand, weathered rock, with grass on top.
    l.push_back({Shape::rect(1, 16, 31, 22), topsoil, kNone});
    l.push_back({Shape::rect(1, 22, 31, 26), sand, kNone});
    l.push_back({Shape::rect(1, 26, 31, 31), rock, kNone});
    // An outline without fill: it frames the three strata as one block and leaves their colours
    // visible within. It must follow them to be seen.
    l.push_back({Shape::rect(1, 16, 31, 31), kNone, topsoilDark});
    for (const Point p : {Point{3, 19}, Point{27, 18}, Point{29, 20}, Point{5, 21}}) {
        l.push_back({Shape::rect(p.x, p.y, p.x + 1, p.y + 1), topsoilDark, kNone});
    }
    for (const Point p : {Point{3, 24}, Point{6, 23}, Point{10, 25}, Point{14, 24}, Point{19, 25},
                          Point{23, 23}, Point{27, 24}}) {
        l.push_back({Shape::rect(p.x, p.y, p.x + 1, p.y + 1), sandDark, kNone});
    }
    for (const Point p : {Point{4, 28}, Point{12, 27}, Point{20, 28}, Point{26, 27}}) {
        l.push_back({Shape::rect(p.x, p.y, p.x + 2, p.y + 1), rockDark, kNone});
    }
    // Overlaps the soil by one unit, hiding the top side of the frame.
    l.push_back({Shape::rect(1, 15, 31, 17), grass, grassDark});
    // The footing: a column on a wide slab.
    l.push_back(
        {Shape::polygon(
             {{13, 11}, {19, 11}, {19, 19}, {26, 19}, {26, 24}, {6, 24}, {6, 19}, {13, 19}}),
         concrete, outline});
    // The footing's outline takes the unit from 13 to 14, so this highlight starts at 14, just
    // within it. The other highlights and shades keep clear of the outline in the same way.
    l.push_back({Shape::rect(14, 12, 15, 19), concreteLight, kNone});
    l.push_back({Shape::rect(7, 20, 13, 21), concreteLight, kNone});
    l.push_back({Shape::rect(17, 12, 18, 20), concreteShade, kNone});
    l.push_back({Shape::rect(7, 22, 25, 23), concreteShade, kNone});
    // The load.
    l.push_back({Shape::polygon({{14, 0}, {18, 0}, {18, 5}, {23, 5}, {16, 12}, {9, 5}, {14, 5}}),
                 red, redDark});
    // Lies within the arrow's dark edge, which starts at 14. The arrow is pushed after the footing
    // because its tip, at 12, reaches one unit into the column.
    l.push_back({Shape::rect(15, 1, 16, 7), redLight, kNone});
    return {32, l};
}

IconDesign design16()
{
    // Drawn afresh rather than scaled from design32(), with fewer details. The strata run to the
    // borders, and the arrow has no outline, which would use up half of its two unit shaft.
    std::vector<Layer> l;
    l.push_back({Shape::rect(0, 8, 16, 11), topsoil, kNone});
    l.push_back({Shape::rect(0, 11, 16, 13), sand, kNone});
    l.push_back({Shape::rect(0, 13, 16, 16), rock, kNone});
    l.push_back({Shape::rect(0, 15, 16, 16), rockDark, kNone});
    for (const Point p : {Point{1, 12}, Point{14, 11}}) {
        l.push_back({Shape::rect(p.x, p.y, p.x + 1, p.y + 1), sandDark, kNone});
    }
    l.push_back({Shape::rect(0, 7, 16, 8), grass, kNone});
    l.push_back(
        {Shape::polygon({{6, 6}, {10, 6}, {10, 10}, {13, 10}, {13, 13}, {3, 13}, {3, 10}, {6, 10}}),
         concrete, outline});
    l.push_back(
        {Shape::polygon({{7, 0}, {9, 0}, {9, 2}, {12, 2}, {8, 6}, {4, 2}, {7, 2}}), red, kNone});
    return {16, l};
}
} // namespace foundIcon

// Kelvane: a T-beam section with its reinforcement beside the stress
// diagram (compression above the neutral axis, tension in the bars).
namespace kelvaneIcon {
// Indices into this namespace's palette only: red is 9 here but 5 in foundIcon, so a design must
// be drawn with the palette beside it.
enum Colour {
    outline = 1,
    concrete,
    concreteShade,
    concreteLight,
    bar,
    barDark,
    blue,
    blueDark,
    red,
    axis
};

// Entries past `axis` stay unused (black).
const Palette16 palette{hexColour(0x000000), hexColour(0x252a33), hexColour(0xcdd2d9),
                        hexColour(0x9ea6b1), hexColour(0xf0f3f6), hexColour(0xc9682e),
                        hexColour(0x6a2e10), hexColour(0x3d84dc), hexColour(0x1d4c92),
                        hexColour(0xe03a2c), hexColour(0x707888)};

void addBar(std::vector<Layer> &l, double cx, double cy, double r)
{
    // At radius 2 with a whole-number centre, the four nearest pixel centres are 0.71 away, at
    // distance -1.29, and take the bar colour. The next eight are 1.58 away, at -0.42, and take
    // the dark edge.
    l.push_back({Shape::circle(cx, cy, r), bar, barDark});
}

IconDesign design32()
{
    std::vector<Layer> l;
    l.push_back(
        {Shape::polygon({{1, 2}, {21, 2}, {21, 10}, {17, 10}, {17, 30}, {5, 30}, {5, 10}, {1, 10}}),
         concrete, outline});
    l.push_back({Shape::rect(2, 3, 20, 4), concreteLight, kNone});
    l.push_back({Shape::rect(6, 10, 7, 29), concreteLight, kNone});
    l.push_back({Shape::rect(15, 10, 16, 29), concreteShade, kNone});
    for (const Point p : {Point{3, 7}, Point{18, 6}, Point{10, 17}, Point{8, 20}, Point{12, 21}}) {
        l.push_back({Shape::rect(p.x, p.y, p.x + 1, p.y + 1), concreteShade, kNone});
    }
    addBar(l, 8, 6, 2);
    addBar(l, 14, 6, 2);
    addBar(l, 8, 26, 2);
    addBar(l, 14, 26, 2);
    // The neutral axis, and the stress diagram beside the section:
    // compression falling to nothing at the axis, tension in the bars.
    for (int x = 0; x < 32; x += 3) {
        // Dashes of two units with a gap of one, ending at 32. They come after the section so that
        // they run across it.
        l.push_back({Shape::rect(x, 13, x + 2, 14), axis, kNone});
    }
    l.push_back({Shape::rect(23, 2, 24, 30), outline, kNone});
    // Seven units wide at the top, narrowing to nothing at 13, where the row of dashes begins.
    l.push_back({Shape::polygon({{24, 2}, {31, 2}, {24, 13}}), blue, blueDark});
    l.push_back(
        {Shape::polygon({{24, 25}, {27, 25}, {27, 22}, {32, 26}, {27, 30}, {27, 27}, {24, 27}}),
         red, kNone});
    return {32, l};
}

IconDesign design16()
{
    std::vector<Layer> l;
    l.push_back(
        {Shape::polygon({{0, 1}, {11, 1}, {11, 5}, {9, 5}, {9, 15}, {2, 15}, {2, 5}, {0, 5}}),
         concrete, outline});
    // Bars are plain 2 by 2 squares here, placed just inside the outline of the section.
    l.push_back({Shape::rect(3, 2, 5, 4), bar, kNone});
    l.push_back({Shape::rect(6, 2, 8, 4), bar, kNone});
    l.push_back({Shape::rect(3, 11, 5, 13), bar, kNone});
    l.push_back({Shape::rect(6, 11, 8, 13), bar, kNone});
    l.push_back({Shape::rect(12, 1, 13, 15), outline, kNone});
    l.push_back({Shape::polygon({{13, 1}, {16, 1}, {13, 7}}), blue, kNone});
    l.push_back(
        {Shape::polygon({{13, 11}, {14, 11}, {14, 10}, {16, 12}, {14, 14}, {14, 13}, {13, 13}}),
         red, kNone});
    return {16, l};
}
} // namespace kelvaneIcon

struct IconSet {
    std::string name;
    // A reference, so the palette must outlive the set; the ones passed by drawIconSets() are
    // namespace constants.
    const Palette16 &palette;
    IconDesign small;
    IconDesign large;
    int icoImages; // 1: the 32 pixel image only; 2: 32 and 16
};

std::vector<IconFile> drawIconSet(const IconSet &set)
{
    const IconImage image32 = renderCrisp(set.large);
    const IconImage image16 = renderCrisp(set.small);
    // The 32 pixel image goes first, and the 16 pixel one follows only when asked for.
    std::vector<IconImage> icoImages{image32};
    if (set.icoImages == 2) {
        icoImages.push_back(image16);
    }
    std::vector<IconFile> files{{set.name + ".ico", encodeIco(icoImages, set.palette)}};
    // Sizes 16 and 32 reuse the crisp images that the .ico takes, so the files agree pixel for
    // pixel before encoding. The other sizes are all drawn from the large design.
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        std::vector<Rgba8> pixels;
        if (size == 16) {
            pixels = toRgba(image16, set.palette);
        } else if (size == 32) {
            pixels = toRgba(image32, set.palette);
        } else {
            pixels = renderSmooth(set.large, set.palette, size);
        }
        files.push_back({set.name + "-" + std::to_string(size) + ".png", encodePng(size, pixels)});
    }
    return files;
}

} // namespace

std::vector<IconFile> drawIconSets()
{
    std::vector<IconFile> files = drawIconSet(
        {"found", foundIcon::palette, foundIcon::design16(), foundIcon::design32(), 1});
    // Each call gives one .ico followed by six PNGs, so the result holds 14 files with those of
    // found first. The loop variable is a non-const reference so that the encoded data can be
    // moved out.
    for (IconFile &file : drawIconSet({"kelvane", kelvaneIcon::palette, kelvaneIcon::design16(),
                                       kelvaneIcon::design32(), 2})) {
        files.push_back(std::move(file));
    }
    return files;
}

} // namespace imagegen
