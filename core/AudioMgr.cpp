/*
 * Tries to load the mixer text once and keeps only whether it worked.
 */
#include "core/AudioMgr.h"

#include "engine/Resources.h"

AudioMgr::AudioMgr(GameMgr& owner) : gameMgr(owner) {
    isMixerLoaded = engine::Resources::LoadText("MainMixed").has_value();
}
