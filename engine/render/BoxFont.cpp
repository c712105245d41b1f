/*
 * Draws text as white blocks into a new texture, from a built-in table of glyphs three columns
 * wide and five rows high. Render walks the text twice: the first pass finds the line count and
 * longest line to size the texture, the second paints a square for each set bit. Both passes must
 * agree on which bytes count as characters, or glyphs would land outside the texture.
 */
#include "engine/render/BoxFont.h"

#include <algorithm>
#include <cstdint>

#include "engine/Texture.h"

namespace engine {

namespace {
// Five rows of three bits (top row first, high bit on the left).
struct Glyph {
    char c;
    uint8_t rows[5];
};
constexpr Glyph GLYPHS[] = {
    {'0', {7, 5, 5, 5, 7}},  {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}},  {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}},  {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {3, 4, 4, 4, 3}},  {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'G', {3, 4, 5, 5, 3}},  {'H', {5, 5, 7, 5, 5}}, {'I', {7, 2, 2, 2, 7}}, {'J', {1, 1, 1, 5, 2}},
    {'K', {5, 5, 6, 5, 5}},  {'L', {4, 4, 4, 4, 7}}, {'M', {5, 7, 7, 5, 5}}, {'N', {6, 5, 5, 5, 5}},
    {'O', {2, 5, 5, 5, 2}},  {'P', {6, 5, 6, 4, 4}}, {'Q', {2, 5, 5, 6, 3}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}},  {'T', {7, 2, 2, 2, 2}}, {'U', {5, 5, 5, 5, 7}}, {'V', {5, 5, 5, 5, 2}},
    {'W', {5, 5, 7, 7, 5}},  {'X', {5, 5, 2, 5, 5}}, {'Y', {5, 5, 2, 2, 2}}, {'Z', {7, 1, 2, 4, 7}},
    {' ', {0, 0, 0, 0, 0}},  {'.', {0, 0, 0, 0, 2}}, {',', {0, 0, 0, 2, 4}}, {':', {0, 2, 0, 2, 0}},
    {'!', {2, 2, 2, 0, 2}},  {'?', {7, 1, 2, 0, 2}}, {'-', {0, 0, 7, 0, 0}}, {'+', {0, 2, 7, 2, 0}},
    {'/', {1, 1, 2, 4, 4}},  {'%', {5, 1, 2, 4, 5}}, {'(', {1, 2, 2, 2, 1}}, {')', {4, 2, 2, 2, 4}},
    {'\'', {2, 2, 0, 0, 0}}, {'"', {5, 5, 0, 0, 0}}, {'=', {0, 7, 0, 7, 0}}, {'x', {0, 5, 2, 5, 0}},
};
constexpr uint8_t BOX[5] = {7, 5, 5, 5, 7};

const uint8_t* RowsOf(unsigned char c) {
    // Lower-case letters share the capitals' glyphs, except 'x', which has an entry of its own.
    if (c >= 'a' && c <= 'z' && c != 'x') c = static_cast<unsigned char>(c - 'a' + 'A');
    for (const Glyph& g : GLYPHS)
        if (static_cast<unsigned char>(g.c) == c) return g.rows;
    // An ASCII character missing from the table, such as a tab, still takes a cell and shows as a
    // box.
    return BOX;
}
}  // namespace

std::unique_ptr<Texture> BoxFont::Render(std::string_view text, int pixelSize) {
    // Empty text gives null, not an empty texture, so callers must be ready for it.
    if (text.empty()) return nullptr;
    // A cell is 4 by 6 units, the glyph plus one unit of gap to the right and below. A pixelSize
    // of 20 gives scale 3, advance 12 and line height 18; sizes below 6 still get scale 1.
    const int scale = std::max(1, pixelSize / 6);
    const int advance = 4 * scale, lineHeight = 6 * scale;
    // Characters per line (UTF-8 continuation bytes make no glyph of their own).
    int lines = 1, longest = 0, run = 0;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            // A newline at the end of the text also adds a line, which stays blank.
            ++lines;
            run = 0;
        } else if ((c & 0xC0) != 0x80) {
            longest = std::max(longest, ++run);
        }
    }
    // At scale 3, "AB\nC" has a longest line of 2 and needs 24 by 36 pixels. Text of newlines
    // alone still gets a width of 1.
    auto tex = std::make_unique<Texture>(std::max(1, longest * advance), lines * lineHeight);
    // Point filtering keeps the block edges hard when the texture is drawn enlarged.
    tex->filterMode = FilterMode::Point;
    int col = 0, line = 0;
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c == '\n') {
            ++line;
            col = 0;
            continue;
        }
        if ((c & 0xC0) == 0x80) continue;
        // Beyond ASCII, the first byte of a UTF-8 sequence draws the box and the rest are skipped
        // above, so a two-byte letter gives one box in one column.
        const uint8_t* rows = c < 0x80 ? RowsOf(c) : BOX;
        for (int gy = 0; gy < 5; ++gy)
            for (int gx = 0; gx < 3; ++gx) {
                // Column 0 tests bit 2, the leftmost.
                if (!((rows[gy] >> (2 - gx)) & 1)) continue;
                for (int sy = 0; sy < scale; ++sy)
                    for (int sx = 0; sx < scale; ++sx) {
                        int x = col * advance + gx * scale + sx;
                        int yFromTop = line * lineHeight + gy * scale + sy;
                        // The glyph rows count down from the top while texture rows count up from
                        // the bottom, hence the flip: with height 6, the top row goes to y = 5.
                        tex->SetPixelRgba8(x, tex->height() - 1 - yFromTop, 0xFFFFFFFFu);
                    }
            }
        ++col;
    }
    return tex;
}

}  // namespace engine
