#pragma once

union SDL_Event;
struct SDL_Window;

namespace Engine {

/// Turns one event of the window into input or a request to quit. Private to the window.
void ForwardWindowEvent(SDL_Window& window, const SDL_Event& event);

}  // namespace Engine
