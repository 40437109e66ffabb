<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>Bildausrichtung</source>
        <translation>Alignement</translation>
    </message>
</context>
</TS>
