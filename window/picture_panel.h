#pragma once

#include <QFrame>
#include <QPixmap>

// The panel behind the keypad: a fixed 3D border and, inside it, a
// decorative picture at its natural size from the top-left corner, cut off
// at the right and bottom edges.
class PicturePanel : public QFrame {
public:
    explicit PicturePanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Decoded at the first paint, and only in the rendering that suits the
    // scale of the screen it is painted on.
    QPixmap m_Picture;
};
