#pragma once

#include "calculator_engine.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QMessageBox;
class QPushButton;
class PicturePanel;
class ReadoutLabel;
class NumberWords;
class ResultAnnouncement;
struct ControlSpec;
enum class Heard : std::uint8_t;

// The program's only window: the readout, the keys and the engine's
// warnings (a division by zero, a number too large). It owns the engine; a click makes one engine call and the readout
// then shows the engine's text.
class Calculator : public QWidget {
    Q_OBJECT

public:
    // The decimal separator of the user's locale as the desktop sets it
    // (LC_ALL, then LC_NUMERIC, then LANG), read afresh at every key.
    static std::string SystemDecimalSeparator();

    explicit Calculator(CalculatorEngine::SeparatorSource decimalSeparator = SystemDecimalSeparator,
                        QWidget* parent = nullptr);
    ~Calculator() override;

    // Lays the window out again to be drawn at `scale` screen pixels to
    // each of its own (2 at 200 %), for a desktop whose scale changed since
    // it opened: where Qt draws it at another scale, places, sizes, the
    // font and the backdrop's rendering are zoomed by what Qt's scale
    // leaves to make up.
    void DrawAtScale(double scale);

    // Drawn in the high-contrast scheme whatever the palette, for a
    // desktop that names a high-contrast theme, or no longer.
    void SetHighContrastTheme(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* Build(const ControlSpec& control);
    void Place(const ControlSpec& control, QWidget& widget) const;
    void Relayout();
    QPushButton* MakeKey(const ControlSpec& control, QWidget* container);
    void Click(const ControlSpec& control, const QPushButton& key);
    void ShowReadout();
    void NameDecimalKey();
    void AnnounceReadout(Heard heard);
    void ShowWarning(const std::string& message, const std::string& title);

    CalculatorEngine m_Engine;
    PicturePanel* m_Picture1 = nullptr;
    ReadoutLabel* m_Readout = nullptr;
    ResultAnnouncement* m_Announcement = nullptr;
    // How numbers are said, made at the first answer a screen reader hears.
    std::unique_ptr<NumberWords> m_NumberWords;
    QPushButton* m_DecimalKey = nullptr;
    // The table's name for the decimal key, the one for a full stop, and
    // the separator the key is named for now.
    QString m_PointKeyName;
    std::string m_NamedSeparator = ".";
    // Made on the first warning, so start-up builds nothing it may not need.
    QMessageBox* m_Warning = nullptr;
    // What the readout was last given, to skip keys that leave it as it is.
    std::string m_ShownReadout;
    bool m_IconSet = false;
    // Each control's widget, in the table's order.
    std::vector<QWidget*> m_Widgets;
    // The scale the desktop asked for since the window opened (none yet),
    // the zoom on Qt's that makes it up, and Qt's when it was laid out.
    double m_Scale = 0;
    double m_Zoom = 1;
    double m_LaidOutRatio = 0;
};
