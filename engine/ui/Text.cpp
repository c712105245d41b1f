/*
 * Draws a string in a rectangle, broken into lines and aligned on both axes. Wrap stores lines as
 * offsets into text_, and Draw rebuilds them only when the text version, pixel size, wrapping mode
 * or, if wrapping, the width has changed. SetText raises the version, which is what keeps those
 * offsets from outliving the string they index.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/ScreenContext.h"
#include "engine/ui/UIRect.h"

namespace engine {

namespace {
// The order must match TextAlign, because ParseAlign casts the index to it and Draw takes the
// column from a % 3 and the row from a / 3.
constexpr const char* ALIGN_NAMES[] = {"TopLeft", "Top",        "TopRight", "Left",       "Center",
                                       "Right",   "BottomLeft", "Bottom",   "BottomRight"};
}

Text::Text() {
    lines_.reserve(4);
    isRaycastTarget = false;  // labels let presses through to their button
}

void Text::SetText(std::string_view text) {
    // Setting the same text again keeps the version, so the lines are not rebuilt.
    if (text == text_) return;
    text_.assign(text.data(), text.size());
    ++version_;
}

bool Text::ParseAlign(std::string_view name, TextAlign& out) {
    for (int i = 0; i < 9; ++i)
        if (name == ALIGN_NAMES[i] || name == std::to_string(i)) {
            out = static_cast<TextAlign>(i);
            return true;
        }
    return false;
}

void Text::Wrap(ScreenContext& ctx, int sizePx, float widthPx) {
    lines_.clear();
    const std::string_view all = text_;
    // Taking two "a" from "a a" leaves the space: 50 - 2 * 20 = 10.
    float space = isWrapping ? ctx.MeasureText("a a", static_cast<float>(sizePx)).x -
                                   2 * ctx.MeasureText("a", static_cast<float>(sizePx)).x
                             : 0;
    size_t paraStart = 0;
    // The <= lets a text ending in a newline produce a last, empty line.
    while (paraStart <= all.size()) {
        size_t paraEnd = all.find('\n', paraStart);
        if (paraEnd == std::string_view::npos) paraEnd = all.size();
        if (!isWrapping) {
            lines_.push_back({static_cast<uint32_t>(paraStart), static_cast<uint32_t>(paraEnd - paraStart)});
        } else {
            // Greedy: words are measured one by one (each is a cached run) and joined by spaces.
            size_t lineStart = paraStart, lineEnd = paraStart;
            float lineWidth = 0;
            size_t i = paraStart;
            while (i < paraEnd) {
                while (i < paraEnd && all[i] == ' ') ++i;
                if (i >= paraEnd) break;
                size_t wordEnd = all.find(' ', i);
                // The next space may lie in a later paragraph, so the word is cut at this one's
                // end.
                if (wordEnd == std::string_view::npos || wordEnd > paraEnd) wordEnd = paraEnd;
                float word = ctx.MeasureText(all.substr(i, wordEnd - i), static_cast<float>(sizePx)).x;
                bool empty = lineEnd == lineStart;
                // At width 100 with spaces of 10, words of 40, 40 and 30 reach 90, then 130, so
                // the third starts a new line. A word wider than the limit stays whole on its own
                // line.
                if (!empty && lineWidth + space + word > widthPx) {
                    lines_.push_back(
                        {static_cast<uint32_t>(lineStart), static_cast<uint32_t>(lineEnd - lineStart)});
                    lineStart = i;
                    lineWidth = word;
                } else {
                    if (empty) lineStart = i;
                    lineWidth += (empty ? 0 : space) + word;
                }
                lineEnd = wordEnd;
                i = wordEnd;
            }
            // Also runs for an empty paragraph, which keeps blank lines.
            lines_.push_back({static_cast<uint32_t>(lineStart), static_cast<uint32_t>(lineEnd - lineStart)});
        }
        paraStart = paraEnd + 1;
    }
}

void Text::Draw(ScreenContext& ctx, const Rect& px, float unitPx, Color tint) {
    Color c = color * tint;
    if (text_.empty() || c.a <= 0) return;
    int sizePx = static_cast<int>(std::lround(fontSize * unitPx));
    if (sizePx < 1) return;
    // Wrapped at the laid-out width, so a pressed look that shrinks the rectangle keeps the lines.
    float widthPx = uiRect().laidOutSize().x * unitPx;
    // Compared in whole pixels, so a change within the same pixel does not rewrap.
    int width = static_cast<int>(widthPx);
    if (wrappedVersion_ != version_ || wrappedSize_ != sizePx || wrappedWrapping_ != isWrapping ||
        (isWrapping && wrappedWidth_ != width)) {
        Wrap(ctx, sizePx, widthPx);
        wrappedVersion_ = version_;
        wrappedSize_ = sizePx;
        wrappedWidth_ = width;
        wrappedWrapping_ = isWrapping;
    }
    const std::string_view all = text_;
    float lineHeight = ctx.MeasureText("Ag", static_cast<float>(sizePx)).y;
    if (lineHeight <= 0) lineHeight = static_cast<float>(sizePx);
    int a = static_cast<int>(alignment);
    // Right is 5, which gives fx = 1 and fy = 0.5.
    float fx = static_cast<float>(a % 3) * 0.5f, fy = static_cast<float>(a / 3) * 0.5f;
    float total = lineHeight * static_cast<float>(lines_.size());
    float x = px.min.x + fx * (px.max.x - px.min.x);
    // Text taller than the rectangle makes the difference negative, so centred lines spill equally
    // above and below.
    float y = px.min.y + fy * ((px.max.y - px.min.y) - total);
    for (const Line& line : lines_) {
        if (line.length > 0)
            ctx.DrawText(all.substr(line.start, line.length), {x, y}, static_cast<float>(sizePx), c, {fx, 0});
        y += lineHeight;
    }
}

}  // namespace engine
