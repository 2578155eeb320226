#include "platform/render/gl/context.h"

#include <string>

#include <SDL.h>

#include "platform/core/error.h"

void gl::RequestAttributes() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr bits :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(bits, 8);
    }
    // Opaque ground marks it first, so that what lies behind is not drawn at all.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

void gl::EnsureContext() {
    if (SDL_GL_GetCurrentContext()) return;
    // It holds nothing of the app's and stays until the process ends: loading the driver is slow,
    // and unloading it strands the driver's memory.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_VideoInit("offscreen") == 0) {
        RequestAttributes();
        SDL_Window* window =
            SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        if (window && SDL_GL_CreateContext(window)) return;
    }
    throw Error(std::string("Cannot draw without OpenGL ES 3: ") + SDL_GetError());
}
