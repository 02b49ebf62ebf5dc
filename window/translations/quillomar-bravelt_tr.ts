<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Calculator</name>
    <message>
        <source>The number is too large for the calculator</source>
        <translation>Sayı hesap makinesi için çok büyük</translation>
    </message>
    <message>
        <source>keypad</source>
        <translation>sayı tuş takımı</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>yedi</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>sekiz</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>dokuz</translation>
    </message>
    <message>
        <source>four</source>
        <translation>dört</translation>
    </message>
    <message>
        <source>five</source>
        <translation>beş</translation>
    </message>
    <message>
        <source>six</source>
        <translation>altı</translation>
    </message>
    <message>
        <source>one</source>
        <translation>bir</translation>
    </message>
    <message>
        <source>two</source>
        <translation>iki</translation>
    </message>
    <message>
        <source>three</source>
        <translation>üç</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>sıfır</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>ondalık nokta</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>tümünü temizle</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>girişi temizle</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>eksi</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>çarpı</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>bölü</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>yüzde</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>artı</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>eşittir</translation>
    </message>
    <message>
        <source>readout</source>
        <translation>ekran</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>Spoken by a screen reader in place of a full stop that separates a number&apos;s whole part from its fraction, after each key: &quot;12 point 5&quot;. One word as a listener says it in a number, not a punctuation mark&apos;s name.</extracomment>
        <translation>nokta</translation>
    </message>
    <message>
        <source>comma</source>
        <extracomment>Spoken by a screen reader in place of a comma that separates a number&apos;s whole part from its fraction, after each key: &quot;12 comma 5&quot;. One word as a listener says it in a number.</extracomment>
        <translation>virgül</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>in a number</comment>
        <extracomment>Spoken by a screen reader in place of any other decimal separator, such as the Arabic one, &quot;٫&quot;, after each key: &quot;12 decimal separator 5&quot;. As short as the language allows.</extracomment>
        <translation>virgül</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have a decimal comma (&quot;12,5&quot;); &quot;decimal point&quot; where they have a full stop.</extracomment>
        <translation>ondalık virgül</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>the key</comment>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have neither a full stop nor a comma, such as the Arabic &quot;٫&quot;.</extracomment>
        <translation>ondalık ayırıcı</translation>
    </message>
</context>
<context>
    <name>ReadoutLabel</name>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
</context>
</TS>
