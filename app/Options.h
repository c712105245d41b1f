#pragma once
// Command-line options of the ombric executable.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    bool demo = false;
    bool help = false;
    bool printCatalog = false;  // print the catalog as JSON and exit
    bool verbose = false;       // routine information lines too, not only warnings and errors
    bool drawEveryFrame = false;  // headless: draw each frame as a window would, not only when read
    uint64_t seed = 1;
    std::string dataDir;
    std::string resources;  // the game's templates, screens and pictures; empty: the built-in folder
    int width = 720, height = 1280;
    std::string script;
    int frames = -1;  // headless: frames to run when there is no script (-1: until the script ends)
    std::string screenshot;
};

// Parses argv; on a bad option returns nullopt and fills `error`.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);
const char* UsageText();
