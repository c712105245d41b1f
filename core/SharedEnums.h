#pragma once
// Small enumerations shared across the game. All are 32-bit; the numbers are fixed because
// layout data and saved records refer to them.
#include <cstdint>

// Toolbar category of an item.
enum class ObjectType : int32_t {
    None = 0,
    Human = 1,
    Plant = 2,
    GunWeapon = 3,
    Animal = 4,
    NaturalElement = 5,
    Explosives = 6,
    Metal = 7,
    Special = 8,
    Tool = 9,
    HardWeapon = 10,
};

// Painting modes.
enum class SpawnType : int32_t {
    SpawnHuman = 0,     // one humanoid per touch
    SpawnPlatform = 1,  // fixed tiles on the tile grid while the finger moves
    SpawnElement = 2,   // loose material on the tile grid while the finger moves
    SpawnSeed = 3,      // one whole object per touch
    Eraser = 4,
};

// Neighbouring grid cells (offsets in GameConfig::dictIndexArounds).
enum class AroundType : int32_t {
    Left = 0,
    Right = 1,
    Top = 2,
    Down = 3,
    TopLeft = 4,
    TopRight = 5,
    DownLeft = 6,
    DownRight = 7,
};

enum class CharacterType : int32_t {
    Human = 0,
    Orc = 1,
    SnowLord = 2,
    Tomato = 3,
    Plastic = 4,
    WoodMan = 5,
    Metal = 6
};

enum class BodyType : int32_t {
    Head = 0,
    UpperBody = 1,
    MiddleBody = 2,
    LowerBody = 3,
    Arm = 4,
    Hand = 5,
    UpperLeg = 6,
    LowerLeg = 7,
    Foot = 8,
};

enum class ActionObjectType : int32_t {
    Active = 0,
    AutoAttack = 1,
    Freeze = 2,
    SetTeam = 3,
    Record = 4,
    CameraFollow = 5,
    Walk = 6,
    Sit = 7,
    Crawl = 8,
    Resize = 9,
    ChangeGravity = 10,
};

enum class SubstanceState : int32_t { Solid = 0, Liquid = 1, Gas = 2, Powder = 3, space = 4 };

enum class GravityDirection : int32_t {
    Left = 0,
    Right = 1,
    Up = 2,
    Down = 3,
    UpLeft = 4,
    UpRight = 5,
    DownLeft = 6,
    DownRight = 7,
};

enum class DirectionType : int32_t { Foward = 0, Back = 1, Up = 2, Down = 3, Right = 4, Left = 5 };

// One step of growth or shrinking (IResize).
enum class ChangeSizeType : int32_t { Maximize = 0, Minimize = 1 };

// The game mode in the shared run-time state. This game has one mode; 0, 1 and 3 belong to other
// modes and are never set (0 is only the value before gameplay first opens).
enum class GameMode : int32_t { Kelbrin = 2 };

// Why the application last went to the background.
enum class CauseLeaveGame : int32_t { None = 0, RateGame = 1, ShowAds = 2 };
