#pragma once
// Runs every live tween once per frame.
namespace engine {

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    static TweenManager& Get();
    void Update(float dt, float unscaledDt);

private:
    TweenManager* previous_ = nullptr;
};

}  // namespace engine
