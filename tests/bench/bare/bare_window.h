#pragma once

struct SDL_Window;

/// An SDL window of 1280x720 with a current GLES context, and nothing of Tumo's: what starting
/// and memory are compared with. A headless app draws into it when it is asked to draw.
class BareWindow final {
public:
    /// Throws std::runtime_error where there is no display.
    BareWindow();
    ~BareWindow();
    BareWindow(const BareWindow&) = delete;
    BareWindow& operator=(const BareWindow&) = delete;

    /// Returns when the picture is there.
    void Show();

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

/// Of this process, now.
double ResidentMegabytes();
/// The most that it has ever been, as the kernel counts it.
double PeakResidentMegabytes();
