#pragma once

#include <QLabel>
#include <QString>

class QAction;

// The readout: one line that never wraps or grows. A number wider than the
// label loses its beginning behind a leading ellipsis, so the digits being
// typed stay in sight; the whole number is in the tooltip, in what a screen
// reader hears, and in "Copy" on the right-click menu.
class ReadoutLabel : public QLabel {
public:
    explicit ReadoutLabel(QWidget* parent = nullptr);

    void SetReadout(const QString& readout);
    const QString& Readout() const { return m_Readout; }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString m_Readout;
    // Whether the label shows less than the whole readout.
    bool m_Cut = false;
    QAction* m_Copy;
};
