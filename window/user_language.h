#pragma once

#include <QString>

// Puts the calculator's own texts and Qt's (the message box's buttons, the
// context menu's layout direction) into the user's language: the first of
// the desktop's UI languages (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that
// a translation exists for, a regional one falling back to its language
// (de_AT to de). The program's own translations are built into it; Qt's
// are the system's. Call once, after the application object is made and
// before the window is. The decimal separator does not come from here: it
// follows the numeric locale alone.
void InstallUserLanguage();

// The language of the program's translation in use, as the translations
// name it ("de", "pt_BR"); "en" where the texts stayed English.
QString UserLanguage();
