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
        <translation>등호</translation>
    </message>
    <message>
        <source>readout</source>
        <translation>표시 화면</translation>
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
