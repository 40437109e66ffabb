// Draws the effect textures the program ships, at build time, into the textures
// folder: "make_textures <folder> <file name>...". Each file is a raw texture (no
// header, texels row after row, red, green and blue as 16-bit little-endian values).
// The program refuses a name it has no drawing for.
//
// The grain textures gr_grain01..18.dat (64 x 64) are single film grains for the
// analog grain effect, which scatters them over the picture and reads their green
// channel as the grain's weight (16384 = full weight at the centre). The forms run
// from round and soft (1) to irregular, hard-edged clumps (18).

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr int kGrainSide = 64;
constexpr double kPi = 3.14159265358979323846;

// A small deterministic generator, so that every build draws the same files.
struct SRandom
{
    uint32_t state;
    double Next()
    {
        state = state * 1664525u + 1013904223u;
        return double(state >> 8) / double(1u << 24);
    }
};

// Value noise on an 8 x 8 lattice, wrapped, smoothly interpolated: the grain's clumps.
struct SLatticeNoise
{
    double value[8][8];
    explicit SLatticeNoise(SRandom& random)
    {
        for (auto& row : value)
            for (double& v : row)
                v = random.Next();
    }
    double At(double x, double y) const
    {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        const double fx = x - x0, fy = y - y0;
        const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
        auto v = [this](int i, int j) { return value[(j % 8 + 8) % 8][(i % 8 + 8) % 8]; };
        const double top = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * sx;
        const double bottom = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * sx;
        return top + (bottom - top) * sy;
    }
};

// Grain form 1..18 as 64 x 64 grey texels.
std::vector<uint16_t> DrawGrain(int form)
{
    SRandom random{uint32_t(0x9E3779B9u * uint32_t(form) + 12345u)};
    const int softness = (form - 1) % 6;     // 0 round and soft .. 5 hard edge
    const int roughness = (form - 1) / 6;    // 0 smooth outline .. 2 clumped
    const double exponent = 2.5 - 0.35 * softness;
    const double irregular = 0.06 + 0.07 * roughness;
    const double clumping = 0.12 * roughness;
    double amplitude[5], phase[5];
    for (int k = 0; k < 5; ++k) {
        amplitude[k] = (random.Next() * 2 - 1) / (k + 1);
        phase[k] = random.Next() * 2 * kPi;
    }
    const SLatticeNoise noise(random);

    std::vector<uint16_t> texels(size_t(kGrainSide) * kGrainSide * 3);
    const double centre = (kGrainSide - 1) * 0.5;
    for (int y = 0; y < kGrainSide; ++y)
        for (int x = 0; x < kGrainSide; ++x) {
            const double dx = (x - centre) / centre, dy = (y - centre) / centre;
            const double angle = std::atan2(dy, dx);
            double outline = 0;
            for (int k = 0; k < 5; ++k)
                outline += amplitude[k] * std::cos((k + 2) * angle + phase[k]);
            const double radius = 0.8 * (1 + irregular * outline);
            const double t = std::sqrt(dx * dx + dy * dy) / radius;
            double weight = t < 1 ? std::pow(1 - t * t, exponent) : 0;
            weight *= 1 - clumping + clumping * noise.At(x / 8.0, y / 8.0) * 2;
            const double value = std::fmin(65535.0, std::round(16384.0 * weight));
            uint16_t* texel = &texels[(size_t(y) * kGrainSide + x) * 3];
            texel[0] = texel[1] = texel[2] = uint16_t(value);
        }
    return texels;
}

bool WriteTexture(const std::string& path, const std::vector<uint16_t>& texels)
{
    std::vector<unsigned char> bytes(texels.size() * 2);
    for (size_t i = 0; i < texels.size(); ++i) {
        bytes[2 * i] = uint8_t(texels[i] & 0xFF);
        bytes[2 * i + 1] = uint8_t(texels[i] >> 8);
    }
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <folder> <texture file name>...\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        int form = 0;
        char rest = 0;
        if (std::sscanf(name.c_str(), "gr_grain%2d.dat%c", &form, &rest) != 1 || form < 1 || form > 18 ||
            name.size() != std::strlen("gr_grain00.dat")) {
            std::fprintf(stderr, "no drawing for texture %s\n", name.c_str());
            return 1;
        }
        if (!WriteTexture(folder + "/" + name, DrawGrain(form))) {
            std::fprintf(stderr, "cannot write %s/%s\n", folder.c_str(), name.c_str());
            return 1;
        }
    }
    return 0;
}
