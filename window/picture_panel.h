#pragma once

#include <QFrame>
#include <QPixmap>

// The panel behind the keypad: a fixed 3D border and, inside it, a
// decorative picture at its natural size from the top-left corner, cut off
// at the right and bottom edges. In a dark or high-contrast scheme the
// picture gives way to the window's colour, and the border to one that
// stands out from it.
class PicturePanel : public QFrame {
public:
    explicit PicturePanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPicture();

    // Decoded at the first paint in a light scheme, and only in the
    // rendering that suits the scale of the screen it is painted on.
    QPixmap m_Picture;
};
