#include "services/ModelConfigGameServer.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/services/JsonUtil.h"
#include "engine/services/OpenLink.h"

namespace {

// What a field may hold. The record comes from a server the game does not control: a value outside
// its field's range is dropped and the field keeps what it had.
enum class Text {
    Identifier,  // printable ASCII without spaces: unit identifiers, versions, product names
    Line,        // shown to the player on one line
    Paragraph,   // shown to the player; may break lines
    Link,        // opened in the browser: http or https only
};
struct Limit {
    int min = 0, max = 0;  // whole numbers
    Text text = Text::Identifier;
    std::size_t maxBytes = 0;  // texts
};
constexpr Limit Switch{0, 1};
constexpr Limit Seconds{0, 3600};  // more than an hour between ads is a typing error, not a policy
constexpr Limit UnitId{0, 0, Text::Identifier, 128};

// One table drives reading and writing, so the two never disagree on a field.
template <class M, class F>
void ForEachField(M& m, F&& f) {
    f("version_name", m.version_name, Limit{0, 0, Text::Identifier, 32});
    f("version_code", m.version_code, Limit{0, INT_MAX});
    f("admob_show_banner", m.admob_show_banner, Switch);
    f("admob_show_inter", m.admob_show_inter, Switch);
    f("admob_show_native", m.admob_show_native, Switch);
    f("admob_show_reward", m.admob_show_reward, Switch);
    f("admob_show_mrec", m.admob_show_mrec, Switch);
    f("inter_start", m.inter_start, Seconds);
    f("inter_delay", m.inter_delay, Seconds);
    f("admob_banner", m.admob_banner, UnitId);
    f("admob_inter", m.admob_inter, UnitId);
    f("admob_native", m.admob_native, UnitId);
    f("admob_reward", m.admob_reward, UnitId);
    f("admob_account", m.admob_account, UnitId);
    f("product", m.product, UnitId);
    f("update_mode", m.update_mode, Limit{0, 9});
    f("update_tile", m.update_tile, Limit{0, 0, Text::Line, 80});
    f("update_message", m.update_message, Limit{0, 0, Text::Paragraph, 1000});
    f("update_action", m.update_action, Limit{0, 0, Text::Line, 40});
    f("update_link", m.update_link, Limit{0, 0, Text::Link, 2048});
    f("update_is_ads", m.update_is_ads, Switch);
    f("event_inter_play", m.event_inter_play, Limit{0, 1000});  // games played between interstitials
}
// A banner reloaded more often than every 10 s would be refused by the ad network anyway.
constexpr Limit BANNER_RELOAD{10, 3600};

bool IsAllowedText(const std::string& s, const Limit& limit) {
    if (s.size() > limit.maxBytes) return false;
    if (limit.text == Text::Link) return s.empty() || engine::OpenLink::IsAllowed(s);
    for (const char ch : s) {
        const auto c = static_cast<unsigned char>(ch);
        if (limit.text == Text::Identifier) {
            if (c <= 0x20 || c >= 0x7f) return false;
        } else if (c < 0x20 || c == 0x7f) {
            // Control characters would reach the text renderer; a paragraph may break lines.
            if (!(limit.text == Text::Paragraph && c == '\n')) return false;
        }
    }
    return true;
}

void Refuse(const char* key, const nlohmann::json& value, const std::string& kept) {
    std::string shown = value.is_string() ? value.get<std::string>() : engine::JsonUtil::Write(value);
    if (shown.size() > 80) shown = shown.substr(0, 80) + "... (" + std::to_string(shown.size()) + " bytes)";
    engine::Log::Warning(std::string("remote configuration: ") + key + " '" + shown +
                         "' is not a value this game accepts; keeping '" + kept + "'");
}

// The whole number at `key` when there is one within the limit.
std::optional<int> FittingInt(const nlohmann::json& j, const char* key, const Limit& limit) {
    // Every range starts at 0 or above, so INT_MIN means "not a whole number that fits".
    const int v = engine::JsonUtil::ReadInt(j, key, INT_MIN);
    if (v >= limit.min && v <= limit.max) return v;
    return std::nullopt;
}

// Each reads `key` into `field` when the value is of the field's kind and within its limit.
void ReadInt(const nlohmann::json& j, const char* key, int& field, const Limit& limit) {
    if (!j.contains(key)) return;
    if (const std::optional<int> v = FittingInt(j, key, limit))
        field = *v;
    else
        Refuse(key, j[key], std::to_string(field));
}

void ReadText(const nlohmann::json& j, const char* key, std::string& field, const Limit& limit) {
    if (!j.contains(key)) return;
    const nlohmann::json& v = j[key];
    if (v.is_string() && IsAllowedText(v.get_ref<const std::string&>(), limit))
        field = v.get<std::string>();
    else
        Refuse(key, v, field);
}

}  // namespace

std::optional<ModelConfigGameServer> ModelConfigGameServer::FromJson(std::string_view text,
                                                                     const ModelConfigGameServer& base) {
    std::optional<nlohmann::json> j = engine::JsonUtil::Parse(text);
    if (!j || !j->is_object()) return std::nullopt;
    ModelConfigGameServer m = base;
    ForEachField(m, [&](const char* key, auto& field, const Limit& limit) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, int>)
            ReadInt(*j, key, field, limit);
        else
            ReadText(*j, key, field, limit);
    });
    if (j->contains("banner_reload")) {
        if (const std::optional<int> v = FittingInt(*j, "banner_reload", BANNER_RELOAD))
            m.banner_reload = *v;
        else
            Refuse("banner_reload", (*j)["banner_reload"],
                   m.banner_reload ? std::to_string(*m.banner_reload) : std::string("unset"));
    }
    return m;
}

std::string ModelConfigGameServer::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    ForEachField(*this, [&](const char* key, const auto& field, const Limit&) { j[key] = field; });
    if (banner_reload) j["banner_reload"] = *banner_reload;
    return engine::JsonUtil::Write(j);
}
