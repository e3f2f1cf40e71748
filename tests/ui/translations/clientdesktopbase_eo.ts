<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="eo">
<context>
    <name>Strings</name>
    <message>
        <source>Share your screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meeting ID: %1</source>
        <translation>Seanco</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation> </translation>
    </message>
</context>
</TS>
