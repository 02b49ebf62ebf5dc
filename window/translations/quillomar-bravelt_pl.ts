<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Calculator</name>
    <message>
        <source>The number is too large for the calculator</source>
        <translation>Liczba jest za duża dla kalkulatora</translation>
    </message>
    <message>
        <source>keypad</source>
        <translation>klawiatura numeryczna</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siedem</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>osiem</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>dziewięć</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cztery</translation>
    </message>
    <message>
        <source>five</source>
        <translation>pięć</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sześć</translation>
    </message>
    <message>
        <source>one</source>
        <translation>jeden</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dwa</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trzy</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>kropka dziesiętna</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>wyczyść wszystko</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>wyczyść wpis</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>razy</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>podzielić przez</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>procent</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>równa się</translation>
    </message>
    <message>
        <source>readout</source>
        <translation>wyświetlacz</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>Spoken by a screen reader in place of a full stop that separates a number&apos;s whole part from its fraction, after each key: &quot;12 point 5&quot;. One word as a listener says it in a number, not a punctuation mark&apos;s name.</extracomment>
        <translation>kropka</translation>
    </message>
    <message>
        <source>comma</source>
        <extracomment>Spoken by a screen reader in place of a comma that separates a number&apos;s whole part from its fraction, after each key: &quot;12 comma 5&quot;. One word as a listener says it in a number.</extracomment>
        <translation>przecinek</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>in a number</comment>
        <extracomment>Spoken by a screen reader in place of any other decimal separator, such as the Arabic one, &quot;٫&quot;, after each key: &quot;12 decimal separator 5&quot;. As short as the language allows.</extracomment>
        <translation>przecinek</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have a decimal comma (&quot;12,5&quot;); &quot;decimal point&quot; where they have a full stop.</extracomment>
        <translation>przecinek dziesiętny</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>the key</comment>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have neither a full stop nor a comma, such as the Arabic &quot;٫&quot;.</extracomment>
        <translation>separator dziesiętny</translation>
    </message>
</context>
<context>
    <name>ReadoutLabel</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
</context>
</TS>
