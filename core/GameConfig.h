#pragma once
// The catalog of everything placeable and the global limits. The tables are built once and never
// change while the game runs, except the locked list, which shrinks when the player unlocks an item
// (unlocks last until the next start and are never saved).
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/DotElementType.h"
#include "core/SharedEnums.h"

class GameConfig {
public:
    static constexpr int32_t ELEMENT_TYPE_COUNT = 171;  // DotElementType values 0..170
    static constexpr int32_t TOOLBAR_ITEM_COUNT = 151;

    // Painting refuses at this many counted grains and tiles.
    static constexpr int32_t LIMIT_DOT_ELEMENT = 700;
    // Humanoid placing refuses at this many.
    static constexpr int32_t LIMIT_HUMAN_ELEMENT = 20;
    // Sparks stop multiplying here.
    static constexpr int32_t LIMIT_SPARK_ELEMENT = 100;
    // Burning grains and blocks make no new flame while this many burn: a blaze costs about as much
    // as a world full of burning blocks (700), each of which still keeps its flame.
    static constexpr int32_t LIMIT_FLAME_ELEMENT = 800;
    // Least seconds between two "Limit Element" messages.
    static constexpr float TIME_DELAY_SHOW_LIMIT_ELEMENT = 3.0f;
    // Seconds a short text popup stays.
    static constexpr float TIME_HIDE_POPUP_TEXT = 1.5f;

    // Which population counter of the world an item keeps while it is active.
    enum class CounterKind : uint8_t {
        None,
        DotElement,  // the grain-and-tile counter that painting limits (cnt_dot_element)
        Spark,       // the spark counter (cnt_spark_element)
        Dict,        // a counter of its own in dictCountElement
    };
    // A row's counter. A seed shares the counter of the plant it grows into, so the cap holds for both.
    struct CounterRule {
        CounterKind kind = CounterKind::None;
        std::optional<DotElementType> countsAs;  // Dict: the entry it counts under; empty: its own
    };
    // The counter an item of a type changes: the rule with its entry resolved. key is the
    // dictCountElement entry for Dict, the type itself for DotElement and Spark, Water for None.
    struct Counter {
        CounterKind kind = CounterKind::None;
        DotElementType key = DotElementType::Water;
        constexpr bool operator==(const Counter&) const = default;
    };

    // How a touch places an item of a one-per-touch (SpawnSeed) toolbar type.
    enum class Placement : uint8_t {
        Plain,      // its own template, refused at its cap; without a cap nothing is placed
        RandomDog,  // one of the two dog templates at random, refused at its cap
        Tilted,     // its own template turned -90 degrees about x, registered once turned; capped
        NoLimit,    // its own template, never refused (it has no cap)
    };

    // One catalog row: everything known per type. Other tables (template paths, counters, the
    // toolbar layout) are derived from these rows.
    struct ElementInfo {
        int32_t value;  // the number saved maps store
        DotElementType type;
        const char* typeName;                // the enumeration's own name, for logs
        const char* displayName;             // nullptr: no entry in dictNameKelbrinElement
        int32_t cap;                         // NO_CAP: no entry in LIMIT_KELBRIN_ELEMENT
        std::optional<SpawnType> spawnType;  // empty: not on the toolbar
        const char* toolbarButton;           // nullptr: no toolbar button
        int32_t toolbarOrder;                // 1..151 in the order the toolbar registers its buttons; 0: none
        bool isLockedAtStart;
        ObjectType category;  // the toolbar tab its button is under; None: no button
        CounterRule counter;
        Placement placement;
        const char* templatePath;  // under resources/, without ".json"; nullptr: no template entry
    };
    static constexpr int32_t NO_CAP = -1;

    // Toolbar tab of a category.
    struct TabInfo {
        ObjectType type;
        const char* name;    // the category's own name ("GunWeapon")
        const char* button;  // nullptr for None
        int32_t order;       // registration order, 1..10; 0 for None
    };

    struct GridOffset {
        int x, y;
        constexpr bool operator==(const GridOffset&) const = default;
    };

    // The materials that share the global material limit while painting.
    static constexpr std::array<DotElementType, 5> listDotElements = {
        DotElementType::Water, DotElementType::GunPowder, DotElementType::Toxic, DotElementType::Acid,
        DotElementType::Vapor};

    // Unit grid offset of each AroundType, by value.
    static constexpr std::array<GridOffset, 8> dictIndexArounds = {{
        {-1, 0},   // Left
        {1, 0},    // Right
        {0, 1},    // Top
        {0, -1},   // Down
        {-1, 1},   // TopLeft
        {1, 1},    // TopRight
        {-1, -1},  // DownLeft
        {1, -1},   // DownRight
    }};
    static constexpr GridOffset IndexAround(AroundType t) { return dictIndexArounds[static_cast<size_t>(t)]; }

    // The whole catalog in value order; Catalog()[v].type has the value v.
    static std::span<const ElementInfo> Catalog();
    static bool IsValid(DotElementType type);
    static bool IsValidValue(int64_t value);  // a number read from outside (a saved map)
    // The row of a valid type; nullptr for a value outside the catalog.
    static const ElementInfo* Find(DotElementType type);

    // Display name (dictNameKelbrinElement): empty when the type has no entry.
    static std::optional<std::string_view> DisplayName(DotElementType type);
    // Population cap (LIMIT_KELBRIN_ELEMENT).
    static bool HasCap(DotElementType type);
    static std::optional<int32_t> Cap(DotElementType type);
    // Painting mode; empty when the type is not on the toolbar.
    static std::optional<SpawnType> SpawnMode(DotElementType type);
    static std::string_view ToolbarButton(DotElementType type);  // empty when none
    // The toolbar's 151 items in the order the toolbar registers their buttons.
    static std::span<const DotElementType> ToolbarItems();
    static std::optional<DotElementType> FindByToolbarButton(std::string_view button);
    // Capped types in table order: the world registry keeps one counter for each.
    static std::span<const DotElementType> CappedTypes();
    static bool IsSharedLimitMaterial(DotElementType type);  // in listDotElements
    // The counter an item keeps; the default (None) for a value outside the catalog.
    static Counter CounterOf(DotElementType type);
    // How painting places the type; Plain for a value outside the catalog.
    static Placement PlacementOf(DotElementType type);

    // Toolbar tabs by ObjectType value.
    static std::span<const TabInfo> Tabs();

    // The locked list (elementKelbrinLock), in its fixed order at start.
    static const std::vector<DotElementType>& elementKelbrinLock();
    static std::span<const DotElementType> InitialLockedItems();
    static bool IsLocked(DotElementType type);
    // Removes the first occurrence; false (and no change) when the type was not locked.
    static bool Unlock(DotElementType type);
    // Locks the initial 19 items again: what every start of the game begins with.
    static void ResetLocks();

    // Lookup tables under the catalog's own names, built from the rows on first use.
    static const std::unordered_map<DotElementType, std::string_view>& dictNameKelbrinElement();
    static const std::unordered_map<DotElementType, int32_t>& LIMIT_KELBRIN_ELEMENT();
};
