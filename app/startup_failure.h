#pragma once

// Made around the application object, the calls hold Qt's messages back in
// between. Where Qt gives up starting (a fatal message, which would abort),
// the program ends with status 1 and one line on stderr instead: what Qt said
// on the way, and what to set. After, the held messages are passed on as Qt
// would have printed them.
void HoldQtMessages();
void PassOnQtMessages();

// Ends the program with one line where QT_SCALE_FACTOR is set to anything
// but a factor from 0.1 to 10. Qt 6.4 takes any number: at 0 or a tiny one
// it shows no window and runs on, at a negative one it can crash, at a huge
// one it makes a window no screen holds; what is no number, it ignores.
void RefuseUnusableScaleFactor();
