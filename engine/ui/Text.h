#pragma once
// A text in its rectangle: size in canvas units, colour, alignment, and lines wrapped at the
// rectangle's width. Drawn through the renderer's text cache, whose missing font falls back to the
// built-in box font with a warning.
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/UIGraphic.h"

namespace engine {

enum class TextAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public UIGraphic {
public:
    Text();
    float fontSize = 60;  // canvas units per line
    TextAlign alignment = TextAlign::Center;
    bool isWrapping = true;  // break lines at spaces to stay within the width ('\n' always breaks)

    const std::string& text() const { return text_; }
    void SetText(std::string_view text);
    // Number of lines as last drawn.
    int lineCount() const { return static_cast<int>(lines_.size()); }

    void Draw(ScreenContext& ctx, const Rect& px, float unitPx, Color tint) override;

    // "TopLeft" .. "BottomRight", or the number; false when unknown.
    static bool ParseAlign(std::string_view name, TextAlign& out);

private:
    struct Line {
        uint32_t start, length;
    };
    void Wrap(ScreenContext& ctx, int sizePx, float widthPx);

    std::string text_;
    std::vector<Line> lines_;
    // What the lines were made for.
    unsigned version_ = 1, wrappedVersion_ = 0;
    int wrappedSize_ = -1, wrappedWidth_ = -1;
    bool wrappedWrapping_ = false;
};

}  // namespace engine
