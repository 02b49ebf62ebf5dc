<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Translated: an automatic draft by the Quillomar Bravelt developers, 2026.
     Reviewed: the project's translation review, December 2026; its corrections
     applied by the Quillomar Bravelt developers. -->
<TS version="2.1" language="ar">
<context>
    <name>Calculator</name>
    <message>
        <source>The number is too large for the calculator</source>
        <extracomment>The warning box&apos;s text when a result has more digits than the readout can hold; seen, and read out by a screen reader as the box opens. The box&apos;s title stays in English, as the division-by-zero warning does.</extracomment>
        <translation>العدد كبير جدًا على الآلة الحاسبة</translation>
    </message>
    <message>
        <source>keypad</source>
        <extracomment>Spoken name of the group of keys that type a number, heard when the focus moves into it. The keys that calculate or clear sit outside it: a word for a calculator&apos;s number keys, not for a whole keyboard.</extracomment>
        <translation>لوحة الأرقام</translation>
    </message>
    <message>
        <source>seven</source>
        <extracomment>Spoken name of the digit key &quot;7&quot;, heard when it takes the focus; the key&apos;s caption stays &quot;7&quot;.</extracomment>
        <translation>سبعة</translation>
    </message>
    <message>
        <source>eight</source>
        <extracomment>Spoken name of the digit key &quot;8&quot;, heard when it takes the focus; the key&apos;s caption stays &quot;8&quot;.</extracomment>
        <translation>ثمانية</translation>
    </message>
    <message>
        <source>nine</source>
        <extracomment>Spoken name of the digit key &quot;9&quot;, heard when it takes the focus; the key&apos;s caption stays &quot;9&quot;.</extracomment>
        <translation>تسعة</translation>
    </message>
    <message>
        <source>four</source>
        <extracomment>Spoken name of the digit key &quot;4&quot;, heard when it takes the focus; the key&apos;s caption stays &quot;4&quot;.</extracomment>
        <translation>أربعة</translation>
    </message>
    <message>
        <source>five</source>
        <extracomment>Spoken name of the digit key &quot;5&quot;, heard when it takes the focus; the key&apos;s caption stays &quot;5&quot;.</extracomment>
        <translation>خمسة</translation>
    </message>
    <message>
        <source>six</source>
        <extracomment>Spoken name of the digit key &quot;6&quot;, heard when it takes the focus; the key&apos;s caption stays &quot;6&quot;.</extracomment>
        <translation>ستة</translation>
    </message>
    <message>
        <source>one</source>
        <extracomment>Spoken name of the digit key &quot;1&quot;, heard when it takes the focus; the key&apos;s caption stays &quot;1&quot;.</extracomment>
        <translation>واحد</translation>
    </message>
    <message>
        <source>two</source>
        <extracomment>Spoken name of the digit key &quot;2&quot;, heard when it takes the focus; the key&apos;s caption stays &quot;2&quot;.</extracomment>
        <translation>اثنان</translation>
    </message>
    <message>
        <source>three</source>
        <extracomment>Spoken name of the digit key &quot;3&quot;, heard when it takes the focus; the key&apos;s caption stays &quot;3&quot;.</extracomment>
        <translation>ثلاثة</translation>
    </message>
    <message>
        <source>zero</source>
        <extracomment>Spoken name of the digit key &quot;0&quot;, heard when it takes the focus; the key&apos;s caption stays &quot;0&quot;.</extracomment>
        <translation>صفر</translation>
    </message>
    <message>
        <source>decimal point</source>
        <extracomment>Spoken name of the key that types the decimal separator, heard when it takes the focus, where the user&apos;s numbers have a full stop (&quot;12.5&quot;). It names a full stop whatever mark the language itself writes: where numbers have a comma, the key is called &quot;decimal comma&quot; instead.</extracomment>
        <translation>النقطة العشرية</translation>
    </message>
    <message>
        <source>clear</source>
        <extracomment>Spoken name of the key &quot;C&quot;, heard when it takes the focus. It clears everything: the number shown and the calculation so far. Against &quot;clear entry&quot; (CE), which clears only the number being typed.</extracomment>
        <translation>مسح الكل</translation>
    </message>
    <message>
        <source>clear entry</source>
        <extracomment>Spoken name of the key &quot;CE&quot;, heard when it takes the focus. It clears only the number being typed and keeps the calculation so far. Against &quot;clear&quot; (C), which clears everything.</extracomment>
        <translation>مسح الإدخال</translation>
    </message>
    <message>
        <source>minus</source>
        <extracomment>Spoken name of the key &quot;-&quot;, heard when it takes the focus: the word said in &quot;5 minus 3&quot;.</extracomment>
        <translation>ناقص</translation>
    </message>
    <message>
        <source>multiply</source>
        <extracomment>Spoken name of the key &quot;X&quot;, heard when it takes the focus: the verb for the operation, as in &quot;multiply 5 by 3&quot;, or the word said in &quot;5 times 3&quot; where the language names the key that way.</extracomment>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>divide</source>
        <extracomment>Spoken name of the key &quot;/&quot;, heard when it takes the focus: the verb for the operation, as in &quot;divide 6 by 3&quot;, or the words said in &quot;6 divided by 3&quot; where the language names the key that way.</extracomment>
        <translation>قسمة</translation>
    </message>
    <message>
        <source>percent</source>
        <extracomment>Spoken name of the key &quot;%&quot;, heard when it takes the focus.</extracomment>
        <translation>بالمئة</translation>
    </message>
    <message>
        <source>plus</source>
        <extracomment>Spoken name of the key &quot;+&quot;, heard when it takes the focus: the word said in &quot;5 plus 3&quot;.</extracomment>
        <translation>زائد</translation>
    </message>
    <message>
        <source>equals</source>
        <extracomment>Spoken name of the key &quot;=&quot;, heard when it takes the focus: the word said in &quot;5 plus 3 equals 8&quot;.</extracomment>
        <translation>يساوي</translation>
    </message>
    <message>
        <source>readout</source>
        <extracomment>Description of the readout, the line at the top that shows the number. A screen reader says it after the number itself, which is the readout&apos;s name. A noun, as for the display of a pocket calculator.</extracomment>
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
        <extracomment>The item of the readout&apos;s context menu that copies the number shown; seen, and spoken as the menu&apos;s item.</extracomment>
        <translation>نسخ</translation>
    </message>
</context>
<context>
    <name>SpokenNumber</name>
    <message>
        <source>minus %1</source>
        <extracomment>Spoken by a screen reader for a negative number, %1 being the number: &quot;minus 5&quot;, &quot;minus 2 point 5&quot;. Also the sign of a negative power of ten: &quot;1 times ten to the power of minus 5&quot;.</extracomment>
        <translation>ناقص %1</translation>
    </message>
    <message>
        <source>%1 times ten to the power of %2</source>
        <extracomment>Spoken by a screen reader for a number the readout shows with an exponent, &quot;9.99E+21&quot;: %1 is the number before the &quot;E&quot;, as &quot;9 point 9 9&quot;, %2 the power of ten, as &quot;21&quot; or &quot;minus 5&quot;. Say it as a listener of the language says a power of ten.</extracomment>
        <translation>%1 ضرب عشرة أس %2</translation>
    </message>
</context>
</TS>
