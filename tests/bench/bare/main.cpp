// Shows an empty picture in a bare window, and then prints its resident memory and its peak.

#include <iostream>

#include <GLES3/gl3.h>

#include "tests/bench/bare/bare_window.h"

int main() {
    BareWindow window;
    glClear(GL_COLOR_BUFFER_BIT);
    window.Show();
    std::cout << ResidentMegabytes() << " " << PeakResidentMegabytes() << std::endl;
}
