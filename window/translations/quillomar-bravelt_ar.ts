<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Calculator</name>
    <message>
        <source>The number is too large for the calculator</source>
        <translation>العدد كبير جدًا على الآلة الحاسبة</translation>
    </message>
    <message>
        <source>keypad</source>
        <translation>لوحة الأرقام</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>سبعة</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ثمانية</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>تسعة</translation>
    </message>
    <message>
        <source>four</source>
        <translation>أربعة</translation>
    </message>
    <message>
        <source>five</source>
        <translation>خمسة</translation>
    </message>
    <message>
        <source>six</source>
        <translation>ستة</translation>
    </message>
    <message>
        <source>one</source>
        <translation>واحد</translation>
    </message>
    <message>
        <source>two</source>
        <translation>اثنان</translation>
    </message>
    <message>
        <source>three</source>
        <translation>ثلاثة</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>صفر</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>النقطة العشرية</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>مسح الإدخال</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>ناقص</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>قسمة</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>بالمئة</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>زائد</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>يساوي</translation>
    </message>
    <message>
        <source>readout</source>
        <translation>الشاشة</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>Spoken by a screen reader in place of a full stop that separates a number&apos;s whole part from its fraction, after each key: &quot;12 point 5&quot;. One word as a listener says it in a number, not a punctuation mark&apos;s name.</extracomment>
        <translation>نقطة</translation>
    </message>
    <message>
        <source>comma</source>
        <extracomment>Spoken by a screen reader in place of a comma that separates a number&apos;s whole part from its fraction, after each key: &quot;12 comma 5&quot;. One word as a listener says it in a number.</extracomment>
        <translation>فاصلة</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>in a number</comment>
        <extracomment>Spoken by a screen reader in place of any other decimal separator, such as the Arabic one, &quot;٫&quot;, after each key: &quot;12 decimal separator 5&quot;. As short as the language allows.</extracomment>
        <translation>فاصلة</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have a decimal comma (&quot;12,5&quot;); &quot;decimal point&quot; where they have a full stop.</extracomment>
        <translation>الفاصلة العشرية</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>the key</comment>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have neither a full stop nor a comma, such as the Arabic &quot;٫&quot;.</extracomment>
        <translation>الفاصلة العشرية</translation>
    </message>
</context>
<context>
    <name>ReadoutLabel</name>
    <message>
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
</context>
</TS>
