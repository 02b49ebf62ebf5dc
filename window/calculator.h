#pragma once

#include "calculator_engine.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>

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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* Build(const ControlSpec& control);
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
};
