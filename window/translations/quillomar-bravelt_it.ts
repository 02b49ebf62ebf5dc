<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Calculator</name>
    <message>
        <source>The number is too large for the calculator</source>
        <translation>Il numero è troppo grande per la calcolatrice</translation>
    </message>
    <message>
        <source>keypad</source>
        <translation>tastierino numerico</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sette</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>otto</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>punto decimale</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>cancella tutto</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>cancella immissione</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>meno</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>per</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>diviso</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>per cento</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>più</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>uguale</translation>
    </message>
    <message>
        <source>readout</source>
        <translation>display</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>Spoken by a screen reader in place of a full stop that separates a number&apos;s whole part from its fraction, after each key: &quot;12 point 5&quot;. One word as a listener says it in a number, not a punctuation mark&apos;s name.</extracomment>
        <translation>punto</translation>
    </message>
    <message>
        <source>comma</source>
        <extracomment>Spoken by a screen reader in place of a comma that separates a number&apos;s whole part from its fraction, after each key: &quot;12 comma 5&quot;. One word as a listener says it in a number.</extracomment>
        <translation>virgola</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>in a number</comment>
        <extracomment>Spoken by a screen reader in place of any other decimal separator, such as the Arabic one, &quot;٫&quot;, after each key: &quot;12 decimal separator 5&quot;. As short as the language allows.</extracomment>
        <translation>virgola</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have a decimal comma (&quot;12,5&quot;); &quot;decimal point&quot; where they have a full stop.</extracomment>
        <translation>virgola decimale</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>the key</comment>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have neither a full stop nor a comma, such as the Arabic &quot;٫&quot;.</extracomment>
        <translation>separatore decimale</translation>
    </message>
</context>
<context>
    <name>ReadoutLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
</context>
</TS>
