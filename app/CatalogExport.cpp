/*
 * Writes the game's element catalog and its toolbar tabs as one JSON object. Each catalog row or
 * tab becomes an ordered JSON value, and a shared list writer prints these one to a line, so the
 * outer braces and brackets are written by hand. It only reads constant configuration and can run
 * before anything is started.
 */
#include "app/CatalogExport.h"

#include <nlohmann/json.hpp>

#include "core/GameConfig.h"

namespace {

using nlohmann::ordered_json;

// A JSON string cannot be built from a null pointer, so absent text becomes a JSON null.
ordered_json TextOrNull(const char* text) {
    return text ? ordered_json(text) : ordered_json(nullptr);
}

const char* SpawnTypeName(SpawnType t) {
    switch (t) {
        case SpawnType::SpawnHuman:
            return "SpawnHuman";
        case SpawnType::SpawnPlatform:
            return "SpawnPlatform";
        case SpawnType::SpawnElement:
            return "SpawnElement";
        case SpawnType::SpawnSeed:
            return "SpawnSeed";
        case SpawnType::Eraser:
            return "Eraser";
    }
    return "?";
}

const char* CounterKindName(GameConfig::CounterKind k) {
    switch (k) {
        case GameConfig::CounterKind::None:
            return "None";
        case GameConfig::CounterKind::DotElement:
            return "DotElement";
        case GameConfig::CounterKind::Spark:
            return "Spark";
        case GameConfig::CounterKind::Dict:
            return "Dict";
    }
    return "?";
}

const char* PlacementName(GameConfig::Placement p) {
    switch (p) {
        case GameConfig::Placement::Plain:
            return "Plain";
        case GameConfig::Placement::RandomDog:
            return "RandomDog";
        case GameConfig::Placement::Tilted:
            return "Tilted";
        case GameConfig::Placement::NoLimit:
            return "NoLimit";
    }
    return "?";
}

// The ordered type keeps keys in the order of these assignments, so moving a line changes the
// exported text.
ordered_json Row(const GameConfig::ElementInfo& row) {
    const GameConfig::Counter counter = GameConfig::CounterOf(row.type);
    ordered_json j;
    j["value"] = row.value;
    j["type"] = row.typeName;
    j["displayName"] = TextOrNull(row.displayName);
    // The marker for "no limit" is exported as null, so readers need not know its number.
    j["cap"] = row.cap == GameConfig::NO_CAP ? ordered_json(nullptr) : ordered_json(row.cap);
    j["spawnType"] = row.spawnType ? ordered_json(SpawnTypeName(*row.spawnType)) : ordered_json(nullptr);
    j["toolbarButton"] = TextOrNull(row.toolbarButton);
    j["toolbarOrder"] = row.toolbarOrder;
    j["isLockedAtStart"] = row.isLockedAtStart;
    // The category's value is the index into the tabs, so the tab table has to stay in category
    // order.
    j["category"] = GameConfig::Tabs()[static_cast<size_t>(row.category)].name;
    j["counter"] = CounterKindName(counter.kind);
    // The key is looked up only for the Dict kind; the other kinds export null.
    j["countsAs"] = counter.kind == GameConfig::CounterKind::Dict
                        ? ordered_json(GameConfig::Find(counter.key)->typeName)
                        : ordered_json(nullptr);
    j["placement"] = PlacementName(row.placement);
    j["templatePath"] = TextOrNull(row.templatePath);
    return j;
}

ordered_json Tab(const GameConfig::TabInfo& tab) {
    ordered_json j;
    j["value"] = static_cast<int32_t>(tab.type);
    j["name"] = tab.name;
    j["button"] = TextOrNull(tab.button);
    j["order"] = tab.order;
    return j;
}

// One element per line: the export stays readable and a change shows as a one-line difference.
template <class Range, class F>
void AppendList(std::string& out, const char* key, const Range& range, F toJson) {
    out += std::string("\"") + key + "\": [\n";
    bool first = true;
    for (const auto& element : range) {
        // The comma goes before each element but the first, which leaves no trailing comma for
        // JSON to reject.
        if (!first) out += ",\n";
        first = false;
        // Without an indent argument dump writes no line breaks, which keeps an element on a
        // single line.
        out += toJson(element).dump();
    }
    out += "\n]";
}

}  // namespace

std::string CatalogExport::Json() {
    std::string out = "{";
    AppendList(out, "items", GameConfig::Catalog(), Row);
    out += ",\n";
    AppendList(out, "tabs", GameConfig::Tabs(), Tab);
    out += "}\n";
    return out;
}
