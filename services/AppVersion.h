#pragma once
// This build's version, as stores and the remote configuration see it.
struct AppVersion {
    static constexpr const char* VERSION_NAME = "1.0.5";
    static constexpr int VERSION_CODE = 5;
};
