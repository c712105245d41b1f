/*
 * Holds the tag vocabulary as compile-time constants, so behaviours compare against a constant
 * instead of repeating a literal. The constant's name matters only to code; the quoted text is
 * what a template has to carry, and the two differ in case or spelling in places. Each tag is
 * written twice, as a constant and in ALL, whose size is fixed at 38: one entry more fails to
 * compile, while a size larger than the list leaves empty texts at its end.
 */
#pragma once
// The tag texts that templates carry and behaviours compare. Comparison is exact and
// case-sensitive: "bodyPart" matches only "bodyPart".
#include <array>
#include <string_view>

// No instance is needed: the members are static constexpr and so implicitly inline, which lets
// many source files include this header.
class Tags {
public:
    // The only text here that starts with a capital; "shield" would not match.
    static constexpr std::string_view Shield = "Shield";
    static constexpr std::string_view Tag_Boundary = "boundary";
    static constexpr std::string_view ElementTag_Water = "water";
    // Lava and inferno fire carry this tag too, so a match does not prove that the object has a
    // FireElement.
    static constexpr std::string_view ElementTag_Fire = "fire";
    static constexpr std::string_view ElementTag_Stone = "stone";
    static constexpr std::string_view ElementTag_vapor = "vapor";
    static constexpr std::string_view ElementTag_human = "human";
    // Acid returns an object with this tag to the pool when they touch.
    static constexpr std::string_view ElementTag_ash = "ash";
    static constexpr std::string_view ElementTag_ladybug = "ladybug";
    // Sets off gunpowder on contact, as the fire and thunder tags do.
    static constexpr std::string_view ElementTag_spark = "spark";
    static constexpr std::string_view ElementTag_dinosaur = "dinosaur";
    static constexpr std::string_view ElementTag_tree = "tree";
    static constexpr std::string_view ElementTag_goldfish = "goldfish";
    static constexpr std::string_view ElementTag_petFood = "petfood";
    static constexpr std::string_view ElementTag_Acid = "acid";
    static constexpr std::string_view ElementTag_Toxic = "toxic";
    static constexpr std::string_view ElementTag_Thunder = "thunder";
    // Acid looks for this tag on the object it hit, then for "wood" on the touched collider's own
    // object, so a single tile goes.
    static constexpr std::string_view ElementTag_Liana = "liana";
    static constexpr std::string_view ElementTag_Wood = "wood";
    static constexpr std::string_view ElementTag_Tiger = "tiger";
    static constexpr std::string_view ElementTag_Virus = "virus";
    static constexpr std::string_view ElementTag_Soil = "soil";
    static constexpr std::string_view ElementTag_Ice = "ice";
    static constexpr std::string_view ElementTag_Bullet = "bullet";
    static constexpr std::string_view ElementTag_BlackHole = "blackhole";
    static constexpr std::string_view ElementTag_whiteHole = "whitehole";
    static constexpr std::string_view ElementTag_Titanium = "titanium";
    static constexpr std::string_view ElementTag_BodyPart = "bodyPart";
    static constexpr std::string_view ElementTag_Ant = "ant";
    static constexpr std::string_view ElementTag_IgnoreBlackHole = "ignoreblackhole";
    static constexpr std::string_view ElementTag_ThornWheel = "thornwheel";
    static constexpr std::string_view ElementTag_IgnoreBomb = "ignorebomb";
    // The text is shorter than the constant's name: templates carry "ignoredynamicrb".
    static constexpr std::string_view ElementTag_IgnoreDynamicRigibody = "ignoredynamicrb";
    static constexpr std::string_view Debris = "debris";
    static constexpr std::string_view Ground = "ground";
    static constexpr std::string_view Car = "car";
    static constexpr std::string_view Animal = "animal";
    static constexpr std::string_view Cube = "cube";

    // Every tag above, for checking templates against the vocabulary.
    static constexpr std::array<std::string_view, 38> ALL = {
        Shield,
        Tag_Boundary,
        ElementTag_Water,
        ElementTag_Fire,
        ElementTag_Stone,
        ElementTag_vapor,
        ElementTag_human,
        ElementTag_ash,
        ElementTag_ladybug,
        ElementTag_spark,
        ElementTag_dinosaur,
        ElementTag_tree,
        ElementTag_goldfish,
        ElementTag_petFood,
        ElementTag_Acid,
        ElementTag_Toxic,
        ElementTag_Thunder,
        ElementTag_Liana,
        ElementTag_Wood,
        ElementTag_Tiger,
        ElementTag_Virus,
        ElementTag_Soil,
        ElementTag_Ice,
        ElementTag_Bullet,
        ElementTag_BlackHole,
        ElementTag_whiteHole,
        ElementTag_Titanium,
        ElementTag_BodyPart,
        ElementTag_Ant,
        ElementTag_IgnoreBlackHole,
        ElementTag_ThornWheel,
        ElementTag_IgnoreBomb,
        ElementTag_IgnoreDynamicRigibody,
        Debris,
        Ground,
        Car,
        Animal,
        Cube,
    };
};
