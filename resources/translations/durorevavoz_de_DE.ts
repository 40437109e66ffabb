<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Program</name>
    <message>
        <source>VERSION_NAME</source>
        <translation>HDR Lumentis 5 Pro</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Kritischer Fehler</source>
        <translation>Kritischer Fehler</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Es steht nicht genug Arbeitsspeicher zur Verfügung.</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>EXIF-Daten beschädigt</source>
        <translation>EXIF-Daten beschädigt</translation>
    </message>
    <message>
        <source>Datei ist beschädigt</source>
        <translation>Datei ist beschädigt</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>Dateiformat wird nicht unterstützt</translation>
    </message>
</context>
</TS>
