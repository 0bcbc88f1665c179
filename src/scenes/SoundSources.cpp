/*
 * Creates one root object with the GameSounds component and hangs a separate child with its own
 * AudioSource under it for each sound. The references are stored in the component's fields, and
 * nothing is played here. Mixer groups split the sources into effects, music and voices, so each
 * kind can be set apart from the others.
 */
#include "scenes/SoundSources.h"

#include "audio/GameSounds.h"
#include "engine/Audio.h"
#include "engine/World.h"

#include <array>
#include <string>

namespace fs {

namespace {

// By the value of FoodID, from TOMATO = 1 to BREAD = 15: the files in Sounds/Names/.
constexpr std::array<const char*, 16> kSpokenNames{
    nullptr,        "tomato", "potato", "mushroom", "cabbage",   "chicken_leg",
    "chicken_wing", "pork",   "beef",   "sausages", "meatballs", "egg",
    "cheese",       "fish",   "shrimp", "bread"};

// The volume belongs to this one source and is set apart from its mixer group; callers that leave
// it out get full volume.
Ref<AudioSource> Source(GameObject& owner, const std::string& name, const std::string& clip,
                        const char* group, float volume = 1.0f) {
    GameObject& o = owner.world().CreateObject(name, &owner);
    auto& s = o.AddComponent<AudioSource>();
    s.clip = clip;
    s.SetMixerGroup(group);
    s.SetVolume(volume);
    return Ref<AudioSource>(s);
}

} // namespace

GameObject& BuildGameSounds(World& world) {
    GameObject& obj = world.CreateObject("GameSounds");
    auto& sounds = obj.AddComponent<GameSounds>();
    // Names and files count from 1 but the list from 0: Fry1 with Sounds/fry_1 is fry[0].
    for (int i = 1; i <= 3; ++i)
        sounds.fry.push_back(Source(obj, "Fry" + std::to_string(i),
                                    "Sounds/fry_" + std::to_string(i), "Effects", 0.7f));
    sounds.newPlate = Source(obj, "NewPlate", "Sounds/new_plate", "Effects");
    sounds.gameOver = Source(obj, "GameOver", "Sounds/game_over", "Effects");
    sounds.trash = Source(obj, "Trash", "Sounds/trash", "Effects");
    sounds.plateDone = Source(obj, "PlateDone", "Sounds/plate_done", "Effects");
    sounds.hurryUp = Source(obj, "HurryUp", "Sounds/hurry_up", "Effects");
    sounds.railWarning = Source(obj, "RailWarning", "Sounds/rail_warning", "Effects");
    sounds.bgMusic = Source(obj, "BgMusic", "Sounds/music", "Music", 0.5f);
    sounds.bgMusic->loop = true;
    sounds.bgMusic->music = true;

    // Sized to match the table so that a FoodID indexes it directly: 9 gives Name_sausages. Slot 0
    // stays an empty reference, and the loop must start at 1 because the table's first name is
    // null and cannot be made into a string.
    sounds.foodNames.resize(kSpokenNames.size());
    for (std::size_t i = 1; i < kSpokenNames.size(); ++i)
        sounds.foodNames[i] = Source(obj, std::string("Name_") + kSpokenNames[i],
                                     std::string("Sounds/Names/") + kSpokenNames[i], "Voices");
    sounds.withWord = Source(obj, "WithWord", "Sounds/Names/with", "Voices");
    sounds.andWord = Source(obj, "AndWord", "Sounds/Names/and", "Voices");
    return obj;
}

} // namespace fs
