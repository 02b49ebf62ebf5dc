// Prints the window's size and where each key and the readout sit, for the
// smoke test, which clicks the real program there: one control a line,
// caption (or name), then left, top, width and height in pixels of the
// window's client area.

#include "keys.h"

#include <iostream>

int main()
{
    using namespace test_keys;
    // The keypad panel's bevel is two pixels at every style.
    constexpr int Bevel = 2;
    std::cout << "window 0 0 " << Pixels(ClientWidth) << ' ' << Pixels(ClientHeight) << '\n';
    for (const Control& control : Controls) {
        if (control.ObjectName == Picture1.ObjectName)
            continue;
        int left = Pixels(control.Left);
        int top = Pixels(control.Top);
        if (control.Container == Parent::Picture1) {
            left += Pixels(Picture1.Left) + Bevel;
            top += Pixels(Picture1.Top) + Bevel;
        }
        std::cout << (control.ObjectName == Readout.ObjectName ? "readout" : control.Caption) << ' ' << left << ' '
                  << top << ' ' << Pixels(control.Width) << ' ' << Pixels(control.Height) << '\n';
    }
}
