#pragma once

#include <QFrame>
#include <QIcon>

// The panel behind the keypad: a fixed 3D border and, inside it, a
// decorative picture at its natural size from the top-left corner, cut off
// at the right and bottom edges.
class PicturePanel : public QFrame {
public:
    explicit PicturePanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Holds the plain and the double-size rendering; the one that suits the
    // screen's scale is picked at paint time, and nothing is decoded before
    // the first paint.
    QIcon m_Picture;
};
