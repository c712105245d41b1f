// Feeds arbitrary bytes as a downloaded remote configuration record, over the built-in records of
// both platforms. A crash, a sanitizer report, or a record that does not write back to text that
// reads as the same record is a finding.
//
//   build-fuzz/remote_config_fuzz -dict=fuzz/json.dict build-fuzz/corpus/remote_config_fuzz \
//       fuzz/corpus/remote_config_fuzz
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "fuzz/FuzzSupport.h"
#include "services/ModelConfigGameServer.h"

using fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool isQuiet = (fuzz::SilenceLog(), true);
    (void)isQuiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ModelConfigGameServer android, ios;  // the Android record has no banner reload time
    ios.banner_reload = 60;
    for (const ModelConfigGameServer& base : {android, ios}) {
        const std::optional<ModelConfigGameServer> record = ModelConfigGameServer::FromJson(text, base);
        if (!record) continue;
        const std::string written = record->ToJson();
        const std::optional<ModelConfigGameServer> again = ModelConfigGameServer::FromJson(written, {});
        Check(again.has_value());
        Check(again->ToJson() == written);
        Check(again->banner_reload == record->banner_reload);
    }
    return 0;
}
