// Around the page's SDL backend: what the page tells that SDL does not. The page going
// hidden (a tab switch, a locked phone) reaches the game as focus loss does on the desktop,
// the browser's back gesture as the back key.
//
//   auto backend = std::make_unique<WebPageBackend>(std::move(sdl));
#pragma once

#include "engine/BackendDecorator.h"

namespace fs {

class WebPageBackend : public BackendDecorator {
public:
    using BackendDecorator::BackendDecorator;
    void CollectInput(InputFrame& frame) override;

    // Installs the page's link opener: a new page for an address, and for the desktop's
    // way of sharing (a mail draft with no addressee) the browser's share sheet where it
    // has one.
    static void ServeLinks();
};

} // namespace fs
