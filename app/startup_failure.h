#pragma once

// Made around the application object, the calls hold Qt's messages back in
// between. Where Qt gives up starting (a fatal message, which would abort),
// the program ends with status 1 and one line on stderr instead: the causes
// Qt gave on the way, and what to set. Otherwise the held messages are passed
// on afterwards as Qt would have printed them.
void HoldQtMessages();
void PassOnQtMessages();

// Qt 6.4 takes any number for QT_SCALE_FACTOR: at 0 it shows no window and
// runs on, at a negative one it can crash, at a huge one it makes a window
// no screen holds; what is no number, it ignores. Anything but a factor from
// 0.1 to 10 ends the program with one line instead.
void RefuseUnusableScaleFactor();
