/*
 * Opens a plain SDL window with a GLES 3.0 context, and reads the process's memory use from /proc.
 * The constructor makes window and context in turn, and Show puts a drawn picture on the screen.
 */
#include "tests/bench/bare/bare_window.h"

#include <fstream>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <unistd.h>

BareWindow::BareWindow() {
    // Otherwise SDL would catch SIGINT and SIGTERM and turn them into quit events, which nothing
    // here polls for.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        // SDL reads these attributes when it creates the window, so they must be set before that.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr bits :
             {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
            SDL_GL_SetAttribute(bits, 8);
        }
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
        window_ = SDL_CreateWindow("Bare window", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    }
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // A failure of any step above ends up here, because the later steps are skipped and context_
    // stays null.
    if (!context_) throw std::runtime_error(std::string("No window: ") + SDL_GetError());
    // Swaps do not wait for the display's refresh.
    SDL_GL_SetSwapInterval(0);
}

BareWindow::~BareWindow() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void BareWindow::Show() {
    SDL_GL_SwapWindow(window_);
    glFinish();
}

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    // From "VmHWM:   20480 kB" the number is parsed up to the unit and gives 20.
    for (std::string line; std::getline(status, line);) {
        // In kB.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    throw std::runtime_error("The kernel tells no peak of resident memory");
}

double ResidentMegabytes() {
    double mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / (1024 * 1024);
}
