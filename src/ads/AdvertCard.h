// The desktop's advert: a full-screen card of our own ("Thanks for playing"), never
// anything from outside. DesktopAdvertCard builds it hidden when the SDK starts; Show puts
// it over every screen, and a click or tap anywhere, or the back key, takes it away.
//
//   Ref<AdvertCard> card = AdvertCard::Build(world);   // hidden, kept across scenes
//   card->Show();
//
// It is built in the first scene, before the game's screens, so it hears the back key
// before any of them does (behaviours run in creation order): the key that closes the
// card never also pauses or quits the game beneath.
#pragma once

#include "engine/Behaviour.h"
#include "engine/UI.h"

namespace fs {

class AdvertCard : public Behaviour {
public:
    static constexpr const char* kTag = "AdvertCard";
    // The name of the full-screen button that closes the card.
    static constexpr const char* kCloseButton = "CloseAdvert";

    Ref<UIText> title;
    Ref<UIText> note;
    Ref<UIText> hint;

    // A hidden card: a root object that survives scene changes.
    static AdvertCard& Build(World& world);

    bool shown() const { return gameObject().activeSelf(); }
    void Show();
    void Close();
    void Update() override;
};

} // namespace fs
