#pragma once
// The built-in stand-in font: blocky 3 x 5 capitals, digits and common marks; other characters are boxes.
#include <memory>
#include <string_view>

namespace engine {

class Texture;

class BoxFont {
public:
    // White glyphs on transparent texels; lines roughly `pixelSize` tall. nullptr for empty text.
    static std::unique_ptr<Texture> Render(std::string_view text, int pixelSize);
};

}  // namespace engine
