#include "support/progressive_jpeg.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace {

/// One scan's place in the progression: the coefficients Ss..Se, and the bit positions before and after it.
struct Scan {
    int first, last, high, low;
};

/// The DC scan, then one AC band after another, each in up to 14 scans of successive approximation.
std::vector<Scan> Progression(int scans) {
    constexpr int kMostPerBand = 14;  // bit positions 13 down to 0
    if (scans < 1 || scans > 1 + 63 * kMostPerBand) throw std::invalid_argument("no such progression");
    std::vector<Scan> script{{0, 0, 0, 0}};
    for (int band = 1; std::ssize(script) < scans; ++band) {
        const int count = std::min<int>(kMostPerBand, scans - std::ssize(script));
        script.push_back({band, band, 0, count - 1});
        for (int bit = count - 1; bit > 0; --bit) script.push_back({band, band, bit, bit - 1});
    }
    return script;
}

void Segment(std::string& file, std::uint8_t marker, const std::vector<std::uint8_t>& body) {
    const std::size_t length = body.size() + 2;
    file += {'\xFF', static_cast<char>(marker), static_cast<char>(length >> 8), static_cast<char>(length & 0xFF)};
    file.append(body.begin(), body.end());
}

}  // namespace

std::string ProgressiveJpeg(int width, int height, int scans) {
    std::string file = "\xFF\xD8";
    std::vector<std::uint8_t> quantisation{0};
    quantisation.resize(65, 1);
    Segment(file, 0xDB, quantisation);
    const auto w = static_cast<std::uint8_t>(width), h = static_cast<std::uint8_t>(height);
    Segment(file, 0xC2,
            {8, static_cast<std::uint8_t>(height >> 8), h, static_cast<std::uint8_t>(width >> 8), w, 1, 1, 0x11, 0});
    // One code, a single 0 bit, in each table: a DC difference of 0, and the end of a block's band.
    std::vector<std::uint8_t> codes;
    for (std::uint8_t table : {0x00, 0x10}) {
        codes.push_back(table);
        codes.push_back(1);
        codes.insert(codes.end(), 15, 0);
        codes.push_back(0);
    }
    Segment(file, 0xC4, codes);
    const std::size_t blocks = std::size_t(width / 8) * std::size_t(height / 8);
    for (const Scan& scan : Progression(scans)) {
        Segment(file, 0xDA,
                {1, 1, 0, static_cast<std::uint8_t>(scan.first), static_cast<std::uint8_t>(scan.last),
                 static_cast<std::uint8_t>(scan.high << 4 | scan.low)});
        // A 0 bit for each block, the last byte filled up with 1 bits.
        file.append(blocks / 8, '\0');
        if (blocks % 8 != 0) file += static_cast<char>(0xFF >> (blocks % 8));
    }
    return file + "\xFF\xD9";
}
