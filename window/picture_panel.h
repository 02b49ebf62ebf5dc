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

    // Draws the border and the picture `zoom` times their size, for a
    // window laid out again at a desktop's new scale; the keys' places
    // start inside the wider border.
    void SetZoom(double zoom);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPicture();
    void PaintBevel(const QPalette& bevel);

    // Decoded at the first paint in a light scheme, and only in the
    // rendering that suits the scale of the screen it is painted on.
    QPixmap m_Picture;
    double m_Zoom = 1;
};
