#pragma once
// Parsing plain records from outside input with limits, and tolerant field readers.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/Math.h"

namespace engine {

struct JsonLimits {
    std::size_t maxBytes = 8u << 20;
    int maxDepth = 64;  // nested objects and arrays
    std::size_t maxArrayLength = 100000;
};

class JsonUtil {
public:
    // The document, or nothing (with a warning) when it is malformed, holds a non-finite number or
    // exceeds a limit.
    static std::optional<nlohmann::json> Parse(std::string_view text, const JsonLimits& limits = {});

    // Field readers: `def` when `obj` is not an object, the key is missing or the value does not fit.
    static float ReadFloat(const nlohmann::json& obj, std::string_view key, float def);  // any number
    static int ReadInt(const nlohmann::json& obj, std::string_view key, int def);        // reals are rounded
    static bool ReadBool(const nlohmann::json& obj, std::string_view key, bool def);     // also 0 / 1
    static std::string ReadString(const nlohmann::json& obj, std::string_view key, std::string_view def);
    // {"x":..,"y":..,"z":..} (a missing axis keeps def's) or [x, y, z].
    static Vec3 ReadVec3(const nlohmann::json& obj, std::string_view key, Vec3 def);

    // Compact text; invalid UTF-8 in strings is replaced rather than thrown on.
    static std::string Write(const nlohmann::json& value);
};

}  // namespace engine
