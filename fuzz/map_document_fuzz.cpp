// Feeds arbitrary bytes to the map document reader and rebuilds a running world from whatever it
// accepts, as loading a damaged or hostile save slot would. Any crash, sanitizer report or broken
// invariant (a record that is not finite or not in the catalog, counters that do not return to zero
// after a clear) is a finding.
//
//   build-fuzz/map_document_fuzz -dict=fuzz/json.dict build-fuzz/corpus/map_document_fuzz \
//       fuzz/corpus/map_document_fuzz
#include <cmath>
#include <cstdint>
#include <string_view>

#include "core/GameConfig.h"
#include "engine/Engine.h"
#include "fuzz/FuzzSupport.h"
#include "maps/CurrentMapData.h"
#include "world/OmbricDustMgr.h"

using fuzz::Check;

namespace {

bool IsSane(engine::Vec3 v) {
    for (float c : {v.x, v.y, v.z})
        if (!std::isfinite(c) || std::fabs(c) > CurrentMapData::MAX_ABS_COORDINATE) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OmbricDustMgr& dust = fuzz::Game();
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    CurrentMapData doc;
    const CurrentMapData::ParseResult result = CurrentMapData::Parse(text, doc);
    Check(result.isValid || doc.listElement.empty());
    Check(doc.listElement.size() <= CurrentMapData::MAX_RECORDS);
    for (const BaseDotElementData& r : doc.listElement) {
        Check(GameConfig::IsValid(r.elementType));
        Check(IsSane(r.position) && IsSane(r.rotation));
    }
    // What was read writes back to a document that reads the same.
    CurrentMapData again;
    Check(CurrentMapData::Parse(doc.ToJson(), again).isValid);
    Check(again.listElement.size() == doc.listElement.size());

    // Rebuild it in the world, let it take a physics step, and clear it away again.
    const int created = dust.RebuildWorld(doc.listElement);
    Check(created >= 0 && static_cast<size_t>(created) <= doc.listElement.size());
    engine::Engine::Get().Tick(1.0f / 60.0f);
    dust.ClearAll();
    Check(dust.registry().listObject().empty());
    Check(dust.registry().cnt_dot_element() == 0 && dust.registry().cnt_spark_element() == 0);
    return 0;
}
