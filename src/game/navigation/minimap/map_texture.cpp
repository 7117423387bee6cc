#include "game/navigation/minimap/map_texture.h"

#include <map>

#include "world/town/city.h"

namespace {

constexpr float kLongestSide = 1536;  ///< Pixels along the longer side of the city.
constexpr float kJunctionReach = 40;  ///< Metres from a street's end to the middle of its junction.

constexpr Color kSea = Color::Hex(0x74c0ec);
constexpr Color kLand = Color::Hex(0xd3e2bb);
constexpr Color kBlock = Color::Hex(0xede6d4);
constexpr Color kPark = Color::Hex(0xa5d787);
constexpr Color kRoadRim = Color::Hex(0x8c9ab2);
constexpr Color kRoad = Color::Hex(0xffffff);
constexpr Color kMainRoadRim = Color::Hex(0xd99b2b);
constexpr Color kMainRoad = Color::Hex(0xffd46b);

/// A picture being painted, in world units.
class Canvas {
public:
    Canvas(Vec2 min, Vec2 max) : min(min), max(max) {
        const Vec2 size = max - min;
        metresPerPixel = std::max(size.x, size.y) / kLongestSide;
        width = static_cast<int>(std::ceil(size.x / metresPerPixel));
        height = static_cast<int>(std::ceil(size.y / metresPerPixel));
        pixels.assign(static_cast<size_t>(width) * height, kLand);
    }

    /// The world point at the middle of a pixel; rows run from the top down.
    Vec2 World(int x, int y) const {
        return {min.x + (x + 0.5f) * metresPerPixel, max.y - (y + 0.5f) * metresPerPixel};
    }
    Vec2 Pixel(Vec2 world) const { return {(world.x - min.x) / metresPerPixel, (max.y - world.y) / metresPerPixel}; }

    void Blend(int x, int y, Color color, float coverage) {
        if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0) return;
        Color& at = pixels[static_cast<size_t>(y) * width + x];
        at = Lerp(at, color, std::min(coverage, 1.f));
    }

    /// Fills a polygon, even-odd, with soft edges along the rows.
    void Fill(const std::vector<Vec2>& outline, Color color) {
        if (outline.size() < 3) return;
        float top = 1e9f, bottom = -1e9f;
        std::vector<Vec2> points;
        for (const Vec2& point : outline) {
            points.push_back(Pixel(point));
            top = std::min(top, points.back().y);
            bottom = std::max(bottom, points.back().y);
        }
        for (int y = std::max(0, static_cast<int>(top)); y <= std::min(height - 1, static_cast<int>(bottom)); ++y) {
            const float row = y + 0.5f;
            std::vector<float> crossings;
            for (size_t i = 0; i < points.size(); ++i) {
                const Vec2 a = points[i], b = points[(i + 1) % points.size()];
                if ((a.y <= row) == (b.y <= row)) continue;
                crossings.push_back(a.x + (row - a.y) / (b.y - a.y) * (b.x - a.x));
            }
            std::sort(crossings.begin(), crossings.end());
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
                const float from = crossings[i], to = crossings[i + 1];
                for (int x = std::max(0, static_cast<int>(from)); x <= std::min(width - 1, static_cast<int>(to)); ++x) {
                    const float centre = x + 0.5f;
                    Blend(x, y, color, std::min(centre - from + 0.5f, to - centre + 0.5f));
                }
            }
        }
    }

    /// A band of that width in metres along a line, with round ends.
    void Stroke(const std::vector<Vec2>& line, float widthMetres, Color color) {
        const float radius = widthMetres / metresPerPixel / 2;
        for (size_t i = 0; i + 1 < line.size(); ++i) {
            const Vec2 a = Pixel(line[i]), b = Pixel(line[i + 1]);
            const Vec2 low = glm::min(a, b) - radius - 1.f, high = glm::max(a, b) + radius + 1.f;
            const Vec2 ab = b - a;
            const float length2 = std::max(glm::dot(ab, ab), 1e-6f);
            for (int y = std::max(0, static_cast<int>(low.y)); y <= std::min(height - 1, static_cast<int>(high.y));
                 ++y) {
                for (int x = std::max(0, static_cast<int>(low.x)); x <= std::min(width - 1, static_cast<int>(high.x));
                     ++x) {
                    const Vec2 p{x + 0.5f, y + 0.5f};
                    const float t = glm::clamp(glm::dot(p - a, ab) / length2, 0.f, 1.f);
                    const float distance = glm::distance(p, a + ab * t);
                    const float coverage = radius - distance + 0.5f;
                    if (coverage <= 0) continue;
                    Color& at = pixels[static_cast<size_t>(y) * width + x];
                    // Overlapping strokes of one colour do not darken their joins.
                    at = Lerp(at, color, std::min(coverage, 1.f));
                }
            }
        }
    }

    void Disc(Vec2 centre, float radiusMetres, Color color) {
        const Vec2 c = Pixel(centre);
        const float radius = radiusMetres / metresPerPixel;
        for (int y = std::max(0, static_cast<int>(c.y - radius - 1));
             y <= std::min(height - 1, static_cast<int>(c.y + radius + 1)); ++y)
            for (int x = std::max(0, static_cast<int>(c.x - radius - 1));
                 x <= std::min(width - 1, static_cast<int>(c.x + radius + 1)); ++x)
                Blend(x, y, color, radius - glm::distance(Vec2(x + 0.5f, y + 0.5f), c) + 0.5f);
    }

    /// The sea: every pixel on the right of the shore, as seen along it.
    void Sea(const std::vector<Vec2>& shore) {
        if (shore.size() < 2) return;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Vec2 p = World(x, y);
                float best = 1e18f, side = 0;
                for (size_t i = 0; i + 1 < shore.size(); ++i) {
                    const Vec2 a = shore[i], ab = shore[i + 1] - a;
                    const float t = glm::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
                    const Vec2 off = p - (a + ab * t);
                    const float distance = glm::dot(off, off);
                    if (distance < best) {
                        best = distance;
                        // (x, z) with z forward: the right of a heading (dx, dz) is (dz, -dx).
                        side = ab.y * off.x - ab.x * off.y;
                    }
                }
                const float metres = std::sqrt(best) / metresPerPixel;
                Blend(x, y, kSea, side > 0 ? metres + 0.5f : 0.5f - metres);
            }
        }
    }

    TexturePtr Texture() const {
        std::vector<std::uint8_t> rgba;
        rgba.reserve(pixels.size() * 4);
        for (const Color& color : pixels) {
            for (const float channel : {color.r, color.g, color.b})
                rgba.push_back(static_cast<std::uint8_t>(std::lround(glm::clamp(channel, 0.f, 1.f) * 255)));
            rgba.push_back(255);
        }
        TexturePtr texture = Texture::FromPixels(width, height, std::move(rgba));
        // Flat colours, opaque throughout: on the GPU in 16 bits a pixel instead of 32, where an edge's blend keeps
        // within one step of its shade.
        texture->compact = true;
        // Its pixels are needed again only to send them to the GPU anew: as a file they take 150 KB instead of 9 MB.
        texture->KeepEncoded();
        return texture;
    }

    Vec2 min, max;
    float metresPerPixel = 1;
    int width = 0, height = 0;
    std::vector<Color> pixels;
};

bool IsMainRoad(RoadKind kind) {
    return kind == RoadKind::Avenue || kind == RoadKind::Boulevard || kind == RoadKind::Highway ||
           kind == RoadKind::Ring;
}

CityMapPicture Paint(const City& city) {
    const CityMap& map = city.Map();
    // The picture reaches a little beyond the land, so that the coast and the outer roads show whole.
    const Vec2 min = map.extent.min - 200.f, max = map.extent.max + 200.f;
    Canvas canvas(min, max);
    canvas.Sea(map.shore);
    for (const auto& block : map.blocks) canvas.Fill(block, kBlock);
    for (const auto& park : map.parks)
        canvas.Fill({park.min, {park.max.x, park.min.y}, park.max, {park.min.x, park.max.y}}, kPark);
    if (map.river.size() >= 2) canvas.Stroke(map.river, map.riverWidth, kSea);
    for (const auto& lake : map.lakes) canvas.Disc(lake.centre, lake.radius, kSea);
    // Streets run from the edge of one junction to the edge of the next: each is drawn on into the junction's middle,
    // so that the junctions are paved too.
    std::vector<std::vector<Vec2>> roads;
    for (const auto& street : map.streets) {
        std::vector<Vec2> line = street.centre;
        for (const bool atStart : {true, false}) {
            if (line.size() < 2) break;
            const Vec2 end = atStart ? line.front() : line.back();
            for (const Junction& junction : city.Roads().junctions) {
                const Vec2 middle{junction.position.x, junction.position.z};
                if (glm::distance(middle, end) > kJunctionReach) continue;
                if (atStart) {
                    line.insert(line.begin(), middle);
                } else {
                    line.push_back(middle);
                }
                break;
            }
        }
        roads.push_back(std::move(line));
    }
    const float rim = 2.5f * canvas.metresPerPixel;
    for (const bool main : {false, true}) {
        for (const bool fill : {false, true}) {
            for (size_t i = 0; i < roads.size(); ++i) {
                if (IsMainRoad(map.streets[i].kind) != main) continue;
                const float width = map.streets[i].width + (fill ? 0 : rim);
                canvas.Stroke(roads[i], width, fill ? (main ? kMainRoad : kRoad) : (main ? kMainRoadRim : kRoadRim));
            }
        }
    }
    CityMapPicture picture;
    picture.texture = canvas.Texture();
    picture.texture->repeat = false;
    picture.min = min;
    picture.max = {min.x + canvas.width * canvas.metresPerPixel, max.y};
    // Rows run down from `max.y`; the last row ends below `min.y` by the rounding.
    picture.min.y = max.y - canvas.height * canvas.metresPerPixel;
    return picture;
}

std::map<std::string, CityMapPicture>& Pictures() {
    static std::map<std::string, CityMapPicture> pictures;
    return pictures;
}

}  // namespace

const CityMapPicture& MapPictureOf(const City& city) {
    std::map<std::string, CityMapPicture>& pictures = Pictures();
    auto found = pictures.find(city.Name());
    if (found == pictures.end()) found = pictures.emplace(city.Name(), Paint(city)).first;
    return found->second;
}

void ForgetMapPictureOnGpu(const std::string& city) {
    const auto found = Pictures().find(city);
    if (found != Pictures().end()) found->second.texture->ForgetGpuCopy();
}
