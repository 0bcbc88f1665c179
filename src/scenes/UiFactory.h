// Small helpers the scene author uses to lay out screens: panels, labels, buttons.
// Positions and sizes are canvas units (1920 x 1080 reference, origin at the centre).
#pragma once

#include "engine/Event.h"
#include "engine/UI.h"
#include "engine/World.h"
#include "scenes/ButtonFeel.h"

#include <string>

namespace fs::ui {

GameObject& Canvas(World& world, const std::string& name, int sortOrder);
GameObject& Panel(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size,
                  Color color, const std::string& sprite = "");
// A card of the game's one look: a wooden frame, its paper face and a thin line inside,
// each at a fixed inset so the frame is as thick on a wide card as on a tall one. Returns
// the frame; put the card's contents beside it (after it, so they draw on top).
GameObject& Card(GameObject& parent, const std::string& name, Vector2 pos, Vector2 size,
                 float frame = 16);
// A modal screen: a dimmed backdrop over the whole canvas that takes every press, with an
// opaque card of the given size on it. Returns the backdrop; put the screen's contents and
// its behaviour on it, so showing or hiding it takes the backdrop along. Contents are placed
// from the card's centre at the canvas centre.
GameObject& ModalPanel(GameObject& parent, const std::string& name, Vector2 size);
UIText& Label(GameObject& parent, const std::string& name, const std::string& text, Vector2 pos,
              Vector2 size, float fontSize, Color color = {0.15f, 0.1f, 0.08f, 1});
// A label whose text comes from the language file.
UIText& TextLabel(GameObject& parent, const std::string& name, const std::string& key, Vector2 pos,
                  Vector2 size, float fontSize, Color color = {0.15f, 0.1f, 0.08f, 1});
// Keeps a widget placed at its reference position at the same distance from the window's
// edge or corner it lies by (anchor -1..1 per axis): a corner button stays in the corner in
// a portrait window and at any UI scale.
void KeepToEdge(GameObject& widget, Vector2 anchor);
UIButton& Button(GameObject& parent, const std::string& name, const std::string& key, Vector2 pos,
                 Vector2 size, const Delegate<>& onClick);

// Hover and pressed looks for a button built by hand: with a face, its "_hover" and
// "_pressed" pictures; without, a tint of whatever picture it shows.
ButtonFeel& Feel(GameObject& button, const std::string& face = "");

} // namespace fs::ui
