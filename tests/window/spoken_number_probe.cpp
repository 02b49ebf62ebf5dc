// Prints what the program hands a screen reader's voice for each readout
// given, one a line, in the language the desktop's variables choose, as the
// program itself chooses it; the first line names the form the language's
// whole parts are said in.
//
//   window_spoken_number_probe SEPARATOR READOUT...

#include "calculator_accessible.h"
#include "control_table.h"
#include "spoken_number.h"
#include "user_language.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    if (argc < 2)
        return 2;
    InstallUserLanguage();
    const NumberWords words(UserLanguage());
    const QString separator = QString::fromUtf8(argv[1]);
    std::printf("%s %s\n", qPrintable(UserLanguage()), words.Form());
    for (int i = 2; i < argc; ++i) {
        const QString readout = QString::fromUtf8(argv[i]);
        std::printf("%s\n", SpokenReadout(readout, separator, Heard::Readout, words).toUtf8().constData());
    }
    return 0;
}
