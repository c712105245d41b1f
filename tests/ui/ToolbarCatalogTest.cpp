// The generated toolbar layout (tools/make_ui_toolbar.py) against the catalog rows: a stale layout
// shows here, not as a button missing, out of order or under the wrong tab.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameConfig.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The list under `key`, or an empty one. A reference into the document, never a copy: the finders
// below return pointers into it.
const json& List(const json& node, const char* key) {
    // Static, so the reference handed back stays valid after the function returns. A local empty
    // array would be gone by then.
    static const json NONE = json::array();
    auto it = node.find(key);
    // Both branches are const json objects, so the conditional yields a reference. If their types
    // differed it would build a temporary copy, and the returned reference would dangle.
    return it != node.end() && it->is_array() ? *it : NONE;
}

// Searches depth first, the node itself before its children, and the first match wins. Starting
// from one button therefore finds that button's own caption or icon. The pointer is valid as long
// as the document is.
const json* FindNode(const json& node, std::string_view name) {
    if (node.value("name", "") == name) return &node;
    for (const json& child : List(node, "children"))
        if (const json* found = FindNode(child, name)) return found;
    return nullptr;
}

// Accepts null, so a FindNode call can be nested inside it: a missing node and a missing component
// both end as null, and one assertion covers both.
const json* Component(const json* node, std::string_view type) {
    if (!node) return nullptr;
    for (const json& c : List(*node, "components"))
        if (c.value("type", "") == type) return &c;
    return nullptr;
}

// Makes a wrapped caption comparable: "Ragdoll\nBear" and "Ragdoll Bear" both become
// "RagdollBear".
std::string WithoutSpaces(std::string s) {
    std::erase_if(s, [](char c) { return c == ' ' || c == '\n'; });
    return s;
}

TEST(ToolbarCatalogTest, GeneratedLayoutMatchesTheRows) {
    const fs::path root = OMBRIC_RESOURCE_DIR;
    std::ifstream file(root / "UI/UIGamePlayOmbric.json");
    ASSERT_TRUE(file) << "no toolbar layout under " << root;
    // With exceptions off, broken JSON gives a discarded value, which the next line turns into a
    // test failure.
    const json doc = json::parse(file, nullptr, false);
    ASSERT_FALSE(doc.is_discarded());
    const char* regenerate = "the layout is stale: run tools/make_ui_toolbar.py";

    const json* content = FindNode(doc, "ContentElement");
    ASSERT_NE(content, nullptr);
    const json& buttons = List(*content, "children");
    const auto items = GameConfig::ToolbarItems();
    // Fatal, because the loop indexes both lists with the same i.
    ASSERT_EQ(buttons.size(), items.size()) << regenerate;
    for (size_t i = 0; i < items.size(); ++i) {
        const GameConfig::ElementInfo& row = *GameConfig::Find(items[i]);
        const json& button = buttons[i];
        SCOPED_TRACE(row.typeName);
        EXPECT_EQ(button.value("name", ""), row.toolbarButton) << "toolbar order; " << regenerate;
        const json* info = Component(&button, "BtnElementType");
        ASSERT_NE(info, nullptr);
        // The category is used as an index into Tabs(), so the enum's values and the table's rows
        // must keep the same order.
        EXPECT_EQ(info->value("objectType", ""), GameConfig::Tabs()[static_cast<size_t>(row.category)].name)
            << regenerate;
        const json* caption = Component(FindNode(button, "txt_name"), "Text");
        ASSERT_NE(caption, nullptr);
        // The generator wraps long names, breaking at spaces or between joined words.
        EXPECT_EQ(WithoutSpaces(caption->value("text", "")), WithoutSpaces(row.displayName)) << regenerate;
        const json* icon = Component(FindNode(button, "icon"), "Image");
        ASSERT_NE(icon, nullptr);
        // The sprite is named without an extension, as a path under the resource folder. The file
        // check below adds ".png".
        const std::string sprite = icon->value("sprite", "");
        EXPECT_EQ(sprite, std::string("Sprites/UI/Items/") + row.typeName) << regenerate;
        EXPECT_TRUE(fs::exists(root / (sprite + ".png"))) << "no icon: tools/make_ui_art.py draws it";
    }

    // A copy, so that sorting leaves Tabs() itself alone. Tabs without a button have no place in
    // the bar and are left out.
    std::vector<GameConfig::TabInfo> tabs;
    for (const GameConfig::TabInfo& tab : GameConfig::Tabs())
        if (tab.button) tabs.push_back(tab);
    // The bar follows each tab's order field, not its position in the table.
    std::sort(tabs.begin(), tabs.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    const json* bar = FindNode(doc, "bar_title");
    ASSERT_NE(bar, nullptr);
    const json& tabButtons = List(*bar, "children");
    ASSERT_EQ(tabButtons.size(), tabs.size()) << regenerate;
    for (size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE(tabs[i].name);
        EXPECT_EQ(tabButtons[i].value("name", ""), tabs[i].button) << regenerate;
        const json* info = Component(&tabButtons[i], "BtnTypeObject");
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->value("objectType", ""), tabs[i].name) << regenerate;
    }
}

}  // namespace
