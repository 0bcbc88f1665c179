// The scene author's warning before a full rail ends the game: the barrier across the
// rail's empty entry, with its two lines of words, and the next-order counter's danger
// look, handed to the RailWarning that shows them.
#pragma once

namespace fs {

class GameObject;
class PlateManager;

// railObj carries the plate manager; labels holds the counters (BuildCounterIcons first).
void BuildRailWarning(GameObject& railObj, GameObject& labels, PlateManager& rail);

} // namespace fs
