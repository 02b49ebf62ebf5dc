#include "spoken_number.h"

#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <QRegularExpression>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace {

enum class Wording : std::uint8_t {
    // Words from the language's spell-out rules.
    Words,
    // The digits as they are, for the voice's own number rules.
    Digits,
};

// The form each language gets, chosen by what Debian's voice, espeak-ng
// 1.51, says for 10^3, 10^6, 10^7, 10^9, 10^12 and a 15-digit number
// written both ways (espeak-ng -x, against num2words' reading):
// - English: the digits. The voice says every one right, with "and" where
//   the spell-out rules leave it out.
// - Japanese: words, in kana. The digits go wrong from 10^12 on (千十億 for
//   一兆) and at 15 digits; the voice reads no kanji at all.
// - Chinese: words, in hanzi. The digits go wrong from 10^6 (一万); the
//   default "cmn" voice misreads hanzi as English letters, "cmn-latn-pinyin"
//   reads them right.
// - Every other language: words. The voice reads 15 digits as groups with a
//   decimal point's or a thousand's name between them in all of them, and
//   goes wrong already at: Czech 10^7 ("deset tisíc"), Russian and Ukrainian
//   10^6 ("один тысяча"), Swedish 10^9 ("biljon"), Spanish 10^9 ("uno mil
//   millones"), Turkish 10^12 ("bin milyar"); Arabic, German, French,
//   Italian, Korean, Dutch, Polish and Portuguese only at 15 digits.
// A language not listed keeps the digits, as a voice says them.
constexpr std::array<std::pair<std::string_view, Wording>, 18> Forms{{
    {"en", Wording::Digits},   {"ar", Wording::Words},    {"cs", Wording::Words}, {"de", Wording::Words},
    {"es", Wording::Words},    {"fr", Wording::Words},    {"it", Wording::Words}, {"ja", Wording::Words},
    {"ko", Wording::Words},    {"nl", Wording::Words},    {"pl", Wording::Words}, {"pt_BR", Wording::Words},
    {"pt_PT", Wording::Words}, {"ru", Wording::Words},    {"sv", Wording::Words}, {"tr", Wording::Words},
    {"uk", Wording::Words},    {"zh_CN", Wording::Words},
}};

Wording FormOf(const QString& language)
{
    for (const auto& [name, form] : Forms) {
        if (language == QLatin1String(name.data(), static_cast<qsizetype>(name.size())))
            return form;
    }
    return Wording::Digits;
}

// ICU writes Japanese numbers in kanji, which espeak-ng's Japanese voice
// does not read; its kana it does. The sound changes of the counting words
// come first, the single characters after.
QString KanjiToKana(const QString& kanji)
{
    static const std::array<std::pair<const char16_t*, const char16_t*>, 29> Readings{{
        {u"三百", u"さんびゃく"}, {u"六百", u"ろっぴゃく"}, {u"八百", u"はっぴゃく"}, {u"三千", u"さんぜん"},
        {u"八千", u"はっせん"},   {u"一兆", u"いっちょう"}, {u"八兆", u"はっちょう"}, {u"十兆", u"じゅっちょう"},
        {u"一京", u"いっけい"},   {u"八京", u"はっけい"},   {u"十京", u"じゅっけい"}, {u"〇", u"ぜろ"},
        {u"零", u"ぜろ"},         {u"一", u"いち"},         {u"二", u"に"},           {u"三", u"さん"},
        {u"四", u"よん"},         {u"五", u"ご"},           {u"六", u"ろく"},         {u"七", u"なな"},
        {u"八", u"はち"},         {u"九", u"きゅう"},       {u"十", u"じゅう"},       {u"百", u"ひゃく"},
        {u"千", u"せん"},         {u"万", u"まん"},         {u"億", u"おく"},         {u"兆", u"ちょう"},
        {u"京", u"けい"},
    }};
    QString kana = kanji;
    for (const auto& [from, to] : Readings)
        kana.replace(QString::fromUtf16(from), QString::fromUtf16(to));
    return kana;
}

// Where ICU's rules, checked against num2words and the languages' own
// usage, say another number than the one meant, or say it wrongly enough
// to trip a listener.
// - Ukrainian: "більйон" for 10^12. Ukraine counts on the short scale,
//   мільйон, мільярд, трильйон, as Russian does; a listener hears більйон
//   as "billion", 10^9.
// - Czech: "jeden tisíc" and "jedna miliarda" where a number begins with
//   them, said "tisíc" and "miliarda"; the wrong gender of "one" before
//   "tisíc" and "miliarda" elsewhere ("jedna tisíc", "jeden miliarda").
// - Arabic: the singular after three to ten millions, milliards and
//   trillions ("عشرة مليون"), where the language counts in the plural, as
//   the rules already do for thousands ("ثلاثة آلاف"); hundreds as two
//   words ("أربعة مائة" for أربعمائة); إثنا for اثنا, and ترليون for تريليون,
//   each of which the voice says otherwise.
// - Portuguese (Portugal): "um mil milhões" for 10^9, said "mil milhões".
QString Corrected(const QString& language, QString words)
{
    if (language == QLatin1String("ar")) {
        words.replace(QStringLiteral("ترليون"), QStringLiteral("تريليون"));
        words.replace(QStringLiteral("إثن"), QStringLiteral("اثن"));
        static const std::array<const char16_t*, 7> Hundreds{u"ثلاث", u"أربع", u"خمس", u"ست", u"سبع", u"ثمان", u"تسع"};
        for (const char16_t* digit : Hundreds) {
            const QString unit = QString::fromUtf16(digit);
            words.replace(unit + (unit == QStringLiteral("ثمان") ? QStringLiteral("ية") : QStringLiteral("ة"))
                              + QStringLiteral(" مائة"),
                          unit + QStringLiteral("مائة"));
        }
        static const QRegularExpression fewMillions(
            QStringLiteral("(^|\\s|و)(ثلاثة|أربعة|خمسة|ستة|سبعة|ثمانية|تسعة|عشرة) (مليون|مليار|تريليون)(?=\\s|$)"));
        QString plural;
        qsizetype from = 0;
        for (QRegularExpressionMatchIterator it = fewMillions.globalMatch(words); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString unit = match.captured(3);
            plural += QStringView(words).sliced(from, match.capturedStart(3) - from);
            plural += unit == QStringLiteral("مليون") ? QStringLiteral("ملايين") : unit + QStringLiteral("ات");
            from = match.capturedEnd(3);
        }
        plural += QStringView(words).sliced(from);
        words = plural;
    }
    if (language == QLatin1String("pt_PT") && words.startsWith(QStringLiteral("um mil milhões")))
        words.remove(0, 3);
    if (language == QLatin1String("uk"))
        words.replace(QStringLiteral("більйон"), QStringLiteral("трильйон"));
    if (language == QLatin1String("cs")) {
        words.replace(QStringLiteral("jedna tisíc"), QStringLiteral("jeden tisíc"));
        words.replace(QStringLiteral("jeden miliarda"), QStringLiteral("jedna miliarda"));
        // One word after the "one": a round thousand, million, milliard.
        const qsizetype space = words.indexOf(QLatin1Char(' '));
        if ((words.startsWith(QStringLiteral("jeden ")) || words.startsWith(QStringLiteral("jedna ")))
            && words.indexOf(QLatin1Char(' '), space + 1) < 0)
            words.remove(0, space + 1);
    }
    return words;
}

}  // namespace

struct NumberWords::Rules {
    Wording form = Wording::Digits;
    QString language;
    bool kana = false;
    // Chinese: ICU says 兆 for 10^12, which in mainland usage is also 10^6;
    // 10^12 is 万亿, and numbers above it count 亿 in 万.
    bool tenThousandHundredMillions = false;
    std::unique_ptr<icu::RuleBasedNumberFormat> spellOut;
    // The groups of a long number, each said once and then kept: a hundred
    // thousand typed digits are 33,334 of them.
    mutable std::array<std::optional<QString>, 1000> groups;

    QString Said(std::int64_t number) const
    {
        if (!spellOut)
            return QString::number(number);
        constexpr std::int64_t HundredMillion = 100'000'000;
        if (tenThousandHundredMillions && number >= HundredMillion * 10'000) {
            const std::int64_t low = number % HundredMillion;
            QString words = Said(number / HundredMillion) + QStringLiteral("亿");
            // A gap below the 亿 is said as 零, as in 一万亿零五.
            if (low > 0)
                words += (low < HundredMillion / 10 ? QStringLiteral("零") : QString()) + Said(low);
            return words;
        }
        icu::UnicodeString text;
        spellOut->format(number, text);
        QString words = QString::fromUtf16(text.getBuffer(), text.length());
        // The rules mark where a long word may break with soft hyphens
        // (Swedish, German, Dutch, Italian); the voice stops at each.
        words.remove(QChar(0x00AD));
        // Ukrainian's apostrophe, written U+02BC, splits a word for the
        // voice; U+2019 it reads as part of it.
        words.replace(QChar(0x02BC), QChar(0x2019));
        words = Corrected(language, words);
        return kana ? KanjiToKana(words) : words;
    }
};

NumberWords::NumberWords(const QString& language)
    : m_Rules(std::make_unique<Rules>())
{
    m_Rules->form = FormOf(language);
    m_Rules->language = language;
    m_Rules->kana = language == QLatin1String("ja");
    m_Rules->tenThousandHundredMillions = language == QLatin1String("zh_CN");
    if (m_Rules->form != Wording::Words)
        return;
    UErrorCode status = U_ZERO_ERROR;
    auto rules = std::make_unique<icu::RuleBasedNumberFormat>(icu::URBNF_SPELLOUT,
                                                                icu::Locale(language.toLatin1().constData()), status);
    // Without the rules, the voice's own reading of the digits.
    if (U_SUCCESS(status))
        m_Rules->spellOut = std::move(rules);
    else
        m_Rules->form = Wording::Digits;
}

NumberWords::~NumberWords() = default;

const char* NumberWords::Form() const
{
    return m_Rules->form == Wording::Words ? "words" : "digits";
}

QString NumberWords::Whole(QStringView digits) const
{
    qsizetype first = 0;
    while (first + 1 < digits.size() && digits[first] == QLatin1Char('0'))
        ++first;
    digits = digits.sliced(first);
    const auto value = [](QStringView part) {
        std::int64_t number = 0;
        for (QChar digit : part)
            number = number * 10 + (digit.unicode() - '0');
        return number;
    };
    if (digits.size() <= 15)
        return m_Rules->form == Wording::Digits ? digits.toString() : m_Rules->Said(value(digits));

    QString spoken;
    spoken.reserve(digits.size() * (m_Rules->form == Wording::Digits ? 2 : 12));
    const auto group = [this](std::int64_t number) -> const QString& {
        std::optional<QString>& kept = m_Rules->groups.at(static_cast<std::size_t>(number));
        if (!kept)
            kept = m_Rules->form == Wording::Digits ? QString::number(number) : m_Rules->Said(number);
        return *kept;
    };
    qsizetype at = 0;
    for (qsizetype size = digits.size() % 3 == 0 ? 3 : digits.size() % 3; at < digits.size(); at += size, size = 3) {
        if (at > 0)
            spoken += QLatin1Char(' ');
        QStringView part = digits.sliced(at, size);
        // A group's leading zeros are said, so that "1 005" is not heard as
        // "1 5".
        while (part.size() > 1 && part.front() == QLatin1Char('0')) {
            spoken += group(0);
            spoken += QLatin1Char(' ');
            part = part.sliced(1);
        }
        spoken += group(value(part));
    }
    return spoken;
}
