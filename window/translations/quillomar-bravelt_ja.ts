<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>Calculator</name>
    <message>
        <source>The number is too large for the calculator</source>
        <translation>数が大きすぎて計算できません</translation>
    </message>
    <message>
        <source>keypad</source>
        <translation>テンキー</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>なな</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>はち</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>きゅう</translation>
    </message>
    <message>
        <source>four</source>
        <translation>よん</translation>
    </message>
    <message>
        <source>five</source>
        <translation>ご</translation>
    </message>
    <message>
        <source>six</source>
        <translation>ろく</translation>
    </message>
    <message>
        <source>one</source>
        <translation>いち</translation>
    </message>
    <message>
        <source>two</source>
        <translation>に</translation>
    </message>
    <message>
        <source>three</source>
        <translation>さん</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>オールクリア</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>クリアエントリー</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>マイナス</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>かける</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>わる</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>パーセント</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>プラス</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>イコール</translation>
    </message>
    <message>
        <source>readout</source>
        <translation>表示部</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>Spoken by a screen reader in place of a full stop that separates a number&apos;s whole part from its fraction, after each key: &quot;12 point 5&quot;. One word as a listener says it in a number, not a punctuation mark&apos;s name.</extracomment>
        <translation>点</translation>
    </message>
    <message>
        <source>comma</source>
        <extracomment>Spoken by a screen reader in place of a comma that separates a number&apos;s whole part from its fraction, after each key: &quot;12 comma 5&quot;. One word as a listener says it in a number.</extracomment>
        <translation>コンマ</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>in a number</comment>
        <extracomment>Spoken by a screen reader in place of any other decimal separator, such as the Arabic one, &quot;٫&quot;, after each key: &quot;12 decimal separator 5&quot;. As short as the language allows.</extracomment>
        <translation>点</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have a decimal comma (&quot;12,5&quot;); &quot;decimal point&quot; where they have a full stop.</extracomment>
        <translation>小数点のコンマ</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>the key</comment>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have neither a full stop nor a comma, such as the Arabic &quot;٫&quot;.</extracomment>
        <translation>小数点記号</translation>
    </message>
</context>
<context>
    <name>ReadoutLabel</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
</TS>
