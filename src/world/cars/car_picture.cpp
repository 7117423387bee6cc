/*
 * Renders a car in software: the car is assembled into one mesh, its vertices are projected once
 * into canvas pixels, and each triangle is then filled with a depth test and shaded per pixel. The
 * canvas is larger than the picture by the oversampling factor and is averaged down at the end,
 * which smooths the edges. A nearer pixel replaces a farther one without blending, so triangle
 * order matters only where depths are equal.
 */
#include "world/cars/car_picture.h"

#include "world/cars/parts/assembly.h"

using namespace coach;

namespace {

constexpr int kOversampling = 2;
constexpr int kThumbnailWidth = 160;  ///< Pixels; up to here the far model is enough.
constexpr float kBorder = 0.04f;      ///< Share of the picture left clear on each side.

// Both directions point away from the car. With +X to its right and +Z forward, the viewer stands
// off the front right corner, slightly above.
const Vec3 kToViewer = Normalized(Vec3(0.76f, 0.22f, 0.61f));
const Vec3 kToLight = Normalized(Vec3(0.45f, 0.8f, 0.4f));

/// How much of the studio each slot mirrors.
constexpr float kShine[] = {0.14f, 0.14f, 0, 0.3f, 0.45f, 0.5f, 0};

// Expects a unit normal, since the reflection and both dot products rely on it. Light runs from
// 0.62 on surfaces turned away to 1.07 on those facing the light. The studio gets brighter as the
// mirrored ray rises: a level ray gives a blend of 0.2, one with a y of 0.5 gives 1.0. Glow keeps
// its own colour because it is lit from within.
Color Shade(Color surface, Vec3 normal, Slot slot) {
    if (slot == Slot::Glow) return surface;
    const Vec3 ray = glm::reflect(-kToViewer, normal);
    const float shine = kShine[static_cast<int>(slot)];
    const float light = 0.62f + 0.45f * std::max(0.f, glm::dot(normal, kToLight));
    const float glint = shine > 0 ? 0.6f * std::pow(std::max(0.f, glm::dot(ray, kToLight)), 24.f) : 0;
    const Color studio = Lerp(Color::Hex(0x1c2230), Color::Hex(0xdcecff), ray.y * 1.6f + 0.2f);
    return Lerp(Lerp(surface.Shaded(light), studio, shine), kWhite, glint);
}

/// A depth-buffered picture in which x and y are pixels from the bottom left, and larger z is nearer.
class Canvas {
public:
    // Depths start far below any projected value, so the first triangle to reach a pixel wins it.
    Canvas(int width, int height)
        : width(width), height(height), colors(width * height, kClear), depths(width * height, -1e9f) {}

    // Draws only triangles that run clockwise on the canvas, whose y points up. The others face
    // away or have no area, and leaving early also keeps the division by `whole` from being one by
    // zero.
    template <class ColorAt>
    void Fill(Vec3 a, Vec3 b, Vec3 c, const ColorAt& colorAt) {
        const auto area = [](Vec2 p, Vec2 q, Vec2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
        const float whole = area(a, b, c);
        if (whole >= 0) return;
        // Clamping to the canvas keeps the indices in range; a triangle wholly beyond the right or
        // top edge leaves an empty loop.
        const glm::ivec2 low = glm::max(Vec2(glm::min(a, glm::min(b, c))), Vec2(0));
        const glm::ivec2 high = glm::min(Vec2(glm::max(a, glm::max(b, c))), Vec2(width - 1, height - 1));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const Vec2 pixel(x + 0.5f, y + 0.5f);
                // Each weight is the share of the area opposite its corner, so the three add up to
                // 1. Inside the triangle the areas have the sign of `whole`, which makes the
                // weights positive there.
                const Vec3 weights = Vec3(area(pixel, b, c), area(a, pixel, c), area(a, b, pixel)) / whole;
                const float depth = glm::dot(weights, Vec3(a.z, b.z, c.z));
                if (std::min({weights.x, weights.y, weights.z}) < 0 || depth <= depths[y * width + x]) continue;
                depths[y * width + x] = depth;
                colors[y * width + x] = colorAt(weights);
            }
        }
    }

    TexturePtr Shrunk() const {
        return Texture::Generate(width / kOversampling, height / kOversampling, [&](Vec2 uv) {
            // For a uv at the centre of column 3, uv times width is 7 on the doubled canvas; less
            // 0.5 that is 6.5, cut to 6, so samples 6 and 7 are read. The spare half absorbs
            // rounding errors.
            const glm::ivec2 first = uv * Vec2(width, height) - Vec2(kOversampling / 2.f - 0.5f);
            Vec4 sum(0);
            for (int i = 0; i < kOversampling * kOversampling; ++i)
                sum += colors[(first.y + i / kOversampling) * width + first.x + i % kOversampling].Rgba();
            // Dividing by the summed alpha rather than by the sample count keeps edge colours from
            // fading: one opaque sample among four keeps its full colour and gets an alpha of
            // 0.25. The lower limit of 1 avoids dividing by zero where nothing was drawn.
            const Vec3 rgb = Vec3(sum) / std::max(sum.a, 1.f);
            return Color{rgb.r, rgb.g, rgb.b, sum.a / (kOversampling * kOversampling)};
        });
    }

private:
    int width, height;
    std::vector<Color> colors;
    std::vector<float> depths;
};

/// The vertices as seen in perspective, fitted into a picture of that size.
std::vector<Vec3> Project(const MeshData& mesh, float distance, Vec2 size) {
    // The operand order matters: swapping it in the first product would flip both axes and turn
    // the picture upside down.
    const Vec3 right = Normalized(glm::cross(kToViewer, kUp)), up = glm::cross(right, kToViewer);
    std::vector<Vec3> points;
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices) {
        const Vec3 seen(glm::dot(vertex.position, right), glm::dot(vertex.position, up), 1);
        // The third component becomes one over the distance from the viewer, so nearer is larger,
        // and it can be interpolated linearly across the canvas. Each vertex must lie less than
        // `distance` towards the viewer.
        points.push_back(seen / (distance - glm::dot(vertex.position, kToViewer)));
        bounds.Include(points.back());
    }
    // The smaller of the two scales serves both axes, so the car keeps its proportions and the
    // other axis gets a wider margin.
    const Vec2 fit = size * (1 - 2 * kBorder) / Vec2(bounds.Size());
    for (Vec3& point : points) point = (point - bounds.Centre()) * std::min(fit.x, fit.y) + Vec3(size / 2.f, 0);
    return points;
}

}  // namespace

TexturePtr DrawCarPicture(const CarDescription& car, int width, int height) {
    const MeshPtr mesh = AssembleWholeCar(Coachwork(car, width > kThumbnailWidth ? Detail::Near : Detail::Far));
    const MeshData& data = mesh->Data();
    // Points keep the order of the vertices, so one corner index serves both lists.
    const std::vector<Vec3> points = Project(data, car.body.length * 2.4f, Vec2(width, height) * float{kOversampling});

    Canvas canvas(width * kOversampling, height * kOversampling);
    for (size_t index = 0; index < data.slots.size(); ++index) {
        const Slot slot = static_cast<Slot>(index);
        const Color tint = slot == Slot::Paint                               ? car.paint
                           : slot == Slot::Glass || slot == Slot::ClearGlass ? kGlassTint
                                                                             : kWhite;
        const std::vector<uint32_t>& corners = data.slots[index];
        for (size_t i = 0; i < corners.size(); i += 3) {
            const Vertex &a = data.vertices[corners[i]], &b = data.vertices[corners[i + 1]],
                         &c = data.vertices[corners[i + 2]];
            canvas.Fill(points[corners[i]], points[corners[i + 1]], points[corners[i + 2]], [&](Vec3 weights) {
                const Vec3 normal = glm::normalize(a.normal * weights.x + b.normal * weights.y + c.normal * weights.z);
                // Two blends make the weighted sum of three colours. Weights 0.2, 0.3 and 0.5
                // first mix b into a by 0.6, then c by 0.5, giving 0.2a + 0.3b + 0.5c. The tiny
                // addend covers the corner c, where the other two weights are zero.
                const Color color =
                    Lerp(Lerp(a.color, b.color, weights.y / (weights.x + weights.y + 1e-6f)), c.color, weights.z);
                return Shade(tint * color, normal, slot);
            });
        }
    }
    return canvas.Shrunk();
}
