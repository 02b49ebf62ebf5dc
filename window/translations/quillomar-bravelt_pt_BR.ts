<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Calculator</name>
    <message>
        <source>The number is too large for the calculator</source>
        <translation>O número é grande demais para a calculadora</translation>
    </message>
    <message>
        <source>keypad</source>
        <translation>teclado numérico</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>oito</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nove</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>one</source>
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>zero</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>ponto decimal</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>limpar tudo</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>limpar entrada</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>menos</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>vezes</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>dividido por</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>por cento</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>mais</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>igual</translation>
    </message>
    <message>
        <source>readout</source>
        <translation>visor</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>Spoken by a screen reader in place of a full stop that separates a number&apos;s whole part from its fraction, after each key: &quot;12 point 5&quot;. One word as a listener says it in a number, not a punctuation mark&apos;s name.</extracomment>
        <translation>ponto</translation>
    </message>
    <message>
        <source>comma</source>
        <extracomment>Spoken by a screen reader in place of a comma that separates a number&apos;s whole part from its fraction, after each key: &quot;12 comma 5&quot;. One word as a listener says it in a number.</extracomment>
        <translation>vírgula</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>in a number</comment>
        <extracomment>Spoken by a screen reader in place of any other decimal separator, such as the Arabic one, &quot;٫&quot;, after each key: &quot;12 decimal separator 5&quot;. As short as the language allows.</extracomment>
        <translation>vírgula</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have a decimal comma (&quot;12,5&quot;); &quot;decimal point&quot; where they have a full stop.</extracomment>
        <translation>vírgula decimal</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>the key</comment>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have neither a full stop nor a comma, such as the Arabic &quot;٫&quot;.</extracomment>
        <translation>separador decimal</translation>
    </message>
</context>
<context>
    <name>ReadoutLabel</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
</TS>
