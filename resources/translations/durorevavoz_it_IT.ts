<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="de_DE">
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
        <translation>Errore critico</translation>
    </message>
    <message>
        <source>Es steht nicht genug Arbeitsspeicher zur Verfügung.</source>
        <translation>Memoria disponibile insufficiente.</translation>
    </message>
</context>
<context>
    <name>CLoadThread</name>
    <message>
        <source>EXIF-Daten beschädigt</source>
        <translation>Dati EXIF danneggiati</translation>
    </message>
    <message>
        <source>Datei ist beschädigt</source>
        <translation>Il file è danneggiato</translation>
    </message>
</context>
<context>
    <name>IExposure</name>
    <message>
        <source>Dateiformat wird nicht unterstützt</source>
        <translation>Formato di file non supportato</translation>
    </message>
</context>
</TS>
