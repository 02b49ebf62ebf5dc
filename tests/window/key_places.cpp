// Prints the window's size and where each key and the readout sit, for the
// test scripts that drive the real program: one control a line, its caption
// ("readout" for the readout), then left, top, width and height in pixels of
// the window's client area, then its place in the tab order ("-" for the
// readout, which is no stop) and what a screen reader calls it, which may be
// more than one word. The first line is the window's own size, named
// "window". The benchmarks click where this says, too.

#include "keys.h"

#include <iostream>
#include <string>

int main()
{
    using namespace test_keys;
    std::cout << "window 0 0 " << Pixels(ClientWidth) << ' ' << Pixels(ClientHeight) << '\n';
    for (const Control& control : Controls) {
        if (control.ObjectName == Picture1.ObjectName)
            continue;
        const Place place = InWindow(control);
        std::cout << (control.ObjectName == Readout.ObjectName ? "readout" : control.Caption) << ' ' << place.Left
                  << ' ' << place.Top << ' ' << place.Width << ' ' << place.Height << ' '
                  << (control.ObjectName == Readout.ObjectName ? "-" : std::to_string(TabPlace(control))) << ' '
                  << control.Accessible << '\n';
    }
}
