<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>Calculator</name>
    <message>
        <source>The number is too large for the calculator</source>
        <translation>숫자가 너무 커서 계산할 수 없습니다</translation>
    </message>
    <message>
        <source>keypad</source>
        <translation>숫자 키패드</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>칠</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>팔</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>구</translation>
    </message>
    <message>
        <source>four</source>
        <translation>사</translation>
    </message>
    <message>
        <source>five</source>
        <translation>오</translation>
    </message>
    <message>
        <source>six</source>
        <translation>육</translation>
    </message>
    <message>
        <source>one</source>
        <translation>일</translation>
    </message>
    <message>
        <source>two</source>
        <translation>이</translation>
    </message>
    <message>
        <source>three</source>
        <translation>삼</translation>
    </message>
    <message>
        <source>zero</source>
        <translation>영</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>소수점</translation>
    </message>
    <message>
        <source>clear</source>
        <translation>모두 지우기</translation>
    </message>
    <message>
        <source>clear entry</source>
        <translation>입력 지우기</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>multiply</source>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>divide</source>
        <translation>나누기</translation>
    </message>
    <message>
        <source>percent</source>
        <translation>퍼센트</translation>
    </message>
    <message>
        <source>plus</source>
        <translation>더하기</translation>
    </message>
    <message>
        <source>equals</source>
        <translation>같음</translation>
    </message>
    <message>
        <source>readout</source>
        <translation>화면</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>Spoken by a screen reader in place of a full stop that separates a number&apos;s whole part from its fraction, after each key: &quot;12 point 5&quot;. One word as a listener says it in a number, not a punctuation mark&apos;s name.</extracomment>
        <translation>점</translation>
    </message>
    <message>
        <source>comma</source>
        <extracomment>Spoken by a screen reader in place of a comma that separates a number&apos;s whole part from its fraction, after each key: &quot;12 comma 5&quot;. One word as a listener says it in a number.</extracomment>
        <translation>쉼표</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>in a number</comment>
        <extracomment>Spoken by a screen reader in place of any other decimal separator, such as the Arabic one, &quot;٫&quot;, after each key: &quot;12 decimal separator 5&quot;. As short as the language allows.</extracomment>
        <translation>점</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have a decimal comma (&quot;12,5&quot;); &quot;decimal point&quot; where they have a full stop.</extracomment>
        <translation>소수점 쉼표</translation>
    </message>
    <message>
        <source>decimal separator</source>
        <comment>the key</comment>
        <extracomment>Spoken by a screen reader as the name of the key that types the decimal separator, where the user&apos;s numbers have neither a full stop nor a comma, such as the Arabic &quot;٫&quot;.</extracomment>
        <translation>소수 구분 기호</translation>
    </message>
</context>
<context>
    <name>ReadoutLabel</name>
    <message>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
</context>
</TS>
