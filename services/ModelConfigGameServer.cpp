#include "services/ModelConfigGameServer.h"

#include <nlohmann/json.hpp>

#include "engine/services/JsonUtil.h"

namespace {

// One table drives reading and writing, so the two never disagree on a field.
template <class M, class F>
void ForEachField(M& m, F&& f) {
    f("version_name", m.version_name);
    f("version_code", m.version_code);
    f("admob_show_banner", m.admob_show_banner);
    f("admob_show_inter", m.admob_show_inter);
    f("admob_show_native", m.admob_show_native);
    f("admob_show_reward", m.admob_show_reward);
    f("admob_show_mrec", m.admob_show_mrec);
    f("inter_start", m.inter_start);
    f("inter_delay", m.inter_delay);
    f("admob_banner", m.admob_banner);
    f("admob_inter", m.admob_inter);
    f("admob_native", m.admob_native);
    f("admob_reward", m.admob_reward);
    f("admob_account", m.admob_account);
    f("product", m.product);
    f("update_mode", m.update_mode);
    f("update_tile", m.update_tile);
    f("update_message", m.update_message);
    f("update_action", m.update_action);
    f("update_link", m.update_link);
    f("update_is_ads", m.update_is_ads);
    f("event_inter_play", m.event_inter_play);
}

}  // namespace

std::optional<ModelConfigGameServer> ModelConfigGameServer::FromJson(std::string_view text,
                                                                     const ModelConfigGameServer& base) {
    std::optional<nlohmann::json> j = engine::JsonUtil::Parse(text);
    if (!j || !j->is_object()) return std::nullopt;
    ModelConfigGameServer m = base;
    ForEachField(m, [&](const char* key, auto& field) {
        using T = std::decay_t<decltype(field)>;
        if constexpr (std::is_same_v<T, int>)
            field = engine::JsonUtil::ReadInt(*j, key, field);
        else
            field = engine::JsonUtil::ReadString(*j, key, field);
    });
    if (j->contains("banner_reload")) m.banner_reload = engine::JsonUtil::ReadInt(*j, "banner_reload", 0);
    return m;
}

std::string ModelConfigGameServer::ToJson() const {
    nlohmann::json j = nlohmann::json::object();
    ForEachField(*this, [&](const char* key, const auto& field) { j[key] = field; });
    if (banner_reload) j["banner_reload"] = *banner_reload;
    return engine::JsonUtil::Write(j);
}
