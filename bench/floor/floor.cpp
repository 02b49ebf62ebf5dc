// A fixed-size window with a bordered label and a push button at each of
// the calculator's key places, and nothing else: no engine, no icon, no
// picture, no font. A click writes the count of clicks into the label, the
// least a key can do that the readout shows. Whatever the calculator costs
// above this is its own. The places are the tests' key list's, with the
// keypad panel's offset and bevel folded in, since the floor has no panel.

#include "keys.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

namespace {

QRect PixelRect(const test_keys::Control& control)
{
    const test_keys::Place place = test_keys::InWindow(control);
    return QRect(place.Left, place.Top, place.Width, place.Height);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle("Floor");
    window.setFixedSize(test_keys::Pixels(test_keys::ClientWidth), test_keys::Pixels(test_keys::ClientHeight));

    const std::string_view caption = test_keys::Readout.Caption;
    auto* readout = new QLabel(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), &window);
    readout->setGeometry(PixelRect(test_keys::Readout));
    readout->setFrameStyle(QFrame::Box | QFrame::Plain);
    readout->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    readout->setAutoFillBackground(true);
    QPalette palette = readout->palette();
    palette.setColor(QPalette::Window, Qt::white);
    readout->setPalette(palette);

    int clicks = 0;
    for (const test_keys::Control& key : test_keys::Keys) {
        auto* button = new QPushButton(
            QString::fromUtf8(key.Caption.data(), static_cast<qsizetype>(key.Caption.size())), &window);
        button->setGeometry(PixelRect(key));
        QObject::connect(button, &QPushButton::clicked, readout,
                         [readout, &clicks] { readout->setText(QString::number(++clicks)); });
    }

    window.show();
    return app.exec();
}
