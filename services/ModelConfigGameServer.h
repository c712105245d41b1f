#pragma once
// One platform's remote configuration record: switches and delays of the advertising policy and the
// update prompt, with the built-in defaults the game runs on until (and unless) a download replaces it.
#include <optional>
#include <string>
#include <string_view>

struct ModelConfigGameServer {
    std::string version_name;
    int version_code = 0;
    int admob_show_banner = 1;
    int admob_show_inter = 1;
    int admob_show_native = 1;
    int admob_show_reward = 1;
    int admob_show_mrec = 0;
    int inter_start = 0;
    int inter_delay = 60;  // seconds
    std::string admob_banner;
    std::string admob_inter;
    std::string admob_native;
    std::string admob_reward;
    std::string admob_account;
    std::string product;
    int update_mode = 0;
    std::string update_tile;
    std::string update_message;
    std::string update_action;
    std::string update_link;
    int update_is_ads = 0;
    std::optional<int> banner_reload;  // seconds; unset on the Android record
    int event_inter_play = 0;

    // Fields missing from the text keep their current values, and so does a field whose value is not
    // of its kind or outside its range (a warning names it): switches 0 or 1, delays 0 to 3600 s,
    // banner_reload 10 to 3600 s, texts of bounded length without control characters, update_link
    // http or https only. Nullopt when the text is not a JSON object (the caller then keeps its record).
    static std::optional<ModelConfigGameServer> FromJson(std::string_view text, const ModelConfigGameServer& base);
    std::string ToJson() const;
};
