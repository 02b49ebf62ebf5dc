// A fixed-size window with a bordered label and nineteen push buttons at the
// calculator's places, and nothing else: no engine, no icon, no picture, no
// font. A click writes the count of clicks into the label, the least a key
// can do that the readout shows. Whatever the calculator costs above this is
// its own.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include <array>

namespace {

struct Key {
    const char* caption;
    int left, top, width, height;  // pixels, in the window
};

// The calculator's keys, its keypad panel's offset (16,48) plus a 2 px border
// folded in, since the floor has no panel.
constexpr int PadLeft = 18;
constexpr int PadTop = 50;
constexpr std::array<Key, 19> Keys{{
    {"7", PadLeft + 16, PadTop + 24, 40, 32},
    {"8", PadLeft + 64, PadTop + 24, 40, 32},
    {"9", PadLeft + 112, PadTop + 24, 40, 32},
    {"4", PadLeft + 16, PadTop + 64, 40, 32},
    {"5", PadLeft + 64, PadTop + 64, 40, 32},
    {"6", PadLeft + 112, PadTop + 64, 40, 32},
    {"1", PadLeft + 16, PadTop + 104, 40, 32},
    {"2", PadLeft + 64, PadTop + 104, 40, 32},
    {"3", PadLeft + 112, PadTop + 104, 40, 32},
    {"0", PadLeft + 16, PadTop + 144, 88, 32},
    {".", PadLeft + 112, PadTop + 144, 40, 32},
    {"C", 248, 72, 40, 32},
    {"CE", 248, 112, 40, 32},
    {"-", 200, 112, 40, 32},
    {"X", 200, 72, 40, 32},
    {"/", 200, 152, 40, 32},
    {"%", 248, 152, 40, 32},
    {"+", 200, 192, 40, 32},
    {"=", 248, 192, 40, 32},
}};

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle("Floor");
    window.setFixedSize(305, 261);

    auto* readout = new QLabel("0.", &window);
    readout->setGeometry(16, 16, 272, 25);
    readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout->setAutoFillBackground(true);
    QPalette palette = readout->palette();
    palette.setColor(QPalette::Window, Qt::white);
    readout->setPalette(palette);

    int clicks = 0;
    for (const Key& key : Keys) {
        auto* button = new QPushButton(key.caption, &window);
        button->setGeometry(key.left, key.top, key.width, key.height);
        QObject::connect(button, &QPushButton::clicked, readout,
                         [readout, &clicks] { readout->setText(QString::number(++clicks)); });
    }

    window.show();
    return app.exec();
}
