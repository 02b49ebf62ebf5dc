#pragma once

#include <QString>
#include <QStringView>

#include <memory>

// A number's whole part as a screen reader's voice is to say it in one
// language. Left to its own rules the voice misreads large numbers in most
// of the program's languages (Debian's espeak-ng says "один тысяча" for a
// Ukrainian 1000000000, reads a Spanish 123456789012345 as digit groups with
// "punto" between them, a Swedish 1000000000 as "biljon"), so the program
// hands it words for the number where it would misread digits, from the
// language's spell-out rules in ICU, and the digits where it reads them
// right. Which form each language gets, and why, is in spoken_number.cpp.
class NumberWords {
public:
    // `language` as the translations name it: "de", "pt_BR", "zh_CN".
    explicit NumberWords(const QString& language);
    ~NumberWords();
    NumberWords(const NumberWords&) = delete;
    NumberWords& operator=(const NumberWords&) = delete;

    // `digits`, only ASCII digits, as heard. Up to fifteen digits, the most
    // a double holds exactly, it is said as one number; a longer one, only
    // ever typed, in groups of three as thousands are
    // grouped ("1234567890123456" as "1 234 567 890 123 456"), each said as
    // a number of its own: no language's rules reach that far, and groups
    // are what a listener can follow.
    QString Whole(QStringView digits) const;

    // The language's form, for the tests' reports: "words" or "digits".
    const char* Form() const;

private:
    struct Rules;
    std::unique_ptr<Rules> m_Rules;
};
