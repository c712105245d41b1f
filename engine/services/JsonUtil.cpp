/*
 * Parses JSON text under size, depth and array limits, and reads fields from the result without
 * throwing on a wrong type. Parse checks the byte count, then streams the text through
 * LimitChecker, and builds the document only once that scan has passed. The readers share Field
 * for the lookup and fall back to the caller's default when a value is missing or does not fit.
 */
#include "engine/services/JsonUtil.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/Log.h"

using nlohmann::json;

namespace engine {
namespace {

// First pass over the text: enforces the limits without building anything, so an oversized or
// hostile document costs no more than a scan.
class LimitChecker {
public:
    // Keeps a reference, so the limits must outlive the checker.
    explicit LimitChecker(const JsonLimits& limits) : limits(limits) {}
    const std::string& Problem() const { return problem; }

    bool null() { return Value(); }
    bool boolean(bool) { return Value(); }
    bool number_integer(json::number_integer_t) { return Value(); }
    bool number_unsigned(json::number_unsigned_t) { return Value(); }
    bool number_float(json::number_float_t v, const json::string_t&) {
        if (!std::isfinite(v)) return Fail("a number out of range");
        return Value();
    }
    bool string(json::string_t&) { return Value(); }
    bool binary(json::binary_t&) { return Value(); }
    bool start_object(std::size_t) { return Open(false); }
    // Keys are not counted: the array limit does not apply to objects, and the member's value
    // reports itself.
    bool key(json::string_t&) { return true; }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(true); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const json::exception& ex) { return Fail(ex.what()); }

private:
    struct Level {
        bool isArray;
        std::size_t count;
    };

    // Returning false from a handler stops the scan, so the first problem found is the one kept.
    bool Fail(std::string why) {
        problem = std::move(why);
        return false;
    }
    // Counts one more element when the innermost container is an array. A limit of 100000 lets
    // exactly that many through and fails on the next.
    bool Value() {
        if (!stack.empty() && stack.back().isArray && ++stack.back().count > limits.maxArrayLength)
            return Fail("an array longer than " + std::to_string(limits.maxArrayLength) + " elements");
        return true;
    }
    // The new container is first counted as an element of its parent, before it becomes the
    // innermost level. With maxDepth 64 the 64th level opens with 63 on the stack, and the 65th is
    // refused.
    bool Open(bool isArray) {
        if (!Value()) return false;
        if (static_cast<long long>(stack.size()) >= limits.maxDepth)
            return Fail("nesting deeper than " + std::to_string(limits.maxDepth) + " levels");
        stack.push_back({isArray, 0});
        return true;
    }
    bool Close() {
        if (!stack.empty()) stack.pop_back();
        return true;
    }

    const JsonLimits& limits;
    std::vector<Level> stack;
    std::string problem;
};

// The pointer refers into `obj` and is good only while that object is alive and unchanged. A null
// result covers both a missing key and a non-object.
const json* Field(const json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

// Leaves `out` alone on failure. The range is checked as a double, before narrowing: 1e39 is a
// finite double but larger than FLT_MAX, so it is refused.
bool AsFloat(const json& v, float& out) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) return false;
    out = static_cast<float>(d);
    return true;
}

}  // namespace

std::optional<json> JsonUtil::Parse(std::string_view text, const JsonLimits& limits) {
    if (text.size() > limits.maxBytes) {
        Log::Warning("json: rejected a document of " + std::to_string(text.size()) + " bytes (limit " +
                     std::to_string(limits.maxBytes) + ")");
        return std::nullopt;
    }
    LimitChecker checker(limits);
    if (!json::sax_parse(text.begin(), text.end(), &checker)) {
        Log::Warning("json: rejected: " +
                     (checker.Problem().empty() ? std::string("malformed document") : checker.Problem()));
        return std::nullopt;
    }
    // The second pass builds the tree; with exceptions off, a failure comes back as a discarded
    // value.
    json doc = json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        Log::Warning("json: rejected: malformed document");
        return std::nullopt;
    }
    return doc;
}

float JsonUtil::ReadFloat(const json& obj, std::string_view key, float def) {
    float out;
    const json* v = Field(obj, key);
    return v && AsFloat(*v, out) ? out : def;
}

int JsonUtil::ReadInt(const json& obj, std::string_view key, int def) {
    const json* v = Field(obj, key);
    if (!v) return def;
    // Must come before the signed test, which is also true for unsigned values. 3000000000 is
    // above INT_MAX and gives `def` rather than wrapping.
    if (v->is_number_unsigned()) {
        const auto u = v->get<json::number_unsigned_t>();
        return u <= static_cast<json::number_unsigned_t>(INT_MAX) ? static_cast<int>(u) : def;
    }
    if (v->is_number_integer()) {
        const auto i = v->get<json::number_integer_t>();
        return i >= INT_MIN && i <= INT_MAX ? static_cast<int>(i) : def;
    }
    if (v->is_number_float()) {
        const double d = v->get<double>();
        if (!std::isfinite(d)) return def;
        // Halves go away from zero, 2.5 to 3 and -2.5 to -3; the range is checked after rounding
        // and before the cast, which would be undefined outside it.
        const double r = std::round(d);
        return r >= INT_MIN && r <= INT_MAX ? static_cast<int>(r) : def;
    }
    return def;
}

bool JsonUtil::ReadBool(const json& obj, std::string_view key, bool def) {
    const json* v = Field(obj, key);
    if (!v) return def;
    if (v->is_boolean()) return v->get<bool>();
    // Covers signed and unsigned integers; 2 and the real 1.0 both give `def`.
    if (v->is_number_integer()) {
        const auto i = v->get<json::number_integer_t>();
        if (i == 0 || i == 1) return i == 1;
    }
    return def;
}

std::string JsonUtil::ReadString(const json& obj, std::string_view key, std::string_view def) {
    const json* v = Field(obj, key);
    return v && v->is_string() ? v->get<std::string>() : std::string(def);
}

Vec3 JsonUtil::ReadVec3(const json& obj, std::string_view key, Vec3 def) {
    const json* v = Field(obj, key);
    if (!v) return def;
    if (v->is_object())
        return {ReadFloat(*v, "x", def.x), ReadFloat(*v, "y", def.y), ReadFloat(*v, "z", def.z)};
    // An array is all or nothing: a wrong length or one bad element gives the whole of `def`, even
    // if `out` is partly filled.
    Vec3 out;
    if (v->is_array() && v->size() == 3 && AsFloat((*v)[0], out.x) && AsFloat((*v)[1], out.y) &&
        AsFloat((*v)[2], out.z))
        return out;
    return def;
}

std::string JsonUtil::Write(const json& value) {
    // An indent of -1 puts everything on one line, and the false keeps non-ASCII characters as
    // they are instead of escaping them.
    return value.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace engine
