#pragma once
// A liana of the self-renewing kind: its own tiles and leaves, and when its tiles are gone it grows
// back at its root timeAutoRespawn seconds later (not after it was erased or cleared).
#include "plants/LianaElement.h"

class LianaAutoRespawnElement : public LianaElement {
public:
    float timeAutoRespawn = 3;

protected:
    PrefabName bodyPrefab() const override { return PrefabName::BodyLianaAutoRespawn; }
    PrefabName leafPrefab() const override { return PrefabName::LeafLianaAutoRespawn; }
    void OnDiedOfTiles() override;
};
