// SPDX-FileCopyrightText: 2026 The Bearvane and Durvane developers
// SPDX-License-Identifier: MIT

#include "flower.h"

#include "deterministic.h"
#include "point.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace imagegen {

namespace {

// A colour in fractions of full intensity, 0 to 1, kept as doubles so that many translucent layers
// can be blended without rounding to bytes in between. ditherToPalette alone uses it on a 0 to 255
// scale.
struct Rgb {
    double r = 0.0;
    double g = 0.0;
    double b = 0.0;
};

Rgb rgb(std::uint32_t v)
{
    const Rgb8 c = hexColour(v);
    return {c.r / 255.0, c.g / 255.0, c.b / 255.0};
}

// t = 0 gives a and t = 1 gives b. t is not clamped, so callers keep it in that range.
Rgb mix(const Rgb &a, const Rgb &b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Rgb scaled(const Rgb &c, double k)
{
    return {c.r * k, c.g * k, c.b * k};
}

// 531 is not a multiple of four, so each row of the BMP gets one padding byte.
constexpr int kFlowerWidth = 531;
constexpr int kFlowerHeight = 325;

// The picture in the making: pixels row by row, top row first, the same order as the indices
// ditherToPalette hands to encodeBmp8. at() checks no bounds; paint clips its box to the canvas
// before it calls blend.
class Canvas
{
public:
    Canvas(int width, int height, const Rgb &fill)
        : width_(width)
        , height_(height)
        , pixels_(static_cast<std::size_t>(width * height), fill)
    {
    }
    int width() const { return width_; }
    int height() const { return height_; }
    Rgb &at(int x, int y) { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    const Rgb &at(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
    void blend(int x, int y, const Rgb &colour, double alpha)
    {
        Rgb &p = at(x, y);
        p = mix(p, colour, alpha);
    }

private:
    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

// What a shape puts at one sample: its colour and how opaque it is there
// (alpha 0 where the sample lies outside).
struct Ink {
    Rgb colour;
    double alpha = 0.0;
};

// Corners in canvas coordinates, y growing downwards. paint includes the pixels that hold x1 and
// y1.
struct Box {
    double x0;
    double y0;
    double x1;
    double y1;
};

// Paints the pixels of the box with a 4x4 grid of samples each, so every edge
// is anti-aliased by its coverage.
template<class Shader>
void paint(Canvas &canvas, const Box &box, const Shader &shader)
{
    constexpr int kGrid = 4;
    // Shapes may run over the edge, as the stems that start at y = 335 do. A box wholly outside
    // leaves the first index above the last, and the loops do nothing.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x0)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y0)));
    const int x1 = std::min(canvas.width() - 1, static_cast<int>(std::floor(box.x1)));
    const int y1 = std::min(canvas.height() - 1, static_cast<int>(std::floor(box.y1)));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            Rgb sum;
            double alphaSum = 0.0;
            for (int j = 0; j < kGrid; ++j) {
                for (int i = 0; i < kGrid; ++i) {
                    // Samples sit at the centres of the sixteen cells: 0.125, 0.375, 0.625 and
                    // 0.875 of a pixel each way.
                    const double px = x + (i + 0.5) / kGrid;
                    const double py = y + (j + 0.5) / kGrid;
                    const Ink ink = shader(px, py);
                    if (ink.alpha > 0.0) {
                        // Colours are weighted by their opacity, so that samples outside the shape
                        // do not pull the edge colour towards black.
                        sum = {sum.r + ink.colour.r * ink.alpha, sum.g + ink.colour.g * ink.alpha,
                               sum.b + ink.colour.b * ink.alpha};
                        alphaSum += ink.alpha;
                    }
                }
            }
            // A pixel the shape misses would divide by zero here. Otherwise the colour is the
            // weighted mean and the alpha is averaged over all 16 samples: 8 hits of alpha 0.9 sum
            // to 7.2 and blend at 7.2 / 16 = 0.45.
            if (alphaSum > 0.0) {
                canvas.blend(x, y, scaled(sum, 1.0 / alphaSum), alphaSum / (kGrid * kGrid));
            }
        }
    }
}

// A rotated frame: u runs along the direction `angle` from the origin, v
// across it.
struct Frame {
    double ox;
    double oy;
    double c;
    double s;

    // The sine and cosine are taken once here, since u and v are asked for at each sample.
    Frame(double originX, double originY, double angle)
        : ox(originX)
        , oy(originY)
        , c(detCos(angle))
        , s(detSin(angle))
    {
    }
    // With y growing downwards, an angle of -pi/2 points up the picture: u is then the height
    // above the origin and v the distance to its right.
    double u(double x, double y) const { return (x - ox) * c + (y - oy) * s; }
    double v(double x, double y) const { return (y - oy) * c - (x - ox) * s; }
};

// The look shared by the petal painters. They mix base into tip along the petal and lay rim over
// the result at the edge; alpha below 1 lets the layers beneath show through.
struct PetalStyle {
    Rgb base; // colour at the flower's heart
    Rgb tip; // colour at the petal's outer end
    Rgb rim; // the darker edge where the wash pools
    double alpha;
};

// A cosmos-like petal: narrow at the heart, broad at the end, the end cut by
// three shallow teeth; slightly bent so that no two petals are alike.
void paintPetal(Canvas &canvas, double cx, double cy, double angle, double length, double width,
                double bend, const PetalStyle &style)
{
    const Frame f(cx, cy, angle);
    // Large enough for the petal at any angle, its bend included; a smaller box would cut it off
    // straight.
    const double reach = length + width;
    paint(canvas, {cx - reach, cy - reach, cx + reach, cy + reach}, [&](double x, double y) -> Ink {
        const double u = f.u(x, y);
        // Keeps t strictly between 0 and 1, so that the square root below is real and half is
        // above zero.
        if (u <= 0.0 || u >= length) {
            return {};
        }
        const double t = u / length;
        // Measured from the bent centre line, which leaves the straight axis by bend * length * t
        // * t: nothing at the heart, the full amount at the tip.
        const double v = f.v(x, y) - bend * length * t * t;
        // t * sqrt(1 - t) is largest at t = 2/3, where it is 0.3849, so the division makes width
        // the greatest half-width.
        const double half = width * t * std::sqrt(1.0 - t) / 0.3849;
        // Runs from 0 on the centre line to 0.05 at a third of the width on either side and back
        // to 0 at two thirds. The test below takes that share off the petal's end, and its
        // smoothstep confines the cut to the outer part.
        const double teeth = 0.05 * (1.0 - detCos(3.0 * kPi * v / width)) * 0.5;
        if (std::abs(v) >= half || t >= 1.0 - teeth * smoothstep(0.6, 1.0, t)) {
            return {};
        }
        // Cannot divide by zero: a sample with half at 0 has already returned. The value is 0 on
        // the centre line and nears 1 at the side edge.
        const double across = std::abs(v) / half;
        Rgb c = mix(style.base, style.tip, smoothstep(0.05, 0.85, t));
        // Fine lines along the petal, one every 2/7 of the width. They are strongest at the heart,
        // where they add a tenth of the rim colour, and fade out towards the tip.
        const double streak = 0.5 + 0.5 * detCos(v / width * 7.0 * kPi);
        c = mix(c, style.rim, 0.10 * streak * (1.0 - t));
        c = mix(c, style.rim, 0.45 * smoothstep(0.78, 1.0, across));
        return {c, style.alpha};
    });
}

// The yellow heart of a flower with a ring of stamen dots.
void paintHeart(Canvas &canvas, double cx, double cy, double radius, const Rgb &light,
                const Rgb &dark, int salt)
{
    paint(canvas, {cx - radius, cy - radius, cx + radius, cy + radius},
          [&](double x, double y) -> Ink {
              const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
              if (d >= radius) {
                  return {};
              }
              const double shade = smoothstep(0.2 * radius, radius, d);
              // Distance from a point up and to the left of the centre by 0.3 of the radius each
              // way, where the pale highlight of the next mix lies.
              const double offsetLight
                  = std::sqrt((x - cx + 0.3 * radius) * (x - cx + 0.3 * radius)
                              + (y - cy + 0.3 * radius) * (y - cy + 0.3 * radius));
              Rgb c = mix(light, dark, 0.6 * shade);
              c = mix(c, rgb(0xfffbe8), 0.35 * (1.0 - smoothstep(0.0, 0.6 * radius, offsetLight)));
              return {c, 0.95};
          });
    const int dots = 14;
    for (int i = 0; i < dots; ++i) {
        // Dots are 2 * pi / 14, about 0.45 radians, apart and move by less than 0.3, so they keep
        // their order round the ring. The hash gives the same scatter on each run; 7 and 8 keep
        // angle and distance unrelated.
        const double a = 2.0 * kPi * i / dots + hashUnit(i, salt, 7) * 0.3;
        const double rr = radius * (0.72 + 0.22 * hashUnit(i, salt, 8));
        const double dx = cx + rr * detCos(a);
        const double dy = cy + rr * detSin(a);
        // Mostly a fixed size, so that the dots of small hearts stay visible: a heart of radius
        // 13.4 gets dots of radius about 2.
        const double dr = 0.9 + radius * 0.08;
        paint(canvas, {dx - dr, dy - dr, dx + dr, dy + dr}, [&](double x, double y) -> Ink {
            const double d2 = (x - dx) * (x - dx) + (y - dy) * (y - dy);
            return d2 < dr * dr ? Ink{dark, 0.7} : Ink{};
        });
    }
}

// An eight-petalled flower; every other petal is laid first, so that the
// rest overlap them.
void paintCosmos(Canvas &canvas, double cx, double cy, double length, double turn,
                 const PetalStyle &style, int salt)
{
    const int petals = 8;
    // Layer 0 lays petals 0, 2, 4 and 6, layer 1 then lays 1, 3, 5 and 7 over them.
    for (int layer = 0; layer < 2; ++layer) {
        for (int i = layer; i < petals; i += 2) {
            // Centred on zero, so a petal turns by at most 0.06 radians either way against a
            // spacing of 0.79. The last argument of hashUnit differs for angle, length and bend,
            // and salt differs between flowers.
            const double jitter = hashUnit(i, salt, 1) - 0.5;
            const double angle = turn + 2.0 * kPi * i / petals + 0.12 * jitter;
            // Between 0.9 and 1.05 times the nominal length.
            const double len = length * (0.9 + 0.15 * hashUnit(i, salt, 2));
            const double bend = 0.12 * (hashUnit(i, salt, 3) - 0.5);
            paintPetal(canvas, cx, cy, angle, len, length * 0.36, bend, style);
        }
    }
    // Painted last, to cover the point where the petals meet.
    paintHeart(canvas, cx, cy, length * 0.24, rgb(0xf6dc8a), rgb(0xc99a3e), salt);
}

// A soft round patch of light in the background.
void paintGlow(Canvas &canvas, double cx, double cy, double radius, const Rgb &colour,
               double strength)
{
    paint(canvas, {cx - radius, cy - radius, cx + radius, cy + radius},
          [&](double x, double y) -> Ink {
              const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
              // Full strength out to 0.55 of the radius, then a smooth fall to zero at the rim, so
              // that the patch shows no edge.
              const double a = strength * (1.0 - smoothstep(0.55 * radius, radius, d));
              return a > 0.0 ? Ink{colour, a} : Ink{};
          });
}

// A rounded petal: an ellipse whose outer end is ruffled into small waves,
// deeper in colour at its base and edged with a darker wash along the outer
// rim only, as a cupped petal looks.
void paintRoundPetal(Canvas &canvas, double cx, double cy, double angle, double along,
                     double across, const PetalStyle &style)
{
    const Frame f(cx, cy, angle);
    // The point given is the middle of the ellipse, not its base, so the longer half-axis is reach
    // enough at any angle.
    const double reach = std::max(along, across);
    paint(canvas, {cx - reach, cy - reach, cx + reach, cy + reach}, [&](double x, double y) -> Ink {
        // Dividing by the half-axes turns the ellipse into a unit circle, whose edge lies at
        // distance 1.
        const double u = f.u(x, y) / along;
        const double v = f.v(x, y) / across;
        // Zero on the inner half, where u is below 0, and at most 0.09 towards the outer end.
        // Dividing by 1 - ruffle can only enlarge r, so the waves cut into the ellipse and do not
        // leave the box.
        const double ruffle = 0.09 * (0.5 - 0.5 * detCos(5.0 * kPi * v)) * smoothstep(0.0, 0.8, u);
        const double r = std::sqrt(u * u + v * v) / (1.0 - ruffle);
        if (r >= 1.0) {
            return {};
        }
        Rgb c = mix(style.base, style.tip, smoothstep(-0.9, 0.7, u));
        // The product of the two steps is what limits the rim: the first needs a sample near the
        // edge, the second one towards the outer end.
        c = mix(c, style.rim, 0.4 * smoothstep(0.7, 1.0, r) * smoothstep(-0.3, 0.5, u));
        return {c, style.alpha};
    });
}

// A full rounded flower: rings of overlapping cupped petals, the inner rings
// smaller and deeper in colour, each ring casting a faint shade on the one
// below.
void paintPeony(Canvas &canvas, double cx, double cy, double radius, const PetalStyle &outer,
                const PetalStyle &inner, int salt)
{
    const int rings = 4;
    for (int ring = 0; ring < rings; ++ring) {
        // 0 for the outermost ring and 1 for the innermost; sizes, colours and petal count all
        // follow it or the ring number.
        const double k = static_cast<double>(ring) / (rings - 1);
        // Ring centres shrink from 0.58 to 0.16 of the radius and petals from 0.42 to 0.24. On the
        // outermost ring 0.58 + 0.42 = 1, so the flower just fills its radius.
        const double ringRadius = radius * (0.58 - 0.42 * k);
        const double along = radius * (0.42 - 0.18 * k);
        // 7, 6, 5 and 4 petals from the outside in.
        const int count = 7 - ring;
        const PetalStyle style{mix(outer.base, inner.base, k), mix(outer.tip, inner.tip, k),
                               mix(outer.rim, inner.rim, k), outer.alpha};
        // The shade must come before this ring's petals to fall on the ring below; the first ring
        // has none below it.
        if (ring > 0) {
            paintGlow(canvas, cx, cy, (ringRadius + along) * 1.12, style.rim, 0.22);
        }
        for (int i = 0; i < count; ++i) {
            // Each ring starts half a petal further on than the one before, by its own spacing, so
            // that petals tend to cover gaps. The hash moves each by up to 0.125 radians.
            const double a
                = 2.0 * kPi * (i + 0.5 * ring) / count + 0.25 * (hashUnit(i, ring, salt) - 0.5);
            const double px = cx + ringRadius * detCos(a);
            const double py = cy + ringRadius * detSin(a);
            paintRoundPetal(canvas, px, py, a, along, radius * (0.36 - 0.14 * k), style);
        }
    }
    paintHeart(canvas, cx, cy, radius * 0.12, rgb(0xf3d68a), rgb(0xc2913e), salt);
}

// A small five-petalled blossom.
void paintBlossom(Canvas &canvas, double cx, double cy, double radius, double turn,
                  const PetalStyle &style)
{
    // Petal centres stand at half the radius and reach 0.52 of it inwards, just past the middle,
    // so no hole is left there. Neighbours overlap in the order painted.
    for (int i = 0; i < 5; ++i) {
        const double a = turn + 2.0 * kPi * i / 5.0;
        paintRoundPetal(canvas, cx + 0.5 * radius * detCos(a), cy + 0.5 * radius * detSin(a), a,
                        radius * 0.52, radius * 0.42, style);
    }
    // The yellow eye comes after the petals and covers the inner fifth of the radius. The box is
    // wider than needed; samples outside the eye return no ink.
    paint(canvas, {cx - radius, cy - radius, cx + radius, cy + radius},
          [&](double x, double y) -> Ink {
              const double d = std::sqrt((x - cx) * (x - cx) + (y - cy) * (y - cy));
              return d < radius * 0.2
                  ? Ink{mix(rgb(0xf8e6a0), rgb(0xd9b25a), d / (radius * 0.2)), 0.95}
                  : Ink{};
          });
}

// These three greens colour the leaves, the stems and, through paintLeaf, the sepals of the buds,
// so a change here shifts the whole foliage.
const Rgb kLeafDark = rgb(0x7f9f78);
const Rgb kLeafMid = rgb(0xa8c29c);
const Rgb kLeafPale = rgb(0xd2e0c6);

// A leaf from its base along `angle`: widest a third of the way out, pointed
// at the tip, a pale midrib and faint side veins.
void paintLeaf(Canvas &canvas, double bx, double by, double angle, double length, double width,
               double bend)
{
    const Frame f(bx, by, angle);
    const double reach = length + width;
    paint(canvas, {bx - reach, by - reach, bx + reach, by + reach}, [&](double x, double y) -> Ink {
        const double u = f.u(x, y);
        if (u <= 0.0 || u >= length) {
            return {};
        }
        const double t = u / length;
        const double v = f.v(x, y) - bend * length * t * t;
        // sqrt(t) * (1 - t) is largest at t = 1/3, about 0.385, so the division makes width the
        // greatest half-width there.
        const double half = width * std::sqrt(t) * (1.0 - t) / 0.385;
        if (std::abs(v) >= half) {
            return {};
        }
        const double across = std::abs(v) / half;
        Rgb c = mix(kLeafDark, kLeafMid, smoothstep(0.0, 0.9, t));
        // Lightens one side alone, more towards its edge, so that the two halves of the leaf look
        // tilted to the light.
        c = mix(c, kLeafPale, 0.35 * (v < 0.0 ? across : 0.0));
        // Constant along lines that move outwards as they leave the midrib, so the veins slant
        // towards the tip, alike on both sides.
        const double vein = u - 0.9 * std::abs(v);
        const double period = length / 7.0;
        // The position within one of seven vein spacings, from 0 to 1. floor keeps it in that
        // range also near the base, where vein can be negative.
        const double phase = vein / period - std::floor(vein / period);
        // A vein lies where phase is 0.5 and fades out within 0.12 of it, and also towards the
        // leaf's edge.
        c = mix(c, kLeafPale,
                0.35 * (1.0 - smoothstep(0.0, 0.12, std::abs(phase - 0.5))) * (1.0 - across));
        // This width is in pixels, not a share of the leaf, so small and large leaves get a midrib
        // of the same thickness. It fades out towards the tip.
        c = mix(c, kLeafPale, 0.7 * (1.0 - smoothstep(0.3, 1.1, std::abs(v))) * (1.0 - t));
        c = mix(c, kLeafDark, 0.4 * smoothstep(0.8, 1.0, across));
        return {c, 0.88};
    });
}

// The cubic Bernstein weights sum to 1. t = 0 gives a and t = 1 gives d; b and c pull the curve
// towards them, as a rule without lying on it.
Point bezier(const Point &a, const Point &b, const Point &c, const Point &d, double t)
{
    const double s = 1.0 - t;
    const double wa = s * s * s;
    const double wb = 3.0 * s * s * t;
    const double wc = 3.0 * s * t * t;
    const double wd = t * t * t;
    return {wa * a.x + wb * b.x + wc * c.x + wd * d.x, wa * a.y + wb * b.y + wc * c.y + wd * d.y};
}

// A stem along a cubic curve, tapering from `startWidth` to `endWidth`, lit
// from the left.
void paintStem(Canvas &canvas, const Point &a, const Point &b, const Point &c, const Point &d,
               double startWidth, double endWidth)
{
    // The curve becomes 48 straight pieces between 49 points, which the shader searches for each
    // sample.
    constexpr int kSteps = 48;
    std::vector<Point> line;
    Box box{a.x, a.y, a.x, a.y};
    for (int i = 0; i <= kSteps; ++i) {
        const Point p = bezier(a, b, c, d, static_cast<double>(i) / kSteps);
        line.push_back(p);
        box = {std::min(box.x0, p.x), std::min(box.y0, p.y), std::max(box.x1, p.x),
               std::max(box.y1, p.y)};
    }
    // The points mark the centre line alone, so the box is widened to hold the thickness and the
    // end caps.
    const double pad = std::max(startWidth, endWidth);
    box = {box.x0 - pad, box.y0 - pad, box.x1 + pad, box.y1 + pad};
    paint(canvas, box, [&](double x, double y) -> Ink {
        double best = 1e30;
        double bestT = 0.0;
        double bestSide = 0.0;
        for (int i = 0; i < kSteps; ++i) {
            const Point &p = line[static_cast<std::size_t>(i)];
            const Point &q = line[static_cast<std::size_t>(i + 1)];
            const double ex = q.x - p.x;
            const double ey = q.y - p.y;
            // Where the sample falls along this piece, held to its ends at 0 and 1. Consecutive
            // points must differ, since the squared length is the divisor.
            const double h = clamp01(((x - p.x) * ex + (y - p.y) * ey) / (ex * ex + ey * ey));
            const double dx = x - p.x - ex * h;
            const double dy = y - p.y - ey * h;
            const double dist2 = dx * dx + dy * dy;
            if (dist2 < best) {
                best = dist2;
                // The place along the whole stem, which sets the thickness: piece 12 at h = 0.5
                // gives 12.5 / 48, about 0.26.
                bestT = (i + h) / kSteps;
                // The sign of this cross product tells on which side of the line the sample lies.
                bestSide = dx * ey - dy * ex;
            }
        }
        // best is a squared distance, so its root is compared with half the local width. A stem of
        // 3.6 to 2.2 pixels has a half-width of 1.45 at its middle.
        const double half = 0.5 * (startWidth + (endWidth - startWidth) * bestT);
        const double dist = std::sqrt(best);
        if (dist >= half) {
            return {};
        }
        const double lit = bestSide < 0.0 ? 0.5 * dist / half : 0.0;
        return {mix(mix(kLeafDark, kLeafMid, 0.3), kLeafPale, lit), 0.9};
    });
}

// A closed bud from its base along `angle`: two pointed petals wrapped round
// each other, held by a green cup of sepals.
void paintBud(Canvas &canvas, double bx, double by, double angle, double size,
              const PetalStyle &style)
{
    // Uses the leaf's outline, but with no bend and with petal colours. turn tilts it from the
    // bud's axis.
    const auto petal = [&](double turn, double length, double width, const PetalStyle &look) {
        const Frame f(bx, by, angle + turn);
        // length is reach enough: the petal is widest near its first third, and its width there is
        // well below its length.
        paint(canvas, {bx - length, by - length, bx + length, by + length},
              [&](double x, double y) -> Ink {
                  const double u = f.u(x, y);
                  if (u <= 0.0 || u >= length) {
                      return {};
                  }
                  const double t = u / length;
                  const double half = width * std::sqrt(t) * (1.0 - t) / 0.385;
                  const double v = f.v(x, y);
                  if (std::abs(v) >= half) {
                      return {};
                  }
                  Rgb c = mix(look.base, look.tip, smoothstep(0.1, 1.0, t));
                  c = mix(c, look.rim, 0.45 * smoothstep(0.6, 1.0, std::abs(v) / half));
                  return {c, look.alpha};
              });
    };
    petal(-0.12, size, size * 0.30, style);
    // Laid over the first petal and tilted the other way. It is a little shorter and takes darker
    // colours, base mixed with rim and then plain base, so that the two stay distinct.
    petal(0.14, size * 0.92, size * 0.24,
          {mix(style.base, style.rim, 0.3), style.base, style.rim, style.alpha});
    // The sepals come last to hide the petals' base. The opposite bends curve the two side ones
    // back towards the bud's axis.
    paintLeaf(canvas, bx, by, angle - 0.55, size * 0.48, size * 0.13, 0.08);
    paintLeaf(canvas, bx, by, angle + 0.55, size * 0.48, size * 0.13, -0.08);
    paintLeaf(canvas, bx, by, angle, size * 0.36, size * 0.14, 0.0);
}

// Builds the picture from back to front, since paint lays each shape over what is there: the wash,
// patches of light, grass, then for each group stems and leaves before flowers. Coordinates are
// pixels with y downwards, and angles near -pi/2 point up. Moving a call to another place changes
// what covers what.
Canvas drawFlowerPicture()
{
    const Rgb paper = rgb(0xf8f3ea);
    Canvas canvas(kFlowerWidth, kFlowerHeight, paper);

    // The wash of the paper: warm at the top left, a blush of rose at the
    // bottom, mottled like watercolour.
    for (int y = 0; y < kFlowerHeight; ++y) {
        for (int x = 0; x < kFlowerWidth; ++x) {
            const double fx = static_cast<double>(x) / kFlowerWidth;
            const double fy = static_cast<double>(y) / kFlowerHeight;
            // The step runs on a slanted measure of position. At the bottom left it is 0.6, so
            // (0.6 - 0.2) / 0.8 = 0.5 and the two colours mix half and half.
            Rgb c = mix(rgb(0xfaf5ec), rgb(0xf4e4e4), smoothstep(0.2, 1.0, 0.6 * fy + 0.4 * fx));
            // A cool tint for the right half, strongest at the top and gone at the bottom.
            c = mix(c, rgb(0xe9eef2), 0.35 * smoothstep(0.5, 1.0, fx) * (1.0 - fy));
            // Coarse patches of about 38 pixels and finer ones of about 13. The weights sum to 1,
            // so mottle stays below 1 and the tint below a quarter.
            const double mottle = valueNoise(x / 38.0, y / 38.0, 11) * 0.6
                + valueNoise(x / 13.0, y / 13.0, 12) * 0.4;
            c = mix(c, rgb(0xeee0d6), 0.25 * mottle);
            canvas.at(x, y) = c;
        }
    }
    // Painted before any plant, so that the patches tint the paper and not the flowers.
    paintGlow(canvas, 120, 250, 90, rgb(0xf6dede), 0.35);
    paintGlow(canvas, 330, 60, 80, rgb(0xe6e2f2), 0.35);
    paintGlow(canvas, 470, 150, 70, rgb(0xf7e7d4), 0.4);
    paintGlow(canvas, 30, 60, 50, rgb(0xf6e4ea), 0.35);
    paintGlow(canvas, 230, 300, 60, rgb(0xe2ecde), 0.3);

    // The fields are base, tip, rim and alpha. peachOuter and peachInner are the two ends between
    // which paintPeony blends its rings.
    const PetalStyle rose{rgb(0xe9a3b6), rgb(0xfbe4ea), rgb(0xc97f95), 0.9};
    const PetalStyle lilac{rgb(0xc6a6d6), rgb(0xf0e6f6), rgb(0x9c80b2), 0.9};
    const PetalStyle blush{rgb(0xf1c7c2), rgb(0xfdf2ee), rgb(0xd79c96), 0.9};
    const PetalStyle peachOuter{rgb(0xf6d3bd), rgb(0xfdeee2), rgb(0xdba487), 0.88};
    const PetalStyle peachInner{rgb(0xeeb39a), rgb(0xf8d7c4), rgb(0xc98166), 0.88};
    const PetalStyle coral{rgb(0xe6a5a0), rgb(0xf6d3cc), rgb(0xc47f7a), 0.9};
    const PetalStyle forget{rgb(0xa9bde6), rgb(0xdfe8f8), rgb(0x8198c6), 0.9};

    // Grass along the bottom edge.
    for (int i = 0; i < 16; ++i) {
        // The last blade starts at 12 + 33 * 15 = 507 plus at most 14, still inside the 531
        // pixels. Its root at y = 330 lies below the last row, so the cut end does not show.
        const double x = 12.0 + 33.0 * i + 14.0 * hashUnit(i, 0, 21);
        const double angle = -kPi / 2.0 + 0.5 * (hashUnit(i, 1, 21) - 0.5);
        paintLeaf(canvas, x, 330, angle, 40.0 + 40.0 * hashUnit(i, 2, 21), 2.6,
                  0.3 * (hashUnit(i, 3, 21) - 0.5));
    }

    // The left edge, the part of the picture the window shows: a tall rose
    // cosmos on a stem rising from the bottom, a pair of leaves, a bud on a
    // side stalk and a sprig of forget-me-nots.
    paintStem(canvas, {20, 330}, {8, 250}, {34, 150}, {25, 48}, 3.6, 2.2);
    // The stalks must end where their flowers are placed further down: this one at (39, 130)
    // carries the bud at (39, 131), the next ones the blossoms at (10, 68), (6, 93), (11, 190) and
    // (38, 205). Move both together.
    paintStem(canvas, {28, 162}, {36, 152}, {40, 142}, {39, 130}, 2.0, 1.4);
    paintStem(canvas, {26, 92}, {20, 86}, {14, 80}, {10, 70}, 1.8, 1.2);
    paintStem(canvas, {16, 80}, {12, 82}, {8, 86}, {6, 92}, 1.4, 1.0);
    paintStem(canvas, {34, 335}, {30, 280}, {20, 230}, {11, 190}, 1.8, 1.2);
    paintStem(canvas, {24, 236}, {30, 226}, {36, 214}, {38, 205}, 1.4, 1.0);
    paintLeaf(canvas, 28, 102, -0.7, 25, 6.5, 0.12);
    paintLeaf(canvas, 24, 124, -2.4, 24, 6.0, -0.1);
    paintLeaf(canvas, 18, 228, -2.5, 30, 7.0, -0.12);
    paintLeaf(canvas, 20, 262, -0.6, 34, 8.0, 0.1);
    paintBud(canvas, 39, 131, -1.45, 22, rose);
    paintBlossom(canvas, 10, 68, 8.5, 0.3, forget);
    paintBlossom(canvas, 6, 93, 6.5, 1.0, forget);
    paintBlossom(canvas, 11, 190, 11, 0.3, forget);
    paintBlossom(canvas, 38, 205, 9, 1.0, forget);
    // The last argument is the salt. The cosmos and peony flowers use 1 to 7, each once, so that
    // no two share the same scatter of petals.
    paintCosmos(canvas, 26, 38, 24, 0.2, rose, 1);

    // Further right, still within reach of the strip at double resolution.
    paintStem(canvas, {96, 330}, {102, 260}, {86, 190}, {78, 124}, 2.8, 2.0);
    paintLeaf(canvas, 88, 176, -0.55, 24, 6.0, 0.1);
    paintLeaf(canvas, 84, 160, -2.7, 20, 5.0, -0.1);
    // The stem ends at (78, 124), a little below the centre, and the petals painted now cover its
    // end.
    paintCosmos(canvas, 78, 118, 19, 0.5, lilac, 7);
    paintStem(canvas, {60, 330}, {66, 300}, {72, 270}, {82, 238}, 3.0, 2.2);
    paintLeaf(canvas, 68, 292, -0.4, 30, 7.0, 0.12);
    // Drawn after the cosmos above it, whose lower petals it would overlap.
    paintPeony(canvas, 84, 226, 32, blush, coral, 4);

    // The spray across the rest of the picture, forget-me-nots on thin
    // stalks among the taller stems.
    paintStem(canvas, {362, 335}, {358, 310}, {354, 290}, {352, 276}, 1.8, 1.2);
    paintStem(canvas, {360, 318}, {368, 312}, {374, 304}, {376, 296}, 1.4, 1.0);
    paintStem(canvas, {452, 335}, {458, 280}, {466, 240}, {470, 214}, 1.8, 1.2);
    paintStem(canvas, {126, 335}, {130, 270}, {122, 210}, {120, 176}, 1.8, 1.2);
    paintStem(canvas, {150, 335}, {150, 260}, {175, 190}, {172, 100}, 4.0, 2.6);
    // A side branch that starts on the tall stem before it, near (168, 200), and ends at the lilac
    // bud at (232, 66).
    paintStem(canvas, {168, 200}, {205, 160}, {225, 110}, {232, 66}, 2.4, 1.8);
    paintStem(canvas, {250, 335}, {262, 300}, {280, 260}, {286, 196}, 4.0, 2.8);
    paintStem(canvas, {430, 335}, {420, 250}, {400, 170}, {410, 92}, 3.6, 2.4);
    paintStem(canvas, {409, 196}, {440, 176}, {480, 170}, {500, 150}, 2.4, 1.8);
    // Leaves the same tall stem as the branch before it; the next call forks from it near (352,
    // 96). They carry the two lilac blossoms at (350, 58) and (330, 40).
    paintStem(canvas, {404, 196}, {368, 160}, {352, 100}, {350, 58}, 1.8, 1.2);
    paintStem(canvas, {352, 96}, {344, 74}, {336, 56}, {330, 40}, 1.4, 1.0);
    paintStem(canvas, {500, 335}, {498, 320}, {492, 300}, {488, 282}, 3.0, 2.4);
    paintLeaf(canvas, 158, 250, -2.6, 46, 10, -0.12);
    paintLeaf(canvas, 166, 210, -0.7, 44, 10, 0.1);
    paintLeaf(canvas, 200, 118, -0.3, 30, 7, 0.1);
    paintLeaf(canvas, 262, 290, -2.8, 50, 11, -0.1);
    paintLeaf(canvas, 270, 270, -0.35, 48, 11, 0.12);
    paintLeaf(canvas, 410, 200, -2.4, 42, 9, -0.1);
    paintLeaf(canvas, 404, 250, -0.5, 46, 10, 0.12);
    paintLeaf(canvas, 462, 172, -2.0, 26, 6, -0.1);
    paintLeaf(canvas, 118, 300, -2.9, 40, 9, 0.08);

    // The large flowers follow the stems and leaves of the spray, so they cover the stem ends and
    // any leaf they reach.
    paintCosmos(canvas, 172, 96, 56, 0.1, lilac, 2);
    paintPeony(canvas, 290, 188, 74, peachOuter, peachInner, 3);
    paintCosmos(canvas, 412, 88, 48, 0.35, blush, 5);
    paintCosmos(canvas, 488, 276, 36, 0.6, rose, 6);
    paintBud(canvas, 232, 66, -0.95, 32, lilac);
    paintBud(canvas, 500, 151, -1.1, 28, rose);
    paintBlossom(canvas, 352, 276, 16, 0.2, forget);
    paintBlossom(canvas, 376, 296, 13, 1.1, forget);
    paintBlossom(canvas, 470, 214, 14, 0.7, forget);
    paintBlossom(canvas, 120, 176, 12, 0.5, forget);
    paintBlossom(canvas, 330, 40, 12, 0.9, lilac);
    paintBlossom(canvas, 350, 58, 9, 0.4, lilac);

    // Fade the whole picture towards the paper and give it a faint grain.
    for (int y = 0; y < kFlowerHeight; ++y) {
        for (int x = 0; x < kFlowerWidth; ++x) {
            Rgb c = canvas.at(x, y);
            // The weights sum to 1, so a neutral colour keeps its value and the next mix takes
            // saturation without changing brightness much.
            const double grey = 0.30 * c.r + 0.59 * c.g + 0.11 * c.b;
            c = mix(c, {grey, grey, grey}, 0.15);
            // A quarter of the way to the paper also lifts the darkest tones, so the contrast
            // falls over the whole picture.
            c = mix(c, paper, 0.25);
            // At most 0.004 either way, about one step of 255. The same amount goes to all three
            // channels, so the grain does not change the hue.
            const double grain = (hashUnit(x, y, 99) - 0.5) * 0.008;
            canvas.at(x, y) = {c.r + grain, c.g + grain, c.b + grain};
        }
    }
    return canvas;
}

// The palette: all colours of the picture start as one box; the box whose
// colours stray most from their mean is cut, across the channel where they
// stray most, at the place that leaves the least error in its two halves,
// until there are 256 boxes. Their mean colours are the palette.
Palette256 buildPalette(const Canvas &canvas)
{
    // One distinct colour and the number of pixels that have it. Working on these instead of
    // single pixels gives the same sums with less work.
    struct Entry {
        std::array<std::uint32_t, 3> c;
        std::uint64_t count;
    };
    std::vector<std::uint32_t> all;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            const Rgb &c = canvas.at(x, y);
            const auto channel = [](double v) {
                return static_cast<std::uint32_t>(std::lround(clamp01(v) * 255.0));
            };
            all.push_back((channel(c.r) << 16) | (channel(c.g) << 8) | channel(c.b));
        }
    }
    // Sorting brings equal colours together, so that one pass can count them.
    std::sort(all.begin(), all.end());
    std::vector<Entry> entries;
    // No packed colour uses more than 24 bits, so this value matches none. The first pixel
    // therefore opens an entry, and back() is not called on an empty list.
    std::uint32_t previous = 0xffffffffU;
    for (const std::uint32_t v : all) {
        if (v == previous) {
            ++entries.back().count;
        } else {
            entries.push_back({{v >> 16, (v >> 8) & 0xffU, v & 0xffU}, 1});
            previous = v;
        }
    }

    // Sums over a run of entries, from which its mean and error follow.
    struct Sums {
        // Pixel count, sum and sum of squares for each channel, as integers so that adding and
        // removing entries stays exact. 172,575 pixels times 255 squared is about 11 billion, too
        // much for 32 bits.
        std::uint64_t n = 0;
        std::array<std::uint64_t, 3> s{};
        std::array<std::uint64_t, 3> ss{};

        // With remove set, the entry is taken out again. The search for a cut moves one entry at a
        // time from right to left this way, without summing each half anew.
        void add(const Entry &e, bool remove)
        {
            const auto step = [&](std::uint64_t &total, std::uint64_t v) {
                total = remove ? total - v : total + v;
            };
            step(n, e.count);
            for (std::size_t ch = 0; ch < 3; ++ch) {
                step(s[ch], e.c[ch] * e.count);
                step(ss[ch], e.c[ch] * e.c[ch] * e.count);
            }
        }
        // The squared distances from the mean, added up without a second pass. For 10, 10 and 16:
        // 456 - 36 * 36 / 3 = 24, the same as 4 + 4 + 16 around the mean of 12. n must not be
        // zero.
        double channelError(std::size_t ch) const
        {
            const double sum = static_cast<double>(s[ch]);
            return static_cast<double>(ss[ch]) - sum * sum / static_cast<double>(n);
        }
        double error() const { return channelError(0) + channelError(1) + channelError(2); }
    };
    // A half-open range of entries. The spans do not overlap and together cover the list, so
    // sorting within one leaves the others as they are.
    struct Span {
        std::size_t begin;
        std::size_t end;
        Sums sums;
    };
    const auto sumsOf = [&](std::size_t begin, std::size_t end) {
        Sums sums;
        for (std::size_t e = begin; e < end; ++e) {
            sums.add(entries[e], false);
        }
        return sums;
    };
    std::vector<Span> boxes{{0, entries.size(), sumsOf(0, entries.size())}};
    while (boxes.size() < 256) {
        // This value stands for no box found.
        std::size_t chosen = boxes.size();
        double largest = 0.0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const double error = boxes[i].sums.error();
            // A box with a single colour cannot be cut. On equal errors the earlier box wins.
            if (boxes[i].end - boxes[i].begin >= 2 && error > largest) {
                largest = error;
                chosen = i;
            }
        }
        // Reached when the picture has fewer than 256 distinct colours: each box then holds one.
        if (chosen == boxes.size()) {
            break;
        }
        // A copy, because the element is overwritten below and push_back may move the vector's
        // contents.
        const Span box = boxes[chosen];
        std::size_t axis = 0;
        for (std::size_t ch = 1; ch < 3; ++ch) {
            if (box.sums.channelError(ch) > box.sums.channelError(axis)) {
                axis = ch;
            }
        }
        // Ties on the axis are settled by the whole colour. As the entries are distinct, just one
        // order is possible, whatever sort the library uses; otherwise the cut could differ
        // between machines.
        std::sort(entries.begin() + static_cast<std::ptrdiff_t>(box.begin),
                  entries.begin() + static_cast<std::ptrdiff_t>(box.end),
                  [&](const Entry &a, const Entry &b) {
                      return a.c[axis] != b.c[axis] ? a.c[axis] < b.c[axis] : a.c < b.c;
                  });
        Sums left;
        Sums right = box.sums;
        std::size_t split = box.begin + 1;
        double best = -1.0;
        // Stops one entry short of the end, so that the right half is not empty and its error does
        // not divide by zero.
        for (std::size_t e = box.begin; e + 1 < box.end; ++e) {
            left.add(entries[e], false);
            right.add(entries[e], true);
            const double cost = left.error() + right.error();
            // The negative start lets the first cut be taken unconditionally; after that a cut
            // must be strictly better, so the earliest of equals stays.
            if (best < 0.0 || cost < best) {
                best = cost;
                split = e + 1;
            }
        }
        // The left half takes the old place and the right half goes to the end, so the count grows
        // by one each round.
        boxes[chosen] = {box.begin, split, sumsOf(box.begin, split)};
        boxes.push_back({split, box.end, sumsOf(split, box.end)});
    }

    Palette256 palette{};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Sums &sums = boxes[i].sums;
        const auto mean = [&](std::size_t ch) {
            // Adding half the divisor rounds the integer mean to the nearest: a sum of 38 over 3
            // pixels gives 39 / 3 = 13, not 12.
            return static_cast<std::uint8_t>((sums.s[ch] + sums.n / 2) / sums.n);
        };
        palette[i] = {mean(0), mean(1), mean(2)};
    }
    // Orders the colours from dark to light, with ties settled by the channels, so the result does
    // not depend on the order of the cuts. Entries beyond the boxes in use stay black at the end.
    std::sort(palette.begin(), palette.begin() + static_cast<std::ptrdiff_t>(boxes.size()),
              [](const Rgb8 &a, const Rgb8 &b) {
                  const int la = 30 * a.r + 59 * a.g + 11 * a.b;
                  const int lb = 30 * b.r + 59 * b.g + 11 * b.b;
                  if (la != lb) {
                      return la < lb;
                  }
                  return std::array{a.r, a.g, a.b} < std::array{b.r, b.g, b.b};
              });
    return palette;
}

// Maps the picture onto the palette with Floyd-Steinberg error diffusion, so
// the soft gradients stay smooth in 256 colours.
std::vector<std::uint8_t> ditherToPalette(const Canvas &canvas, const Palette256 &palette)
{
    const int w = canvas.width();
    const int h = canvas.height();
    // A working copy on the palette's 0 to 255 scale, because errors are added to pixels still to
    // come.
    std::vector<Rgb> work;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            work.push_back(scaled(canvas.at(x, y), 255.0));
        }
    }
    std::vector<std::uint8_t> indices(static_cast<std::size_t>(w * h));
    const auto spread = [&](int x, int y, const Rgb &error, double k) {
        // Error that would leave the picture is dropped. Rows above need no test, since nothing is
        // spread upwards.
        if (x < 0 || x >= w || y >= h) {
            return;
        }
        Rgb &p = work[static_cast<std::size_t>(y * w + x)];
        p = {p.r + error.r * k, p.g + error.g * k, p.b + error.b * k};
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgb want = work[static_cast<std::size_t>(y * w + x)];
            std::size_t best = 0;
            double bestDistance = 1e30;
            for (std::size_t i = 0; i < palette.size(); ++i) {
                const double dr = want.r - palette[i].r;
                const double dg = want.g - palette[i].g;
                const double db = want.b - palette[i].b;
                const double distance = dr * dr + dg * dg + db * db;
                // The strict comparison keeps the lowest index among equally near colours.
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            indices[static_cast<std::size_t>(y * w + x)] = static_cast<std::uint8_t>(best);
            // Taken from the pixel with the errors it has received, not from the original, so that
            // rounding evens out over an area.
            const Rgb error{want.r - palette[best].r, want.g - palette[best].g,
                            want.b - palette[best].b};
            // The shares sum to 16 / 16 and go only to pixels not yet visited, which is why the
            // loops must run left to right and top to bottom. An error of 3.2 gives 1.4 to the
            // right, 0.6 below left, 1.0 below and 0.2 below right.
            spread(x + 1, y, error, 7.0 / 16.0);
            spread(x - 1, y + 1, error, 3.0 / 16.0);
            spread(x, y + 1, error, 5.0 / 16.0);
            spread(x + 1, y + 1, error, 1.0 / 16.0);
        }
    }
    return indices;
}
} // namespace

// The palette is built from the finished picture, fade and grain included, and the same palette
// must go to both the dithering and the encoder, because the indices refer to its order.
Bytes makeFlowerBmp()
{
    const Canvas canvas = drawFlowerPicture();
    const Palette256 palette = buildPalette(canvas);
    // 14 + 40 + 1024 + 532 * 325 = 173,978 bytes; two more bytes of padding
    // make the file the 173,980 bytes the window was laid out with.
    return encodeBmp8(kFlowerWidth, kFlowerHeight, palette, ditherToPalette(canvas, palette), 2);
}

} // namespace imagegen
